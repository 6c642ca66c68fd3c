// The steps of the resolution tables: what each one does to the world and the windows.
#include <cstdlib>
#include <iterator>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/numeri.h"
#include "core/statistiche.h"
#include "core/tabella_tratti.h"
#include "core/testimone.h"
#include "events/risoluzione.h"
#include "platform/host.h"
#include "services/achievement_management.h"

namespace risveglio {

namespace {

void Aggiungi(Mossa& m, Stat stat, int n, int ammontare) {
  SommaStatistica(m.ev, stat, float(n < 0 ? -ammontare : ammontare));
  const Frase& frase = StatisticaDi(stat).frase;
  if (!frase.calo.empty()) {
    const std::string_view chiave = n < 0 ? frase.calo : frase.chiave;
    m.righe.emplace_back(chiave, m.ev.Dizionario(chiave));
    return;
  }
  m.righe.emplace_back(frase.chiave,
                       m.ev.Dizionario(frase.chiave) + (n < 0 ? " - " : " + ") + Numero(ammontare));
}

std::string Leggi(const Eventi& ev, const Testo& testo) {
  return testo.chiave ? ev.DiscorsiTraduzione(testo.testo) : testo.testo;
}

// The journal learns which window an answer led to.
void Segui(std::string_view contesto, std::string_view testi) {
  if (Testimone* testimone = Testimone::instance) testimone->Seguito(contesto, testi);
}

struct Esecutore {
  Mossa& m;

