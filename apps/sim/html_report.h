// The report page: a self-contained HTML file with SVG charts for one study, or for several
// studies side by side (a comparison of policies or difficulties).
#pragma once

#include <string>
#include <vector>

#include "apps/sim/json_value.h"

namespace risveglio::sim {

// Each report is a document written by BuildReport (read back from its JSON file).
std::string HtmlReport(const std::vector<Value>& reports);

}  // namespace risveglio::sim
