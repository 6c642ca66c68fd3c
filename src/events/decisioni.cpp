// Eventi::Decisione: the player's own decisions, one a week, from the decisions panel and the
// ambitions panel. Each code has its price, the requirements checked in order, and its branch.
// A refused decision says why, lets the clock run again and leaves the week unspent.
#include "events/decisioni.h"

#include <limits>
#include <string>

#include "character/ambizioni.h"
#include "core/barra_alta.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/numeri.h"
#include "core/statistiche.h"
#include "core/testimone.h"
#include "platform/host.h"
#include "services/achievement_management.h"
#include "services/ads.h"

namespace risveglio {

namespace {

struct Proposta;
using Svolgimento = void (*)(Eventi& ev, const Proposta& proposta, int costo);

struct Requisito {
  bool (*soddisfatto)(const Eventi& ev, int costo) = nullptr;  // null: no more requirements
  std::string_view messaggio = {};  // phrase key of the red pop-up when it fails
};

// A decision of the panels: its code, its price, what it asks of the player, how it unfolds and
// its window's background.
struct Proposta {
  std::string_view codice;
  int base = 0, perSpendaccione = 0;  // the price: base + perSpendaccione x TRSPE
  Requisito requisiti[3];
  Svolgimento svolgimento;
  std::string_view sfondo = {};
};

void SpendiSettimana() {
  if (BarraAltaScript::instance) BarraAltaScript::instance->Calendario();
}

std::string RigaDenaro(const Eventi& ev, int costo) {
  return ev.Dizionario("denaro") + " - " + Numero(costo);
}

void Paga(Eventi& ev, int costo) {
  SommaStatistica(ev, Stat::denaro, -float(costo));
  ev.CreaInformazioni(RigaDenaro(ev, costo), TipoPopup::Rosso);
}

std::string Testo(const Eventi& ev, std::string_view codice, std::string_view coda) {
  return ev.DiscorsiTraduzione(std::string(codice) + std::string(coda));
}

// Archivio pauses the game as it does from the running clock, which would lift the decision's
// own pause: the event is shown with the game paused, as every event is.
template <class Apri>
void ApriInPausa(Eventi& ev, Apri apri) {
  apri();
  if (!ev.Pausa) ev.PausaStart();
}

// Requirements.
bool Soldi(const Eventi& ev, int costo) {
  return ev.denaro >= float(costo);
}
bool FuoriDaMovimenti(const Eventi& ev, int) {
  return !ev.MOV;
}
bool Politico(const Eventi& ev, int) {
  return ev.comppol > 30;
}
bool AlGoverno(const Eventi& ev, int) {
  return ev.GOVERNO;
}
constexpr Requisito kSoldi{Soldi, "povero"};

// How each decision unfolds.
void DecisioneConScelte(Eventi& ev, const Proposta& proposta, int costo) {
  ev.SceltaEvento(Testo(ev, proposta.codice, "_T"), Testo(ev, proposta.codice, "_D"),
                  Testo(ev, proposta.codice, "_1"), Testo(ev, proposta.codice, "_2"),
                  Testo(ev, proposta.codice, "_3"), proposta.sfondo);
  SpendiSettimana();
  Paga(ev, costo);
}

void Corteo(Eventi& ev, const Proposta& proposta, int costo) {
  ev.CreaInformazioni(RigaDenaro(ev, costo), TipoPopup::Rosso);
  ev.FinalCountdown(Testo(ev, proposta.codice, "_T"), Testo(ev, proposta.codice, "_D"),
                    Testo(ev, proposta.codice, "_1"), Testo(ev, proposta.codice, "_2"),
                    Testo(ev, proposta.codice, "_3"), proposta.sfondo);
  SpendiSettimana();
  SommaStatistica(ev, Stat::denaro, -float(costo));
}

void Movimento(Eventi& ev, const Proposta&, int costo) {
  SpendiSettimana();
  SommaStatistica(ev, Stat::denaro, -float(costo));
  ev.MOV = true;
  AchievementManagement::CheckAchievement("Movimento");
  ev.CreaInformazioni(ev.Dizionario("movimento") + " \n" + RigaDenaro(ev, costo), TipoPopup::Verde);
  ev.mov = 1;
  if (GameManager::instance) GameManager::instance->EventoRappresentato("MOVIMENTO");
  ev.PausaStart();
}

void NonPremere(Eventi& ev, const Proposta&, int) {
  SpendiSettimana();
  ev.CreaInformazioni(ev.Dizionario("NonPremere"), TipoPopup::Giallo);
  ev.PausaStart();
}

void Legge(Eventi& ev, const Proposta&, int) {
  SpendiSettimana();
  const int tiro = ev.host().random.Range(0, 100);
  ApriInPausa(ev, [&] { ev.Archivio(tiro % 2 == 1 ? "EVPOL15" : "EVPOL5"); });
}

void Impara(Eventi& ev, const Proposta&, int) {
  SpendiSettimana();
  ApriInPausa(ev, [&] { ev.ImparaInquinamento(); });
}

void Followers(Eventi& ev, const Proposta&, int) {
  SpendiSettimana();
  if (Ads::instance) Ads::instance->OttieniFollowers("followers");
  ev.PausaStart();
}

void Lavoro(Eventi& ev, const Proposta&, int) {
  SpendiSettimana();
  if (Ads::instance) Ads::instance->TrovaLavoro("soldi");
  ev.PausaStart();
}

void Sponsor(Eventi& ev, const Proposta&, int costo) {
  SpendiSettimana();
  Paga(ev, costo);
  if (Ads::instance) Ads::instance->AumentaSponsor("sponsor");
  ev.PausaStart();
}

// The live broadcast, by the followers when it starts.
struct Diretta {
  float finoA;  // followers at most
  std::string_view codice, descrizione;
  std::string_view esiti[3];
};
constexpr Diretta kDirette[] = {
    {1000, "DELIVSC1", "DELIV_D1", {"DELIV_1", "DELIV_2", "DELIV_3"}},
    {kSeguitoInfluencer, "DELIVSC2", "DELIV_D2", {"DELIV_4", "DELIV_5", "DELIV_6"}},
    {std::numeric_limits<float>::infinity(),
     "DELIVSC3",
     "DELIV_D3",
     {"DELIV_7", "DELIV_8", "DELIV_9"}},
};

void Live(Eventi& ev, const Proposta&, int) {
  const Diretta* diretta = &kDirette[2];
  for (const Diretta& d : kDirette)
    if (ev.followers <= d.finoA) {
      diretta = &d;
      break;
    }
  ev.EventoAttivo = diretta->codice;
  auto testo = [&](std::string_view chiave) { return ev.DiscorsiTraduzione(chiave); };
  ev.RandomEvento(testo("DELIV_T"), testo(diretta->descrizione), testo(diretta->esiti[0]), 30,
                  testo(diretta->esiti[1]), 60, testo(diretta->esiti[2]), Eventi::SfondoSocial);
  SpendiSettimana();
}

void Vuoto(Eventi& ev, const Proposta&, int) {
  SpendiSettimana();
  ev.PausaStart();
}

// Taking an ambition does not spend the week, and the pause ends as it was.
void Ambizione(Eventi& ev, const Proposta& proposta, int) {
  PrendiAmbizione(ev, proposta.codice);
  ev.PausaStart();
}

constexpr Proposta kDecisioni[] = {
    {"DEBAR", 20, 10, {kSoldi}, DecisioneConScelte, Eventi::SfondoBar},
    {"DECOM", 200, 100, {kSoldi}, DecisioneConScelte, Eventi::SfondoPolitica},
    {"DEVER", 200, 100, {kSoldi}, DecisioneConScelte, Eventi::SfondoIniziativa},
    {"DECOR", 1500, 100, {kSoldi}, Corteo, Eventi::SfondoSocial},
    {"DEMOV",
     5000,
     1000,
     {{FuoriDaMovimenti, "movimentogia"}, {Politico, "requisiti"}, kSoldi},
     Movimento},
    {"DEIND", 0, 0, {}, NonPremere},
    {"DELEG", 0, 0, {{AlGoverno, "requisiti"}}, Legge},
    {"DEINQ", 0, 0, {}, Impara},
    {"DEPOS", 0, 0, {}, Followers},
    {"DELIV", 0, 0, {}, Live},
    {"DELAV", 0, 0, {}, Lavoro},
    {"DESPO", 200, 100, {kSoldi}, Sponsor},
    {"DEVUO", 0, 0, {}, Vuoto},
    {"AMINF", 0, 0, {}, Ambizione},
    {"AMPOL", 0, 0, {}, Ambizione},
};

}  // namespace

std::vector<std::string_view> CodiciDecisione() {
  std::vector<std::string_view> codici;
  for (const Proposta& proposta : kDecisioni) codici.push_back(proposta.codice);
  return codici;
}

void Eventi::Decisione(std::string_view codice) {
  // Before the next-decision date nothing happens at all.
  if (BarraAltaScript::instance && !BarraAltaScript::instance->Datapiuvecchia()) return;
  PausaStart();
  EventoAttivo = codice;
  for (const Proposta& proposta : kDecisioni) {
    if (proposta.codice != codice) continue;
    if (Testimone* testimone = Testimone::instance) testimone->Decisione(*this, codice);
    const int costo = proposta.base + proposta.perSpendaccione * TRSPE;
    for (const Requisito& requisito : proposta.requisiti) {
      if (requisito.soddisfatto == nullptr) break;
      if (requisito.soddisfatto(*this, costo)) continue;
      CreaInformazioni(Dizionario(requisito.messaggio), TipoPopup::Rosso);
      if (Testimone* testimone = Testimone::instance) testimone->Rifiutata(*this);
      PausaStart();
      return;
    }
    proposta.svolgimento(*this, proposta, costo);
    return;
  }
}

}  // namespace risveglio