  void operator()(const Cambia& p) const { Aggiungi(m, p.stat, p.n, Ammontare(m.ev, p.stat, p.n)); }
  void operator()(const CambiaNudo& p) const { Aggiungi(m, p.stat, p.n, std::abs(p.n)); }
  void operator()(const CambiaDelTiro& p) const {
    const int n = p.segno * m.tiro;
    Aggiungi(m, p.stat, n, Ammontare(m.ev, p.stat, n));
  }
  void operator()(const Imposta& p) const { ScriviStatistica(m.ev, p.stat, p.valore); }
  void operator()(const Pianeta& p) const {
    for (Stat stat : {Stat::aria, Stat::acqua, Stat::terra})
      SommaStatistica(m.ev, stat, float(p.n));
    m.righe.emplace_back("pianeta", m.ev.Dizionario("aria") + "\n" + m.ev.Dizionario("acqua") +
                                        "\n" + m.ev.Dizionario("terra") +
                                        (p.n < 0 ? " - " : " + ") + Numero(std::abs(p.n)));
  }
  void operator()(const Riga& p) const {
    m.righe.emplace_back(p.frase, m.ev.Dizionario(p.frase) + std::string(p.coda));
  }
  void operator()(const RigaTesto& p) const { m.righe.emplace_back(p.testo, p.testo); }
  void operator()(const Popup& p) const {
    std::vector<const std::string*> scelte;
    if (p.ordine.empty()) {
      for (const auto& riga : m.righe) scelte.push_back(&riga.second);
    } else {
      for (std::string_view chiave : p.ordine)
        for (const auto& [k, riga] : m.righe)
          if (k == chiave) {
            scelte.push_back(&riga);
            break;
          }
    }
    std::string testo;
    for (const std::string* riga : scelte) {
      if (riga != scelte.front()) testo += '\n';
      testo += *riga;
    }
    m.righe.clear();
    m.ev.CreaInformazioni(testo, p.tipo);
  }
  void operator()(const PopupFrase& p) const {
    m.ev.CreaInformazioni(m.ev.Dizionario(p.frase), p.tipo);
  }
  void operator()(const Tiro& p) const {
    m.tiro = m.ev.host().random.Range(p.da, p.a + 1);
    if (p.da == 1 && p.a == 9) m.ev.trattoRandom = m.tiro;
  }
  void operator()(const Se& p) const {
    Esegui(p.condizione && p.condizione(m) ? p.allora : p.altrimenti, m);
  }
  void operator()(const GuadagnaTratto& p) const {
    const Tratto* tratto = CercaTratto(p.tratto);
    if (tratto == nullptr) return;
    if (++(m.ev.*tratto->contatore) != 1) return;
    if (Testimone* testimone = Testimone::instance) testimone->Tratto(m.ev, p.tratto, true);
    if (GameManager::instance) GameManager::instance->TrattoAcquisito(p.tratto);
    if (!p.achievement.empty()) AchievementManagement::CheckAchievement(p.achievement);
  }
  void operator()(const PerdiTratto& p) const {
    const Tratto* tratto = CercaTratto(p.tratto);
    if (tratto == nullptr) return;
    if (m.ev.*tratto->contatore > 0)
      if (Testimone* testimone = Testimone::instance) testimone->Tratto(m.ev, p.tratto, false);
    m.ev.*tratto->contatore = 0;
    if (GameManager::instance) GameManager::instance->TogliTratto(p.tratto);
  }
  void operator()(const Segnala& p) const {
    AchievementManagement::CheckAchievement(p.achievement);
  }
  void operator()(const Seguito& p) const {
    Segui(p.contesto, p.base);
    m.ev.EventoAttivo = p.contesto;
    auto testo = [&](const char* coda) { return m.ev.DiscorsiTraduzione(p.base + coda); };
    m.ev.SceltaEvento(testo("_T"), testo("_D"), testo("_1"), testo("_2"), testo("_3"), p.sfondo);
  }
  void operator()(const SeguitoCasuale& p) const {
    Segui(p.contesto, std::string_view(p.titolo).substr(0, p.titolo.rfind("_T")));
    m.ev.EventoAttivo = p.contesto;
    const Eventi& ev = m.ev;
    m.ev.RandomEvento(ev.DiscorsiTraduzione(p.titolo), ev.DiscorsiTraduzione(p.descrizione),
                      ev.DiscorsiTraduzione(p.esiti[0]), p.p1, ev.DiscorsiTraduzione(p.esiti[1]),
                      p.p2, ev.DiscorsiTraduzione(p.esiti[2]), p.sfondo);
  }
  void operator()(const ContoAllaRovescia& p) const {
    if (!p.contesto.empty()) {
      Segui(p.contesto, p.contesto);
      m.ev.EventoAttivo = p.contesto;
    }
    const Eventi& ev = m.ev;
    m.ev.FinalCountdown(Leggi(ev, p.titolo), Leggi(ev, p.descrizione), Leggi(ev, p.testi[0]),
                        Leggi(ev, p.testi[1]), Leggi(ev, p.testi[2]), p.sfondo);
  }
  void operator()(const ReazioneEstratta& p) const {
    Segui(p.codice, p.codice);
    m.ev.EffettiRandomScelta(Leggi(m.ev, p.titolo), p.codice, p.sfondo);
  }
  void operator()(const Speciale& p) const {
    if (p.fai) p.fai(m);
  }
};

Condizione Confronta(Stat stat, float soglia, bool (*vero)(float, float)) {
  return [stat, soglia, vero](const Mossa& m) { return vero(Valore(m.ev, stat), soglia); };
}

}  // namespace

int Ammontare(const Eventi& ev, Stat stat, int n) {
  const Statistica& statistica = StatisticaDi(stat);
  const Scala& scala = n < 0 ? statistica.giu : statistica.su;
  return std::abs(n) + (scala.tratto ? scala.perLivello * (ev.*scala.tratto) : 0);
}

SeguitoCasuale Casuale(std::string_view base, std::string_view contesto, int p1, int p2,
                       std::string_view sfondo) {
  const std::string b(base);
  return {contesto, b + "_T", b + "_D", {b + "_1", b + "_2", b + "_3"}, p1, p2, sfondo};
}

Condizione TiroAlPiu(int k) {
  return [k](const Mossa& m) { return m.tiro <= k; };
}
Condizione Almeno(Stat stat, float soglia) {
  return Confronta(stat, soglia, [](float v, float s) { return v >= s; });
}
Condizione Sotto(Stat stat, float soglia) {
  return Confronta(stat, soglia, [](float v, float s) { return v < s; });
}
Condizione Oltre(Stat stat, float soglia) {
  return Confronta(stat, soglia, [](float v, float s) { return v > s; });
}
Condizione AlPiu(Stat stat, float soglia) {
  return Confronta(stat, soglia, [](float v, float s) { return v <= s; });
}
Condizione PrimoGuadagno(std::string_view tratto) {
  const Tratto* riga = CercaTratto(tratto);
  return [riga](const Mossa& m) { return riga && m.ev.*riga->contatore == 1; };
}
Condizione SenzaTratto(std::string_view tratto) {
  const Tratto* riga = CercaTratto(tratto);
  return [riga](const Mossa& m) { return riga && m.ev.*riga->contatore == 0; };
}

void Esegui(const Passi& passi, Mossa& mossa) {
  for (const Passo& passo : passi)
    std::visit(Esecutore{mossa}, static_cast<const Variante&>(passo));
}

void Esegui(const Passi& passi, Eventi& ev) {
  Mossa mossa{ev};
  Esegui(passi, mossa);
}

}  // namespace risveglio
