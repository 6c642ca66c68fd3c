// The codes of the player's decisions (Eventi::Decisione), for whatever presses them.
#pragma once

#include <string_view>
#include <vector>

namespace risveglio {

// Every code the decisions panel and the ambitions panel may pass, in the rules' order.
std::vector<std::string_view> CodiciDecisione();

// Above these followers a live broadcast makes the player an influencer.
inline constexpr float kSeguitoInfluencer = 8000;

}  // namespace risveglio
