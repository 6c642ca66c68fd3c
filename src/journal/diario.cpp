#include "journal/diario.h"

#include <algorithm>
#include <cmath>

#include "core/eventi.h"

namespace risveglio {

namespace {

bool Visibile(const platform::Image* finestra) {
  return finestra && finestra->active();
}

// The clock runs again: not paused, and no window is left to answer. What happens before that
// and is not the press's (a video watched while paused) closes the press itself.
bool OrologioInCorsa(const Eventi& ev) {
  return !ev.Pausa && !Visibile(ev.Evento) && !Visibile(ev.EventoSingolo);
}

// What may be a turning point of the game: what the player answered or decided, and what an
// event drew by itself.
bool Svolta(const Voce& voce) {
  return voce.genere == Genere::Evento || voce.genere == Genere::Risposta ||
         (voce.genere == Genere::Decisione && voce.scelta == 0);
}

bool Stessa(const Voce& a, const Voce& b) {
  return a.genere == b.genere && a.giorno == b.giorno && a.codice == b.codice &&
         a.scelta == b.scelta && a.testi == b.testi;
}

}  // namespace

// Sums the size of each change times its row's weight, so gains and losses do not cancel out.
// Followers +100 and denaro -50 give 100 * 0.01 + 50 * 0.001 = 1.05; rows of weight 0 add nothing.
double Peso(const Voce& voce) {
  double peso = 0;
  for (const Effetto& effetto : voce.effetti)
    peso += std::fabs(effetto.variazione) * kCampiDiario[effetto.campo].peso;
  return peso;
}

void Diario::Aperto(const Eventi& ev, std::string_view codice) {
  Nuova(Genere::Evento, ev.GiornoDiGioco, codice);
  aperti_eventi_.push_back({numero_ - 1, Fotografa(ev)});
  in_attesa_ = true;
}

void Diario::Risposta(const Eventi& ev, int scelta) {
  // What an event did by itself (a drawn outcome) ends where the player answers it.
  Misura(ev, true);
  Voce& voce = Nuova(Genere::Risposta, ev.GiornoDiGioco, ev.EventoAttivo, scelta);
  // A window's texts are read under its context, but a follow-up's under a key of its own.
  voce.testi = ev.EventoAttivo == seguito_ ? testi_seguito_ : ev.EventoAttivo;
  // This snapshot comes after the events were closed above, so it is the starting point for the
  // answer alone. Earlier answers and decisions that are still open stay open and will count the
  // same later changes too.
  aperte_.push_back({numero_ - 1, Fotografa(ev)});
  in_attesa_ = true;
}

void Diario::Seguito(std::string_view contesto, std::string_view testi) {
  seguito_ = contesto;
  testi_seguito_ = testi;
  // Looks from the newest open entry back to the newest open answer and stops there, whether or
  // not it writes. A follow-up already noted is kept, and an answer is not made its own follow-up.
  for (auto it = aperte_.rbegin(); it != aperte_.rend(); ++it) {
    Voce* voce = Cerca(it->numero);
    if (voce == nullptr || voce->genere != Genere::Risposta) continue;
    if (voce->seguito.empty() && voce->codice != contesto) {
      voce->seguito = contesto;
      cambiato_ = true;
    }
    return;
  }
}

void Diario::Decisione(const Eventi& ev, std::string_view codice) {
  Nuova(Genere::Decisione, ev.GiornoDiGioco, codice);
  aperte_.push_back({numero_ - 1, Fotografa(ev)});
  in_attesa_ = true;
}

void Diario::Rifiutata(const Eventi&) {
  if (voci_.empty() || voci_.back().genere != Genere::Decisione) return;
  voci_.back().scelta = 1;
  cambiato_ = true;
  // A refused decision changed nothing of its own: its measure ends here.
  std::erase_if(aperte_, [this](const Aperta& aperta) { return aperta.numero == numero_ - 1; });
  in_attesa_ = Aperte();
}

void Diario::Video(const Eventi& ev, std::string_view valuta) {
  // A video is watched with no window open: what was under way is over.
  Misura(ev, false);
  Nuova(Genere::Video, ev.GiornoDiGioco, valuta);
  aperte_.push_back({numero_ - 1, Fotografa(ev)});
  in_attesa_ = true;
  video_ = true;
}

void Diario::PrimaDeiLimiti(const Eventi& ev) {
  prima_dei_limiti_ = Fotografa(ev);
}

void Diario::DopoILimiti(const Eventi& ev) {
  const Istantanea dopo = Fotografa(ev);
  if (dopo == prima_dei_limiti_) return;
  // What the bounds brought back is theirs: the presses under way measure from after them.
  const auto dopoILimiti = [&](Aperta& aperta) {
    for (std::size_t i = 0; i < kNumeroCampi; ++i)
      aperta.prima[i] += dopo[i] - prima_dei_limiti_[i];
  };
  std::for_each(aperte_.begin(), aperte_.end(), dopoILimiti);
  std::for_each(aperti_eventi_.begin(), aperti_eventi_.end(), dopoILimiti);
  Voce& voce = Nuova(Genere::Limiti, ev.GiornoDiGioco, "LimiteInt");
  Chiudi(voce, prima_dei_limiti_, dopo);
}

void Diario::Tratto(const Eventi& ev, std::string_view codice, bool preso) {
  Nuova(Genere::Tratto, ev.GiornoDiGioco, codice, preso ? 1 : 0);
}

void Diario::Ambizione(const Eventi& ev, std::string_view codice) {
  Nuova(Genere::Ambizione, ev.GiornoDiGioco, codice);
}

void Diario::Traguardo(std::size_t riga) {
  // Some achievements are reported on every frame, or again after a continue: once a game.
  if (riga >= traguardi_.size() || traguardi_[riga]) return;
  traguardi_[riga] = true;
  const Eventi* ev = Eventi::instance;
  // The row is stored as the button number too, because the saved form leaves out the code and
  // finds it again from the row.
  Nuova(Genere::Traguardo, ev ? ev->GiornoDiGioco : 0, kAchievements[riga].chiave, int(riga));
}

void Diario::Giorno(const Eventi& ev) {
  storia_.Aggiungi(ev.GiornoDiGioco, ev);
}

void Diario::Fine(const Eventi& ev) {
  if (!voci_.empty() && voci_.back().genere == Genere::Fine) return;
  Nuova(Genere::Fine, ev.GiornoDiGioco,
        ev.Toxic >= Eventi::kToxicMassima ? std::string_view("Toxic")
                                          : std::string_view(ev.EventoAttivo));
}

void Diario::Assesta(const Eventi& ev) {
  if (!Aperte()) {
    in_attesa_ = false;
    return;
  }
  // A video's reward is paid between two frames: the next one measures it, paused or not.
  if (ev.GameOver || OrologioInCorsa(ev) || video_) Misura(ev, false);
  video_ = false;
}

Voce& Diario::Nuova(Genere genere, int giorno, std::string_view codice, int scelta) {
  if (voci_.size() == kVoci) {
    ++riassunto_[std::size_t(voci_.front().genere)];
    voci_.pop_front();
    // Cached lines begin with the oldest entry, so if there are any, the first one belongs to the
    // entry just removed and has to go with it.
    if (scritte_ > 0) {
      righe_.erase(0, lunghezze_.front());
      lunghezze_.pop_front();
      --scritte_;
    }
  }
  Voce& voce = voci_.emplace_back();
  voce.genere = genere;
  voce.giorno = giorno;
  voce.codice = codice;
  voce.scelta = scelta;
  ++numero_;
  cambiato_ = true;
  return voce;
}

// Closes the presses under way (only the events' own, with `soloEventi`) with the state now.
// Presses whose entries are no longer kept are let go unmeasured. The presses are closed
// oldest first.
void Diario::Misura(const Eventi& ev, bool soloEventi) {
  if (!Aperte()) return;
  const long long primo = numero_ - static_cast<long long>(voci_.size());
  while (!aperte_.empty() && aperte_.front().numero < primo) aperte_.pop_front();
  const Istantanea dopo = Fotografa(ev);
  auto chiudi = [&](const Aperta& aperta) {
    if (Voce* voce = Cerca(aperta.numero)) Chiudi(*voce, aperta.prima, dopo);
  };
  auto evento = aperti_eventi_.begin();
  if (!soloEventi) {
    for (const Aperta& aperta : aperte_) {
      for (; evento != aperti_eventi_.end() && evento->numero < aperta.numero; ++evento)
        chiudi(*evento);
      chiudi(aperta);
    }
    aperte_.clear();
  }
  for (; evento != aperti_eventi_.end(); ++evento) chiudi(*evento);
  aperti_eventi_.clear();
  in_attesa_ = Aperte();
}

void Diario::Chiudi(Voce& voce, const Istantanea& prima, const Istantanea& dopo) {
  cambiato_ = true;
  voce.effetti.clear();
  for (std::size_t i = 0; i < kNumeroCampi; ++i)
    if (dopo[i] != prima[i]) voce.effetti.push_back({std::uint8_t(i), dopo[i] - prima[i]});
  // Must follow the loop above, since the weight is worked out from the effects.
  ConsideraSvolta(voce);
}

bool Diario::InCorso(long long numero) const {
  const auto prima = [](const Aperta& aperta, long long n) { return aperta.numero < n; };
  const auto in = [&](const auto& aperte) {
    const auto at = std::lower_bound(aperte.begin(), aperte.end(), numero, prima);
    return at != aperte.end() && at->numero == numero;
  };
  return in(aperti_eventi_) || in(aperte_);
}

Voce* Diario::Cerca(long long numero) {
  // The queue holds consecutive numbers ending at numero_ - 1. With numero_ 305 and 300 entries,
  // number 5 is at index 0, while 4 and 305 give null.
  const long long primo = numero_ - static_cast<long long>(voci_.size());
  if (numero < primo || numero >= numero_) return nullptr;
  return &voci_[std::size_t(numero - primo)];
}

void Diario::ConsideraSvolta(const Voce& voce) {
  const double peso = Peso(voce);
  if (!Svolta(voce) || peso <= 0) return;
  // Each once: a press measured again replaces its earlier measure.
  std::erase_if(svolte_, [&voce](const Voce& altra) { return Stessa(altra, voce); });
  const auto dove = std::find_if(svolte_.begin(), svolte_.end(),
                                 [peso](const Voce& altra) { return Peso(altra) < peso; });
  if (dove == svolte_.end() && svolte_.size() == kSvolte) return;
  svolte_.insert(dove, voce);
  if (svolte_.size() > kSvolte) svolte_.pop_back();
  svolte_scritte_ = false;
}

void Diario::Svuota() {
  voci_.clear();
  numero_ = 0;
  riassunto_ = {};
  svolte_.clear();
  traguardi_.reset();
  aperti_eventi_.clear();
  aperte_.clear();
  in_attesa_ = false;
  video_ = false;
  storia_.Svuota();
  righe_.clear();
  lunghezze_.clear();
  scritte_ = 0;
  svolte_scritte_ = false;
  cambiato_ = true;
}

}  // namespace risveglio
