// The report of a study as a JSON document: how long games lasted and how they ended, the
// achievements unlocked, the events opened, the series over the days, what the choices did.
// It holds no timings, so the same study always gives the same bytes.
#pragma once

#include <string_view>

#include "apps/sim/json_value.h"
#include "apps/sim/study.h"

namespace risveglio::sim {

inline constexpr int kReportFormat = 1;

Value BuildReport(const StudyOptions& options, std::string_view policy, const StudyResult& result);

// The value at fraction `p` (0..1) of sorted values, between the two nearest ranks.
double Quantile(const std::vector<double>& sorted, double p);

}  // namespace risveglio::sim
