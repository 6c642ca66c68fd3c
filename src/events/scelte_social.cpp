// Social media and the television debate: fame, followers and the sphere of knowledge.
#include "core/eventi.h"
#include "events/compilazione.h"
#include "events/risoluzione.h"
#include "interfaccia/lingua_interfaccia.h"

namespace risveglio {

namespace {

// kTV serves the debate rows, kSocial the others.
constexpr std::string_view kSocial = Eventi::SfondoSocial, kTV = Eventi::SfondoTV;

// Here n is the base amount, which Cambia enlarges by 100 for each level of TRINF on a gain or of
// TRVEN on a loss: with TRVEN at 2, Followers(-200, Rosso) takes 400.
constexpr Passi Followers(int n, TipoPopup tipo) {
  return {Cambia{Stat::followers, n}, Popup{tipo}};
}

// The cost captions of the decisions follow every level of the spendthrift trait.
constexpr Speciale Inflazione() {
  // Belongs after GuadagnaTratto, since it reads TRSPE when it runs and would otherwise pass on
  // the old level.
  return {"Inflazione", [](Mossa& m) {
            // Without an interface instance only the captions are skipped; the trait has already
            // grown.
            if (LinguaInterfaccia::instance)
              LinguaInterfaccia::instance->Inflazione(float(m.ev.TRSPE));
          }};
}

// The agency's deluxe package; the price counts the spendthrift level before this purchase.
constexpr Passi PacchettoDeluxe() {
  // Below 1000 money nothing happens, not even a pop-up. Paying comes before the roll: a purchase
  // that raises TRSPE from 1 to 2 costs 1100, where the reverse order would charge 1200. The roll
  // succeeds on 1 or 2 out of 9, and its trait line joins the same pop-up because Popup comes
  // last.
  return {Se{Almeno(Stat::denaro, 1000),
             {Cambia{Stat::denaro, -1000}, Cambia{Stat::followers, +400}, Tiro{1, 9},
              Se{TiroAlPiu(2),
                 {GuadagnaTratto{"TRSPE", "Spendaccione"}, Inflazione(), RigaTratto("TRSPE")}},
              Popup{Giallo}}}};
}

constexpr Passi PacchettoBase() {
  // There is no roll here, so this package never raises TRSPE, though its price still grows with
  // it. The order given to Popup puts the followers line first, although the money changes first.
  return {Se{Almeno(Stat::denaro, 500),
             {Cambia{Stat::denaro, -500}, Cambia{Stat::followers, +100},
              Popup{Giallo, "followers denaro"}}}};
}

// A paid review may make the player a sell-out: that trait has its own pop-up, shown before the
// payment's, and names its achievement on every gain.
constexpr Passi RecensionePagata() {
  // The first Popup clears the trait line, so the second holds the payment alone. The new TRVEN
  // level does not touch this gain of followers, which scales with TRINF; it weighs on later
  // losses.
  return {Tiro{1, 9},
          Se{TiroAlPiu(2),
             {GuadagnaTratto{"TRVEN"}, RigaTratto("TRVEN"), Popup{Verde}, Segnala{"Venduto"}}},
          Cambia{Stat::denaro, +500}, Cambia{Stat::followers, +200},
          Popup{Verde, "followers denaro"}};
}

constexpr Passi Spoiler() {
  // Rolls 1 to 50 lose followers and 51 to 99 gain them, so a loss is slightly likelier: 50 cases
  // against 49.
  return {Tiro{1, 99}, Se{TiroAlPiu(50), Followers(-200, Rosso), Followers(+200, Verde)}};
}

constexpr Passi BollaSu1() {
  // TRORA adds to the gain: at level 3 the sphere grows by 4.
  return {Cambia{Stat::bolla, +1}, Popup{Verde}};
}

constexpr Lista<RigaScelteScritta> Righe() {
  // The second argument of Seguito becomes the active code, so it must match the code of a row
  // exactly: after button 1 of EVSOC2 the next press is looked up as EVSOC2SC1. A code without a
  // row would close the window with no effect. The contexts of Casuale need no row here, because
  // their outcomes are drawn from the outcome tables, whose bounds must agree with the figures
  // given, such as 40 and 60.
  return {
      {"EVSOC2",
       {Seguito{"EVSOC2_SC1", "EVSOC2SC1", kSocial}},
       {Seguito{"EVSOC2_SC2", "EVSOC2SC2", kSocial}},
       {ReazioneEstratta{Fisso("Flame war"), "EVSOC2C3", kSocial}}},
      {"EVSOC2SC1",
       {Cambia{Stat::followers, +100}, Cambia{Stat::bolla, +2}, Popup{Verde, "bolla followers"}},
       {Cambia{Stat::followers, -200}, Cambia{Stat::bolla, -2}, Popup{Rosso}},
       {GuadagnaTratto{"TRCOM", "Complottista"}, RigaTratto("TRCOM"), Popup{Verde}}},
      {"EVSOC2SC2", Followers(+100, Verde), Followers(-100, Rosso), Followers(-200, Rosso)},
      {"EVSOC4", Followers(-100, Rosso), Followers(-100, Rosso), Followers(-200, Rosso)},
      {"EVSOC5", PacchettoDeluxe(), {}, PacchettoBase()},
      // The three review sites share one follow-up context.
      {"EVSOC6",
       {Seguito{"EVSOC6_SC1", "EVSOC6SC123", kSocial}},
       {Seguito{"EVSOC6_SC2", "EVSOC6SC123", kSocial}},
       {Seguito{"EVSOC6_SC3", "EVSOC6SC123", kSocial}}},
      {"EVSOC6SC123", Followers(+100, Verde), Followers(+50, Verde), Followers(+100, Verde)},
      {"EVSOC7", Followers(+100, Verde), Followers(+400, Verde), RecensionePagata()},
      {"EVSOC8", Followers(+400, Verde), Followers(+400, Verde), Spoiler()},
      {"EVSOC9", Followers(+200, Verde), Followers(+50, Verde), Followers(+50, Verde)},
      {"EVSOC10", {Casuale("EVSOC10_SC1", "EVSOC10SC1", 40, 60, kSocial)}, {}, {}},
      {"EVSOC12",
       {Cambia{Stat::followers, +1000}, Cambia{Stat::bolla, +5}, Cambia{Stat::sponsor, -5},
        Popup{Giallo}},
       {Cambia{Stat::followers, -1000}, Cambia{Stat::bolla, -5}, Cambia{Stat::sponsor, +5},
        Popup{Giallo}},
       {Cambia{Stat::followers, -500}, Cambia{Stat::sponsor, +1}, Popup{Giallo}}},
      {"EVSOC13",
       {Cambia{Stat::followers, +2000}, Cambia{Stat::bolla, +10}, Popup{Verde}},
       {Cambia{Stat::followers, +300}, Cambia{Stat::bolla, -10}, Cambia{Stat::sponsor, +20},
        Cambia{Stat::denaro, +1000}, Popup{Giallo}},
       {}},
      {"EVSOC15",
       Followers(+300, Verde),
       {Cambia{Stat::followers, +100}, Cambia{Stat::comppol, -5}, Popup{Giallo}},
       {Cambia{Stat::denaro, +500}, Cambia{Stat::comppol, -5}, Popup{Giallo}}},
      {"EVSOC16", Followers(-50, Rosso), Followers(-50, Rosso), Followers(+100, Verde)},
      {"EVSOC17",
       Followers(+100, Verde),
       {Cambia{Stat::denaro, +100}, Popup{Verde}},
       {Cambia{Stat::comppol, +5}, Popup{Verde}}},
      {"EVSOC18", Followers(+500, Verde), Followers(-200, Rosso), Followers(+600, Verde)},
      {"EVDIB1",
       {Seguito{"EVDIB1_SC1", "EVDIB1SC1", kTV}},
       {Casuale("EVDIB1_SC2", "EVDIB1SC2", 35, 65, kTV)},
       {Seguito{"EVDIB1_SC3", "EVDIB1SC3", kTV}}},
      {"EVDIB1SC1", BollaSu1(), BollaSu1(), BollaSu1()},
      {"EVDIB1SC3", BollaSu1(), BollaSu1(), BollaSu1()},
  };
}

}  // namespace

std::span<const RigaScelte> ScelteSocial() {
  // All six buttons of EVDIB1SC1 and EVDIB1SC3 share one compiled list, because equal lists are
  // stored once.
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
