// The traits of the game: code, level counter in the world state, slot image, and the record of
// the slot that shows it. Codes without an image of their own show "TRBEONE" and keep no record.
#pragma once

#include <span>
#include <string_view>

#include "core/eventi.h"
#include "core/game_manager.h"

namespace risveglio {

struct Tratto {
  std::string_view codice;
  int Eventi::*contatore;
  std::string_view immagine;
  int GameManager::*slot;  // null: no slot record
};

inline constexpr std::string_view kImmagineSenzaTratto = "TRBEONE";

inline constexpr Tratto kTratti[] = {
    {"TRORA", &Eventi::TRORA, "TRORAT", &GameManager::oratore},
    {"TRINF", &Eventi::TRINF, "TRINFLUE", &GameManager::influencer},
    {"TRSOP", &Eventi::TRSOP, "TRSOPRAV", &GameManager::sopravvissuto},
    {"TRCOM", &Eventi::TRCOM, "TRCOMPLOTTISTA", &GameManager::complottista},
    {"TRVEN", &Eventi::TRVEN, "TRVENDUTO", &GameManager::venduto},
    {"TRMEM", &Eventi::TRMEM, "TRMEM", &GameManager::meme},
    {"TRSPE", &Eventi::TRSPE, "TRSPENDAC", &GameManager::spendaccione},
    {"TRBEO", &Eventi::TRBEO, "TRBEONE", &GameManager::beone},
    {"TRINDAC", &Eventi::TRINDAC, "TRINDAGATOCORR", &GameManager::corruzione},
    {"TRINDAV", &Eventi::TRINDAV, "TRINDAGATOVAN", &GameManager::vandalo},
    {"TRVIT", &Eventi::TRVIT, "TRAMICO", &GameManager::amico},
    {"TRMAR", &Eventi::TRMAR, "TRMARC", &GameManager::marchiato},
    {"TRPOL", &Eventi::TRPOL, "TRPOL", &GameManager::politicante},
    {"TRFOT", &Eventi::TRFOT, kImmagineSenzaTratto, nullptr},
    {"TRPRO", &Eventi::TRPRO, kImmagineSenzaTratto, nullptr},
    {"TRANI", &Eventi::TRANI, kImmagineSenzaTratto, nullptr},
    {"TRBAN", &Eventi::TRBAN, kImmagineSenzaTratto, nullptr},
    {"TREST", &Eventi::TREST, kImmagineSenzaTratto, nullptr},
};

// The row of a code, compared letter for letter; null for a code the table lacks.
inline const Tratto* CercaTratto(std::string_view codice) {
  for (const Tratto& tratto : kTratti)
    if (tratto.codice == codice) return &tratto;
  return nullptr;
}

}  // namespace risveglio
