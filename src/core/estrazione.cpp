#include "core/estrazione.h"

#include <array>

#include "core/eventi.h"

namespace risveglio {

namespace {

using Condizione = bool (*)(const Eventi&);

// One branch of a row: taken when its condition holds (no condition: always).
struct Ramo {
  Condizione condizione;
  std::string_view esito;
};

struct Riga {
  std::array<Ramo, 5> rami;
};

bool Aminf(const Eventi& e) {
  return e.AMINF;
}
bool Ampol(const Eventi& e) {
  return e.AMPOL;
}
bool Governo(const Eventi& e) {
  return e.GOVERNO;
}
bool AmpolGoverno(const Eventi& e) {
  return e.AMPOL && e.GOVERNO;
}
bool AmpolPro(const Eventi& e) {
  return e.AMPOL && e.PRO;
}
bool AmpolProFuoriGoverno(const Eventi& e) {
  return e.AMPOL && e.PRO && !e.GOVERNO;
}
bool AmpolSenzaPartito(const Eventi& e) {
  return e.AMPOL && !e.PRO && !e.CONTRO;
}
bool AmpolGovernoTerzoMandato(const Eventi& e) {
  return e.AMPOL && e.GOVERNO && e.mandato > 3;
}
bool Amico(const Eventi& e) {
  return e.TRVIT >= 1;
}
bool Beone(const Eventi& e) {
  return e.TRBEO >= 1;
}
bool Vandalo(const Eventi& e) {
  return e.TRINDAV >= 1;
}
bool Corrotto(const Eventi& e) {
  return e.TRINDAC >= 1;
}
bool Marchiato(const Eventi& e) {
  return e.TRMAR >= 1;
}
bool Bolla10(const Eventi& e) {
  return e.bolla < 10;
}
bool Bolla20(const Eventi& e) {
  return e.bolla < 20;
}
bool Bolla30(const Eventi& e) {
  return e.bolla < 30;
}
bool Bolla40(const Eventi& e) {
  return e.bolla < 40;
}
bool Inesperto(const Eventi& e) {
  return e.compinq < 50;
}
bool Seguito8000(const Eventi& e) {
  return e.followers > 8000;
}
bool AminfSeguito2000(const Eventi& e) {
  return e.AMINF && e.followers > 2000;
}
bool AmpolSeguito2000SenzaPro(const Eventi& e) {
  return e.AMPOL && e.followers > 2000 && !e.PRO;
}
bool AminfSeguito4000(const Eventi& e) {
  return e.AMINF && e.followers > 4000;
}
bool AminfSeguito5000(const Eventi& e) {
  return e.AMINF && e.followers > 5000;
}
// 80000, not 8000: the followers bound keeps this false in play.
bool AminfSeguito80000(const Eventi& e) {
  return e.AMINF && e.followers > 80000;
}
bool AminfCorteo(const Eventi& e) {
  return e.AMINF && e.CORTEO;
}

constexpr Riga Sempre(std::string_view evento) {
  return {{{{nullptr, evento}}}};
}
constexpr Riga Se(Condizione condizione, std::string_view evento, std::string_view altrimenti) {
  return {{{{condizione, evento}, {nullptr, altrimenti}}}};
}

// Row n is roll n + 1.
constexpr Riga kTabella[kEstrazioni] = {
    Sempre("EVSOC2"),
    Sempre("EVSOC3"),
    Sempre("EVSOC4"),
    Se(Aminf, "EVSOC7", "EVSOC5"),
    Se(Aminf, "EVSOC8", "EVSOC2"),
    Se(Aminf, "EVSOC9", "EVSOC4"),
    Se(AmpolGoverno, "EVPOL15", "EVSOC9"),
    Sempre("EVBAR2"),
    Sempre("EVSOC9"),
    Sempre("EVPOL1"),
    Se(AmpolProFuoriGoverno, "EVPOL13", "EVSOC4"),
    Se(Governo, "EVMAF1", "EVPOL1"),
    Se(Amico, "EVMAF3", kGiornoVuoto),
    {{{{Bolla10, "EVNOT3"},
       {Bolla20, "EVNOT4"},
       {Bolla30, "EVNOT5"},
       {Bolla40, "EVNOT6"},
       {nullptr, kGiornoVuoto}}}},
    Se(Inesperto, "EVCOM1", "EVCOM20"),
    Se(Inesperto, "EVCOM2", "EVCOM19"),
    Se(Inesperto, "EVCOM3", "EVCOM18"),
    Se(Inesperto, "EVCOM4", "EVCOM17"),
    Se(Inesperto, "EVCOM4", "EVCOM16"),
    Se(Inesperto, "EVCOM5", "EVCOM15"),
    Se(Inesperto, "EVCOM6", "EVCOM14"),
    Se(Inesperto, "EVCOM7", "EVCOM13"),
    Se(Inesperto, "EVCOM8", "EVCOM12"),
    Se(Inesperto, "EVCOM9", "EVCOM11"),
    Se(Inesperto, "EVCOM10", "EVSOC5"),
    Se(Beone, "EVBAR1", kNulla),
    Se(AmpolPro, "EVPOL9", "EVBAR2"),
    Sempre("EVBAR3"),
    Sempre("EVBAR4"),
    Sempre("EVNOT1"),
    Sempre("EVNOT2"),
    Se(Seguito8000, "EVDIB1", "EVCAT1"),
    Se(AminfSeguito2000, "EVSOC10", "EVCAT2"),
    Se(AmpolSeguito2000SenzaPro, "EVPOL3", "EVCAT3"),
    Se(AminfSeguito4000, "EVSOC11", "EVCAT4"),
    Se(AminfSeguito5000, "EVSOC12", "EVBAR3"),
    Se(AminfSeguito80000, "EVSOC13", "EVSOC9"),
    Se(AminfCorteo, "EVSOC14", "EVCOM24"),
    Se(Vandalo, "EVGIU2", "EVPOL1"),
    {{{{Governo, "EVPOL5"}, {Ampol, "EVPOL6"}, {nullptr, "EVNOT2"}}}},
    Se(Ampol, "EVPOL7", "EVSOC2"),
    Se(Ampol, "EVPOL8", "EVBAR4"),
    Se(AmpolSenzaPartito, "EVPOL10", "EVCOM22"),
    Se(AmpolPro, "EVPOL11", "EVPOL17"),
    Se(Marchiato, "EVMAF2", "EVPOL18"),
    Se(Corrotto, "EVGIU1", "EVSOC15"),
    Se(AmpolGovernoTerzoMandato, "EVPOL16", "EVSOC17"),
    Sempre("EVSOC15"),
    Sempre("EVSOC16"),
    Sempre("EVSOC17"),
    Sempre("EVSOC18"),
    Sempre("EVPOL17"),
    Sempre("EVPOL18"),
    Sempre("EVPOL19"),
    Sempre("EVPOL20"),
    Sempre("EVCOM21"),
    Sempre("EVCOM22"),
    Sempre("EVCOM23"),
};

}  // namespace

std::string_view Estrazione(const Eventi& eventi, int tiro) {
  if (tiro < 1 || tiro > kEstrazioni) return kNulla;
  for (const Ramo& ramo : kTabella[tiro - 1].rami)
    if (ramo.condizione == nullptr || ramo.condizione(eventi)) return ramo.esito;
  return kNulla;
}

}  // namespace risveglio
