// Politics: the pro-environment party, the laws, the elections and the energy vote.
#include "core/eventi.h"
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

constexpr std::string_view kPolitica = Eventi::SfondoPolitica;

constexpr Passi Cambio(Stat stat, int n, TipoPopup tipo) {
  return {Cambia{stat, n}, Popup{tipo}};
}

constexpr Condizione NelPartito() {
  return {[](const Mossa& m, const Condizione&) { return m.ev.partito == "pro"; }};
}
constexpr Condizione Dispari() {
  return {[](const Mossa& m, const Condizione&) { return m.tiro % 2 == 1; }};
}
// Joining the party is what grants the politician's trait.
constexpr Condizione CarrieraPolitica() {
  return {[](const Mossa& m, const Condizione&) { return m.ev.carriera_politica == 1; }};
}

// Joining again repeats all but the trait, which is given once.
constexpr Passi EntraNelPartito() {
  return {Speciale{"Iscrizione",
                   [](Mossa& m) {
                     m.ev.PRO = true;
                     m.ev.partito = "pro";
                   }},
          Segnala{"da oggi comando io"}, PopupFrase{"partito+", Verde},
          Se{SenzaTratto("TRPOL"),
             {Se{CarrieraPolitica(),
                 {GuadagnaTratto{"TRPOL", "Politicante"}, PopupFrase{"politicante+", Verde}}}}}};
}

// Leaving empties the party; PRO remembers that the player once joined.
constexpr Speciale EsceDalPartito() {
  return {"EsceDalPartito", [](Mossa& m) { m.ev.partito.clear(); }};
}

constexpr Passi Destino() {
  return {Tiro{1, 99},
          Se{Dispari(), {EsceDalPartito(), PopupFrase{"partito-", Rosso}}, EntraNelPartito()}};
}

// A random follow-up whose outcome texts are three of its base, from `primo` on.
constexpr SeguitoCasuale Responso(std::string_view base, std::string_view contesto,
                                  std::uint8_t primo, std::uint8_t p1, std::uint8_t p2) {
  return {contesto, base, kPolitica, primo, p1, p2};
}

// The pro-environment party answers by political competence.
constexpr Passi ParereDeiVerdi() {
  return {Se{Almeno(Stat::comppol, 20),
             {Responso("EVPOL3_SC3", "EVPOL3SC3_1", 1, 70, 75)},
             {Se{AlPiu(Stat::comppol, 10),
                 {Responso("EVPOL3_SC3", "EVPOL3SC3_2", 4, 80, 85)},
                 {Responso("EVPOL3_SC3", "EVPOL3SC3_3", 7, 50, 95)}}}}};
}

// A law on every topic at once passes by the strength of the faction.
constexpr Passi TuttoESubito() {
  return {Se{Almeno(Stat::fazione, 50),
             {Responso("EVPOL5_SC2", "EVPOL5SC2_1", 1, 80, 85)},
             {Responso("EVPOL5_SC2", "EVPOL5SC2_2", 4, 25, 80)}}};
}

// The vote opens the reckoning of the elections or of the energy law under the event's own
// code; the choice only picks the texts.
constexpr ContoAllaRovescia Voto(std::string_view base, bool terzoTesto) {
  return {{}, base, terzoTesto ? TestiEsito::Tre : TestiEsito::Due, kPolitica};
}

constexpr Passi Religioso() {
  return {Tiro{1, 99},
          Se{TiroAlPiu(60),
             {PopupFrase{"gente+", Verde}},
             {Cambia{Stat::compinq, -5}, Riga{"gente-"}, Popup{Rosso, "gente- compinq"}}}};
}

constexpr Passi BuonaCompagnia() {
  return {Tiro{1, 99},
          Se{TiroAlPiu(60), Cambio(Stat::compinq, -10, Rosso), Cambio(Stat::compinq, +5, Verde)}};
}

