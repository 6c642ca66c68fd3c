// The outcomes of the random follow-ups that choices and decisions open, by context name.
#include "core/eventi.h"
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

constexpr Passi Nulla() {
  return {PopupFrase{"nulla", Giallo}};
}

// A verdict of not guilty ends the inquiry and its trait.
constexpr Passi Assolto(std::string_view tratto, std::string_view frase) {
  return {PerdiTratto{tratto}, PopupFrase{frase, Verde}};
}

// Guilty: no prison, but the career starts again from nothing.
constexpr Passi Prigione() {
  return {Imposta{Stat::bolla, 0},
          Imposta{Stat::comppol, 0},
          Imposta{Stat::followers, 0},
          Riga{"bolla"},
          Riga{"comppol"},
          Riga{"followers", " = 0"},
          Riga{"prigione"},
          Popup{Rosso}};
}

// The law on every topic at once: the planet gains, and industry too unless the law was cut.
constexpr Passi Legge(int pianeta, int industria) {
  Passi industrie;
  if (industria != 0) industrie = {Cambia{Stat::industrieEnergia, industria}};
  return {Pianeta{pianeta}, industrie, Segnala{"Disegno"}, Popup{Verde}};
}

// Mocked online: a second draw may make the player a meme, named on every such draw; the first
// line of the pop-up is then the trait's, else empty.
constexpr Passi Deriso() {
  return {Tiro{1, 9},
          Se{TiroAlPiu(4),
             {GuadagnaTratto{"TRMEM"}, Segnala{"Meme"}, RigaTratto("TRMEM")},
             {RigaTesto{""}}},
          Cambia{Stat::followers, -500}, Popup{Rosso}};
}

// The live broadcast makes the player an influencer, once: the trait and its line, then `poi`.
constexpr Se Influencer(const Passi& poi = {}) {
  return {SenzaTratto("TRINF"),
          {GuadagnaTratto{"TRINF", "achievement_the_illuminated_road"}, RigaTratto("TRINF"), poi}};
}

// Gone viral: a second draw may make the player an influencer.
constexpr Passi Virale() {
  return {Cambia{Stat::followers, +500}, Cambia{Stat::bolla, +10}, Tiro{1, 9},
          Se{TiroAlPiu(5), {Influencer()}}, Popup{Verde}};
}

