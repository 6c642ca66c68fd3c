// What the journal records of the world state: the statistics, money, the career flags and the
// trait counters whose change a press is measured by, and the seven series sampled every day.
// One row per field, in the order the journal keeps them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "core/eventi.h"

namespace risveglio {

struct CampoDiario {
  std::string_view nome;  // as the console names it
  std::variant<float Eventi::*, int Eventi::*, bool Eventi::*> campo;
  // How much a change of one unit moves the world, for the turning points of a game.
  double peso;
};

inline constexpr CampoDiario kCampiDiario[] = {
    {"aria", &Eventi::aria, 1},
    {"acqua", &Eventi::acqua, 1},
    {"terra", &Eventi::terra, 1},
    {"Toxic", &Eventi::Toxic, 1},
    {"denaro", &Eventi::denaro, 0.001},
    {"followers", &Eventi::followers, 0.01},
    {"bolla", &Eventi::bolla, 0.25},
    {"compinq", &Eventi::compinq, 0.25},
    {"comppol", &Eventi::comppol, 0.25},
    {"fazione", &Eventi::fazione, 0.25},
    {"sponsor", &Eventi::sponsor, 0.25},
    {"industrieEnergia", &Eventi::industrieEnergia, 0.25},
    {"carriera_politica", &Eventi::carriera_politica, 0},
    {"AMINF", &Eventi::AMINF, 0},
    {"AMPOL", &Eventi::AMPOL, 0},
    {"MOV", &Eventi::MOV, 0},
    {"CORTEO", &Eventi::CORTEO, 0},
    {"GOVERNO", &Eventi::GOVERNO, 0},
    {"PRO", &Eventi::PRO, 0},
    {"CONTRO", &Eventi::CONTRO, 0},
    {"PROCESSO", &Eventi::PROCESSO, 0},
    {"mandato", &Eventi::mandato, 0},
    {"TRORA", &Eventi::TRORA, 0},
    {"TRFOT", &Eventi::TRFOT, 0},
    {"TRPRO", &Eventi::TRPRO, 0},
    {"TRANI", &Eventi::TRANI, 0},
    {"TRINF", &Eventi::TRINF, 0},
    {"TRSOP", &Eventi::TRSOP, 0},
    {"TRCOM", &Eventi::TRCOM, 0},
    {"TRVEN", &Eventi::TRVEN, 0},
    {"TRMEM", &Eventi::TRMEM, 0},
    {"TRSPE", &Eventi::TRSPE, 0},
    {"TRBAN", &Eventi::TRBAN, 0},
    {"TRBEO", &Eventi::TRBEO, 0},
    {"TRINDAC", &Eventi::TRINDAC, 0},
    {"TRINDAV", &Eventi::TRINDAV, 0},
    {"TRVIT", &Eventi::TRVIT, 0},
    {"TRMAR", &Eventi::TRMAR, 0},
    {"TREST", &Eventi::TREST, 0},
    {"TRPOL", &Eventi::TRPOL, 0},
};
inline constexpr std::size_t kNumeroCampi = std::size(kCampiDiario);

using Istantanea = std::array<double, kNumeroCampi>;

// Every recorded field as it is now; flags read as 0 or 1.
Istantanea Fotografa(const Eventi& ev);
// The row of a field, or nothing when the journal does not record it.
std::optional<std::size_t> CampoPerNome(std::string_view nome);

// The series of the world over the days, in this order.
inline constexpr std::array<std::string_view, 7> kSerieStoria = {
    "aria", "acqua", "terra", "Toxic", "denaro", "followers", "bolla"};
inline constexpr std::array<float Eventi::*, 7> kCampiStoria = {
    &Eventi::aria,   &Eventi::acqua,     &Eventi::terra, &Eventi::Toxic,
    &Eventi::denaro, &Eventi::followers, &Eventi::bolla};

}  // namespace risveglio