constexpr Passi EAllora() {
  return {Tiro{1, 99}, Se{TiroAlPiu(50),
                          Cambio(Stat::compinq, +15, Verde),
                          {RigaTesto{"Non ti calcola nessuno"}, Popup{Rosso}}}};
}

constexpr Lista<RigaScelteScritta> Righe() {
  return {
      {"EVPOL1", Cambio(Stat::comppol, +5, Verde), Cambio(Stat::comppol, +2, Verde), {}},
      {"EVPOL3", {}, Cambio(Stat::comppol, +5, Verde), ParereDeiVerdi()},
      {"EVPOL5",
       {Seguito{"EVPOL5_SC1", "EVPOL5SC1", kPolitica}},
       TuttoESubito(),
       {Casuale("EVPOL5_SC3", "EVPOL5SC3", 45, 80, kPolitica)}},
      {"EVPOL5SC1",
       {Cambia{Stat::industrieEnergia, +2}, Cambia{Stat::acqua, +10},
        Popup{Verde, "acqua industria+"}},
       {Cambia{Stat::industrieEnergia, +5}, Cambia{Stat::terra, +10},
        Popup{Verde, "terra industria+"}},
       Cambio(Stat::aria, +10, Verde)},
      {"EVPOL6",
       {Cambia{Stat::fazione, +2}, Cambia{Stat::comppol, +5}, Popup{Verde, "comppol fazione"}},
       {Cambia{Stat::fazione, -2}, Cambia{Stat::comppol, +2}, Popup{Giallo}},
       Cambio(Stat::comppol, +5, Verde)},
      // The faction moves only while the player is in the party.
      {"EVPOL7",
       {Se{NelPartito(), {Cambia{Stat::fazione, +5}}}, Cambia{Stat::bolla, +2}, Popup{Verde}},
       {Se{NelPartito(), {Cambia{Stat::fazione, -5}}}, Cambia{Stat::bolla, -2}, Popup{Rosso}},
       {Se{NelPartito(), {Cambia{Stat::fazione, +5}}}, Cambia{Stat::bolla, +2},
        Cambia{Stat::comppol, +5}, Popup{Verde}}},
      {"EVPOL8", Cambio(Stat::comppol, +5, Verde), Cambio(Stat::comppol, -5, Rosso),
       Cambio(Stat::comppol, +5, Verde)},
      {"EVPOL10", EntraNelPartito(), {EsceDalPartito()}, Destino()},
      {"EVPOL11", Religioso(), BuonaCompagnia(), EAllora()},
      {"EVPOL13",
       {Voto("EVPOL13_SC1", false)},
       {Voto("EVPOL13_SC2", false)},
       {Voto("EVPOL13_SC3", false)}},
      {"EVPOL15",
       {Voto("EVPOL15_SC1", true)},
       {Voto("EVPOL15_SC2", true)},
       {Voto("EVPOL15_SC3", true)}},
      {"EVPOL17",
       Cambio(Stat::compinq, -5, Rosso),
       {GuadagnaTratto{"TRMEM"}, Segnala{"Meme"}, Riga{"serio"}, RigaTratto("TRMEM"), Popup{Rosso}},
       Cambio(Stat::followers, -100, Rosso)},
      {"EVPOL18",
       Cambio(Stat::comppol, -5, Rosso),
       {Cambia{Stat::comppol, -5}, Cambia{Stat::followers, +200}, Popup{Giallo}},
       {Cambia{Stat::compinq, -5}, Cambia{Stat::comppol, +2}, Popup{Giallo, "comppol compinq"}}},
      {"EVPOL19",
       Cambio(Stat::comppol, +2, Verde),
       {Cambia{Stat::comppol, -5}, Cambia{Stat::compinq, +1}, Popup{Giallo}},
       Cambio(Stat::comppol, +1, Verde)},
      {"EVPOL20", Cambio(Stat::compinq, -5, Rosso), Cambio(Stat::compinq, +1, Verde),
       Cambio(Stat::compinq, +2, Verde)},
  };
}

}  // namespace

std::span<const RigaScelte> SceltePolitica() {
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