constexpr Lista<RigaEsitiScritta> Righe() {
  return {
      // The trials: 50 and 100 leave two verdicts.
      {"EVGIUPRO1", {{50, Assolto("TRINDAC", "TRINDAC-")}, {99, Prigione()}}},
      {"EVGIUPRO2", {{50, Assolto("TRINDAV", "TRINDAV-")}, {99, Prigione()}}},
      // The parcel: the explosion has two sets of reactions.
      {"EVMAF2SC1",
       {{45, {Cambia{Stat::followers, +100}, Popup{Verde}}}, {55, {}}, {65, {}}, {99, {}}}},
      {"EVMAF2SC3",
       {{30, {Cambia{Stat::denaro, -500}, Popup{Rosso}}},
        {65, {GuadagnaTratto{"TRSOP", "Sopravvissuto"}, RigaTratto("TRSOP"), Popup{Verde}}},
        {99,
         {GuadagnaTratto{"TRSOP", "Sopravvissuto"}, RigaTratto("TRSOP"),
          GuadagnaTratto{"TRMAR", "Marchiato"}, RigaTratto("TRMAR"), Cambia{Stat::followers, +500},
          Popup{Verde}}}}},
      {"DEVERSC1",
       {{45, {Cambia{Stat::followers, +100}, Cambia{Stat::terra, +5}, Popup{Verde}}},
        // The land is grateful: its slider moves up by 1 from what it shows.
        {70, {Cambia{Stat::followers, -100}, CambiaDalCursore{Stat::terra, +1}, Popup{Giallo}}},
        {99, Nulla()}}},
      {"DEVERSC2",
       {{45, {Cambia{Stat::followers, +200}, Cambia{Stat::aria, +5}, Popup{Verde}}},
        {70, {Cambia{Stat::followers, -200}, Popup{Rosso}}},
        {99, {Cambia{Stat::aria, +1}, Popup{Verde}}}}},
      {"DEVERSC3",
       {{45, {Cambia{Stat::followers, +200}, Cambia{Stat::acqua, +5}, Popup{Verde}}},
        {70, {Cambia{Stat::followers, -500}, Popup{Rosso}}},
        {99, {Cambia{Stat::acqua, +1}, Popup{Verde}}}}},
      {"EVSOC10SC1",
       {{40, {Cambia{Stat::bolla, +10}, Popup{Verde}}},
        {60, {Cambia{Stat::followers, -1000}, Popup{Rosso}}},
        {99, {Cambia{Stat::bolla, +2}, Popup{Verde}}}}},
      {"EVDIB1SC2",
       {{35, {Cambia{Stat::bolla, +2}, Cambia{Stat::followers, +100}, Popup{Verde}}},
        {65, Deriso()},
        {99, Nulla()}}},
      {"EVPOL5SC2_1",
       {{80, Legge(+15, +10)},
        {85,
         {GuadagnaTratto{"TRCOM", "Complottista"},
          Se{PrimoGuadagno("TRCOM"), {PopupFrase{"TRCOM", Rosso}}}}},
        {99, Legge(+2, +5)}}},
      {"EVPOL5SC2_2", {{25, Legge(+15, +10)}, {80, Nulla()}, {99, Legge(+2, 0)}}},
      // Someone talked: an inquiry follows at once, and its window and outcome replace these.
      {"EVPOL5SC3",
       {{45, {Cambia{Stat::acqua, +5}, Cambia{Stat::industrieEnergia, +2}, Popup{Verde}}},
        {80, Nulla()},
        {99, {Casuale("EVPOL5SC3B", "EVPOL5SC3B", 30, 50, Eventi::SfondoPolitica)}, false}}},
      {"EVPOL5SC3B",
       {{30, Nulla()},
        {50, {GuadagnaTratto{"TRINDAC", "Corruzione"}, PopupFrase{"TRINDAC", Rosso}}},
        {99, Nulla()}}},
      {"EVPOL3SC3_1",
       {{70, {Cambia{Stat::followers, +100}, Cambia{Stat::comppol, +5}, Popup{Verde}}},
        {75,
         {Cambia{Stat::followers, +100}, Cambia{Stat::comppol, +5}, Cambia{Stat::denaro, -500},
          Popup{Giallo}}},
        {99, Nulla()}}},
      {"EVPOL3SC3_2", {{80, Nulla()}, {85, Nulla()}, {99, Nulla()}}},
      {"EVPOL3SC3_3",
       {{50, {Cambia{Stat::followers, +200}, Cambia{Stat::comppol, +5}, Popup{Verde}}},
        {95, {Cambia{Stat::comppol, +2}, Popup{Verde}}},
        {99, Nulla()}}},
      {"DELIVSC1",
       {{30, {Cambia{Stat::bolla, +5}, Popup{Verde}}},
        {60, {Cambia{Stat::bolla, -1}, Popup{Rosso}}},
        {99, {Cambia{Stat::bolla, +1}, Cambia{Stat::sponsor, +3}, Popup{Verde}}}}},
      {"DELIVSC2",
       {{30, Virale()},
        {60, {Cambia{Stat::followers, +100}, Popup{Verde}}},
        {99, {Cambia{Stat::followers, +500}, Cambia{Stat::sponsor, +3}, Popup{Verde}}}}},
      // Three ranges with one effect: only the reactions differ.
      {"DELIVSC3",
       {{30, {Influencer({Popup{Verde}})}},
        {60, {Influencer({Popup{Verde}})}},
        {99, {Influencer({Popup{Verde}})}}}},
  };
}

}  // namespace

std::span<const RigaEsiti> EsitiSeguiti() {
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
