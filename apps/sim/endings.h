// How a game can end, as the report names it. The rows of the two career endings are told
// apart by the closing text the player reads in the single-choice window.
#pragma once

#include <optional>
#include <string_view>

#include "text/tabelle.h"

namespace risveglio::sim {

struct Ending {
  std::string_view id;
  std::string_view label;
  std::string_view event = {};  // the ending event, for the rows recognised by their text
  text::Tabella table = text::Tabella::DiscorsiTraduzione;
  std::string_view key = {};
};

inline constexpr Ending kEndings[] = {
    {"EVPOL16.1", "politician: bolla > 70, compinq > 60 (won)", "EVPOL16",
     text::Tabella::DiscorsiTraduzione, "EVPOL16_1"},
    {"EVPOL16.2", "politician: bolla > 70, compinq ≤ 60", "EVPOL16",
     text::Tabella::ScelteTraduzione, "EVPOL16_FC_1"},
    {"EVPOL16.3", "politician: bolla ≤ 70, compinq > 60", "EVPOL16",
     text::Tabella::DiscorsiTraduzione, "EVPOL16_3"},
    {"EVPOL16.4", "politician: bolla ≤ 70, compinq ≤ 60", "EVPOL16",
     text::Tabella::DiscorsiTraduzione, "EVPOL16_2"},
    {"EVSOC14.1", "influencer: bolla ≥ 75, compinq ≥ 51 (won)", "EVSOC14",
     text::Tabella::ScelteTraduzione, "EVSOC14_FC_1"},
    {"EVSOC14.2", "influencer: bolla ≥ 75, compinq < 51", "EVSOC14",
     text::Tabella::ScelteTraduzione, "EVSOC14_FC_2"},
    {"EVSOC14.3", "influencer: bolla ≤ 30, compinq ≥ 51", "EVSOC14",
     text::Tabella::ScelteTraduzione, "EVSOC14_FC_3"},
    {"EVSOC14.4", "influencer: bolla ≤ 30, compinq < 51", "EVSOC14",
     text::Tabella::ScelteTraduzione, "EVSOC14_FC_4"},
    {"EVSOC14.5", "influencer: 30 < bolla < 75, compinq ≥ 51", "EVSOC14",
     text::Tabella::ScelteTraduzione, "EVSOC14_FC_5"},
    {"EVSOC14.6", "influencer: 30 < bolla < 75, compinq < 51", "EVSOC14",
     text::Tabella::ScelteTraduzione, "EVSOC14_FC_6"},
    {"EVPOL16", "politician: ending text not recognised", "EVPOL16"},
    {"EVSOC14", "influencer: ending text not recognised", "EVSOC14"},
    {"toxicity", "toxicity reached 100"},
    {"over", "game over for another reason"},
    {"dayCap", "still playing at the day cap"},
    {"stuck", "stuck: the clock stopped and no control restarted it"},
    {"left", "the game scene was left"},
};

inline std::optional<std::string_view> EndingLabel(std::string_view id) {
  for (const Ending& ending : kEndings)
    if (ending.id == id) return ending.label;
  return std::nullopt;
}

}  // namespace risveglio::sim
