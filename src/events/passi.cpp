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

// Applies a change and queues its line; nothing is shown before a Popup step. The sign comes from
// n and the size from ammontare: n = -5 with ammontare 8 takes 8 away.
void Aggiungi(Mossa& m, Stat stat, int n, int ammontare) {
  SommaStatistica(m.ev, stat, float(n < 0 ? -ammontare : ammontare));
  const Frase& frase = StatisticaDi(stat).frase;
  // A stat with a phrase for its fall gets a line without a number. The line's key is the phrase
  // used, so a Popup that orders its lines must name that one.
  if (!frase.calo.empty()) {
    const std::string_view chiave = n < 0 ? frase.calo : frase.chiave;
    m.righe.emplace_back(chiave, m.ev.Dizionario(chiave));
    return;
  }
  m.righe.emplace_back(frase.chiave,
                       m.ev.Dizionario(frase.chiave) + (n < 0 ? " - " : " + ") + Numero(ammontare));
}

std::string Leggi(const Eventi& ev, const Testo& testo) {
  return testo.chiave ? ev.DiscorsiTraduzione(testo.testo) : std::string(testo.testo);
}

// The journal learns which window an answer led to.
void Segui(std::string_view contesto, std::string_view testi) {
  if (Testimone* testimone = Testimone::instance) testimone->Seguito(contesto, testi);
}

struct Esecutore {
  Mossa& m;
  Sequenza passi;  // the list being run, and where in it
  std::size_t& i;

