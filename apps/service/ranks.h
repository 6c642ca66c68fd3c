// Ranks on a board, answered from the count of entries per place: one plus the entries of the
// better places, so entries of the same days share a rank.
#pragma once

#include <cstdint>
#include <string>

#include "apps/service/database.h"

namespace risveglio::service {

std::int64_t RankOf(Session& session, const std::string& board, std::int64_t place);
std::int64_t BoardSize(Session& session, const std::string& board);

}  // namespace risveglio::service
