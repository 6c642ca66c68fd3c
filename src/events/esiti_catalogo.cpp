// The outcomes of the random events of the catalogue.
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

// Shows its phrase at once and neither adds to nor clears the lines queued for a Popup. It
// therefore stands as a whole outcome; after a Cambia it would leave that step's line unshown.
constexpr Passi Nulla() {
  return {PopupFrase{"nulla", Giallo}};
}
// An outcome's place in its row is part of its phrase keys: EffettiRandom reads the reactions of
// the second outcome of EVBAR1 from "EVBAR1_2.1" to "EVBAR1_2.3", so reordering outcomes changes
// their texts. RandomEvento picks the outcome text by its own two limits and passes on the same
// roll, so the limits here have to agree with those of the caller.
constexpr Lista<RigaEsitiScritta> Righe() {
  return {
      {"EVBAR1",
       {{30, {Cambia{Stat::followers, +10}, Popup{Verde}}},
        {60, {Cambia{Stat::followers, -100}, Popup{Rosso}}},
        {99, {}}}},
      {"EVCAT1",
       {{30, {Cambia{Stat::acqua, -5}, Popup{Rosso}}},
        {60, {Cambia{Stat::acqua, -10}, Popup{Rosso}}},
        {99, {Cambia{Stat::acqua, -5}, Popup{Rosso}}}}},
      {"EVCAT2",
       {{30, {PopupFrase{"noconseguenze", Verde}}},
        {60, {PopupFrase{"paura", Rosso}}},
        {99, {Cambia{Stat::bolla, +5}, Popup{Verde}}}}},
      {"EVCAT3",
       {{30, {Cambia{Stat::terra, -5}, Popup{Rosso}}},
        {60, {Cambia{Stat::terra, -10}, Popup{Rosso}}},
        {99, {Cambia{Stat::terra, -5}, Popup{Rosso}}}}},
      {"EVCAT4",
       {{30, {Cambia{Stat::aria, -5}, Popup{Rosso}}},
        {60, {Cambia{Stat::aria, -6}, Popup{Rosso}}},
        {99, {Cambia{Stat::aria, -5}, Popup{Rosso}}}}},
      {"EVMAF3",
       {{30, {Cambia{Stat::denaro, -500}, Popup{Rosso}}},
        {65,
         {Cambia{Stat::denaro, -5000}, Tiro{1, 9},
          Se{TiroAlPiu(5), {GuadagnaTratto{"TRINDAC", "Corruzione"}, RigaTratto("TRINDAC")}},
          Popup{Rosso}}},
        {99,
         {Tiro{1, 9},
          Se{TiroAlPiu(5),
             {GuadagnaTratto{"TRMAR", "Marchiato"}, RigaTratto("TRMAR"), Popup{Rosso}}}}}}},
      // The variants of the scandal, chosen by political competence when it opens.
      {"EVPOL9_1",
       {{70, {Cambia{Stat::fazione, +5}, Cambia{Stat::comppol, +10}, Popup{Verde}}},
        {99, Nulla()}}},
      {"EVPOL9_2",
       {{70,
         {Cambia{Stat::fazione, -5}, GuadagnaTratto{"TRINDAC", "Corruzione"},
          PopupFrase{"TRINDAC", Rosso}, Cambia{Stat::comppol, -10}, Riga{"TRINDAC"}, Popup{Rosso}}},
        {99, Nulla()}}},
      {"EVPOL9_3",
       {{70, {Cambia{Stat::fazione, +10}, Cambia{Stat::comppol, +5}, Popup{Verde}}},
        {99, Nulla()}}},
      {"EVSOC3", {{30, {}}, {60, {}}, {99, {}}}},
      {"EVSOC11",
       {{40, {Cambia{Stat::bolla, +15}, Popup{Verde}}},
        {60, Nulla()},
        {99, {Cambia{Stat::bolla, +10}, Popup{Verde}}}}},
  };
}

}  // namespace

std::span<const RigaEsiti> EsitiCatalogo() {
  // Righe is a template argument and must stay constexpr: the memory its lists allocate cannot
  // outlive constant evaluation, so callers get a view of the compiled rows instead.
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