  void operator()(const Cambia& p) const { Aggiungi(m, p.stat, p.n, Ammontare(m.ev, p.stat, p.n)); }
  // Takes the amount as written, without the trait scaling that Ammontare gives Cambia.
  void operator()(const CambiaNudo& p) const { Aggiungi(m, p.stat, p.n, std::abs(p.n)); }
  void operator()(const CambiaDalCursore& p) const {
    platform::Slider* cursore =
        GameManager::instance ? GameManager::instance->*StatisticaDi(p.stat).slider : nullptr;
    // Read before Aggiungi, so that the final position counts from what was on show even if the
    // change itself moves the slider: 42 shown and an amount of 1 end at 43.
    const float mostrato = cursore ? cursore->value() : 0;
    const int ammontare = Ammontare(m.ev, p.stat, p.n);
    Aggiungi(m, p.stat, p.n, ammontare);
    if (cursore) cursore->SetValue(mostrato + float(p.n < 0 ? -ammontare : ammontare));
  }
  void operator()(const CambiaDelTiro& p) const {
    // Uses the draw an earlier Tiro left in the same Mossa: a 4 with segno -1 gives n = -4.
    const int n = p.segno * m.tiro;
    Aggiungi(m, p.stat, n, Ammontare(m.ev, p.stat, n));
  }
  // Queues no line, so a list that wants the new value mentioned adds its own Riga.
  void operator()(const Imposta& p) const { ScriviStatistica(m.ev, p.stat, p.valore); }
  // The amount is not scaled by traits, and the three texts form a single queued entry under the
  // key "pianeta".
  void operator()(const Pianeta& p) const {
    for (Stat stat : {Stat::aria, Stat::acqua, Stat::terra})
      SommaStatistica(m.ev, stat, float(p.n));
    // The amount on each line: the three change alike.
    const std::string ammontare = (p.n < 0 ? " - " : " + ") + Numero(std::abs(p.n));
    m.righe.emplace_back("pianeta", m.ev.Dizionario("aria") + ammontare + "\n" +
                                        m.ev.Dizionario("acqua") + ammontare + "\n" +
                                        m.ev.Dizionario("terra") + ammontare);
  }
  void operator()(const Riga& p) const {
    m.righe.emplace_back(p.frase, m.ev.Dizionario(p.frase) + std::string(p.coda));
  }
  void operator()(const RigaTesto& p) const { m.righe.emplace_back(p.testo, p.testo); }
  // An empty ordine shows every queued line in queue order. Otherwise it is a list of keys
  // separated by spaces: with a, b and c queued, "b a" shows b, then a, and drops c. A key with no
  // queued line is skipped.
  void operator()(const Popup& p) const {
    std::vector<const std::string*> scelte;
    if (p.ordine.empty())
      for (const auto& riga : m.righe) scelte.push_back(&riga.second);
    for (std::string_view resto = p.ordine; !resto.empty();) {
      const std::size_t spazio = resto.find(' ');
      const std::string_view chiave = resto.substr(0, spazio);
      resto = spazio == std::string_view::npos ? std::string_view() : resto.substr(spazio + 1);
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
    // Only now, since scelte points into these lines.
    m.righe.clear();
    m.ev.CreaInformazioni(testo, p.tipo);
  }
  void operator()(const PopupFrase& p) const {
    m.ev.CreaInformazioni(m.ev.Dizionario(p.frase), p.tipo);
  }
  void operator()(const Tiro& p) const {
    // The upper bound is passed as one more than p.a so that p.a itself can come up.
    m.tiro = m.ev.host().random.Range(p.da, p.a + 1);
    if (p.da == 1 && p.a == 9) m.ev.trattoRandom = m.tiro;
  }
  void operator()(const GuadagnaTratto& p) const {
    const Tratto* tratto = CercaTratto(p.tratto);
    if (tratto == nullptr) return;
    // The counter rises on every gain, but only the step from 0 to 1 is announced; a second gain
    // makes it 2 and stops here.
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
    // All levels go at once, however often the trait was gained.
    m.ev.*tratto->contatore = 0;
    if (GameManager::instance) GameManager::instance->TogliTratto(p.tratto);
  }
  void operator()(const Segnala& p) const {
    AchievementManagement::CheckAchievement(p.achievement);
  }
  void operator()(const Seguito& p) const {
    Segui(p.contesto, p.base);
    m.ev.EventoAttivo = p.contesto;
    auto testo = [&](const char* coda) {
      return m.ev.DiscorsiTraduzione(std::string(p.base) + coda);
    };
    m.ev.SceltaEvento(testo("_T"), testo("_D"), testo("_1"), testo("_2"), testo("_3"), p.sfondo);
  }
  void operator()(const SeguitoCasuale& p) const {
    Segui(p.contesto, p.base);
    // Has to come before RandomEvento, which resolves the outcome within the same call:
    // EffettiRandom finds the row by EventoAttivo. That outcome runs with a Mossa of its own, so
    // lines queued here are not in its pop-ups.
    m.ev.EventoAttivo = p.contesto;
    const std::string base(p.base);
    auto testo = [&](const std::string& coda) { return m.ev.DiscorsiTraduzione(base + coda); };
    // primo is the number of the first text: with primo 4 the three outcomes read "_4", "_5" and
    // "_6".
    auto esito = [&](int k) { return testo("_" + std::to_string(p.primo + k)); };
    m.ev.RandomEvento(testo("_T"), testo("_D"), esito(0), p.p1, esito(1), p.p2, esito(2), p.sfondo);
  }
  void operator()(const ContoAllaRovescia& p) const {
    if (!p.contesto.empty()) {
      Segui(p.contesto, p.contesto);
      m.ev.EventoAttivo = p.contesto;
    }
    // Title and description come from titolo; the outcomes come from contesto, or from titolo too
    // when contesto is empty and the active event stays as it was.
    const std::string titolo(p.titolo), esiti(p.contesto.empty() ? p.titolo : p.contesto);
    auto testo = [&](const char* coda) { return m.ev.DiscorsiTraduzione(titolo + coda); };
    auto esito = [&](const char* coda) {
      return p.testi == TestiEsito::Chiavi ? esiti + coda : m.ev.DiscorsiTraduzione(esiti + coda);
    };
    m.ev.FinalCountdown(testo("_T"), testo("_D"), esito("_1"), esito("_2"),
                        p.testi == TestiEsito::Due ? std::string() : esito("_3"), p.sfondo);
  }
  void operator()(const ReazioneEstratta& p) const {
    Segui(p.codice, p.codice);
    m.ev.EffettiRandomScelta(Leggi(m.ev, p.titolo), p.codice, p.sfondo);
  }
  void operator()(const Speciale& p) const {
    if (p.fai) p.fai(m);
  }
  // The branch that holds runs; both are then behind.
  void operator()(const Bivio& p) const {
    // Steps lie flat: the Bivio, its allora steps, then its altrimenti steps. With i = 2, allora =
    // 3 and altrimenti = 1, steps 3 to 5 run if the condition holds, otherwise step 6.
    const Sequenza allora = passi.subspan(i + 1, p.allora);
    const Sequenza altrimenti = passi.subspan(i + 1 + p.allora, p.altrimenti);
    // This is the index of the loop in Esegui, held by reference. In the same example it becomes 6
    // and the loop goes on at 7; without the jump the steps of both branches would run again.
    i += std::size_t(p.allora) + p.altrimenti;
    Esegui(Vale(p.condizione, m) ? allora : altrimenti, m);
  }
};

}  // namespace

int Ammontare(const Eventi& ev, Stat stat, int n) {
  const Statistica& statistica = StatisticaDi(stat);
  const Scala& scala = n < 0 ? statistica.giu : statistica.su;
  // Returns a size without sign: n = -5 with perLivello 2 and a trait at 3 gives 5 + 6 = 11.
  return std::abs(n) + (scala.tratto ? scala.perLivello * (ev.*scala.tratto) : 0);
}

// Null when the trait is not in the table, so callers must check before reading.
const int* Contatore(const Mossa& m, const Condizione& c) {
  const Tratto* tratto = CercaTratto(c.tratto);
  return tratto ? &(m.ev.*tratto->contatore) : nullptr;
}

void Esegui(Sequenza passi, Mossa& mossa) {
  for (std::size_t i = 0; i < passi.size(); ++i)
    std::visit(Esecutore{mossa, passi, i}, static_cast<const Variante&>(passi[i]));
}

void Esegui(Sequenza passi, Eventi& ev) {
  // Each list starts with its own Mossa, and lines still queued at the end are lost with it.
  Mossa mossa{ev};
  Esegui(passi, mossa);
}

}  // namespace risveglio
