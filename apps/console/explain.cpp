/*
 * Turns an event code into one line of JSON that tells its window, its choices or outcomes in
 * words, the follow-ups they open and the texts they use. The work runs on a queue: putting a step
 * into words may add the window it opens, so Json keeps taking entries until none are left. Each
 * code enters the queue once, which ends the walk even when events lead back to each other. Texts
 * come last, when all prefixes are known. The queue is consumed on the way, so an explanation
 * object gives its JSON only once.
 */
#include "apps/console/explain.h"

#include <deque>
#include <set>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/estrazione.h"
#include "core/statistiche.h"
#include "engine/json.h"
#include "events/catalogo.h"
#include "events/risoluzione.h"
#include "journal/campi_diario.h"
#include "text/tabelle.h"

namespace risveglio::console {

namespace {

using engine::json::Quote;

// A statistic by its console name.
std::string_view NameOf(Stat stat) {
  // There is no direct table from statistic to name. The statistic leads to its member of Eventi,
  // and the journal field bound to that same member supplies the name. Fields of other types are
  // skipped by get_if, and a statistic without a match is shown as a question mark.
  for (const Statistica& s : kStatistiche) {
    if (s.stat != stat) continue;
    for (const CampoDiario& campo : kCampiDiario) {
      const auto* member = std::get_if<float Eventi::*>(&campo.campo);
      if (member && *member == s.campo) return campo.nome;
    }
  }
  return "?";
}

std::string Signed(int n) {
  // A negative number brings its own sign; zero is written +0.
  return (n < 0 ? "" : "+") + std::to_string(n);
}

std::string Number(float value) {
  return engine::json::Number(value);
}

std::string_view Colour(TipoPopup tipo) {
  switch (tipo) {
    case TipoPopup::Rosso:
      return "red";
    case TipoPopup::Giallo:
      return "yellow";
    case TipoPopup::Verde:
      return "green";
  }
  return "of kind ?";
}

std::string Test(const Condizione& c) {
  const auto stat = [&c] { return std::string(NameOf(c.stat)); };
  // A condition holds a function pointer, not a kind, so it is recognised by comparing that
  // pointer with the one in a sample built by each factory. The 0 in the samples is irrelevant, as
  // the real threshold is read from the condition. This needs every factory to use one function of
  // its own whatever its arguments. A null pointer stands for a condition that always holds.
  if (c.prova == nullptr) return "always";
  if (c.prova == TiroAlPiu(0).prova) return "the roll <= " + Number(c.soglia);
  if (c.prova == Almeno(c.stat, 0).prova) return stat() + " >= " + Number(c.soglia);
  if (c.prova == Sotto(c.stat, 0).prova) return stat() + " < " + Number(c.soglia);
  if (c.prova == Oltre(c.stat, 0).prova) return stat() + " > " + Number(c.soglia);
  if (c.prova == AlPiu(c.stat, 0).prova) return stat() + " <= " + Number(c.soglia);
  if (c.prova == PrimoGuadagno({}).prova) return std::string(c.tratto) + " gained the first time";
  if (c.prova == SenzaTratto({}).prova) return std::string(c.tratto) + " == 0";
  // A test that comes from none of these factories cannot be put into words from its data.
  return "a test of its own";
}

// A window a step opens, to be explained after the code that opens it.
struct Seguente {
  std::string codice;  // the follow-up's context, or the drawn reaction's code
  std::string finestra;
  std::string testi;  // the prefix of its texts' keys
  std::string da;     // what opens it
};

class Spiegazione {
 public:
  // The code asked for is the first entry of the queue; its empty text prefix makes Accoda fall
  // back on the code itself.
  explicit Spiegazione(std::string_view codice) { Accoda({std::string(codice), {}, {}, {}}); }

  std::string Json() {
    std::string out = "{";
    // Copied, because pop_front destroys the element.
    const Seguente primo = coda_.front();
    coda_.pop_front();
    // Null for a code that only the tables of choices or outcomes know; the answer then has no
    // window, picture or draws.
    const VoceCatalogo* voce = CercaNelCatalogo(primo.codice);
    out += "\"code\":" + Quote(primo.codice);
    if (voce) {
      out += ",\"window\":" + Quote(Finestra(*voce)) + ",\"picture\":" + Quote(voce->sfondo);
      if (voce->apertura) out += ",\"opening\":\"a step of its own before the window shows\"";
      out += ",\"draws\":[";
      bool primaRiga = true;
      for (const Apertura& a : Aperture(primo.codice)) {
        if (!primaRiga) out += ',';
        primaRiga = false;
        out += "{\"roll\":" + std::to_string(a.tiro);
        if (!a.quando.empty()) out += ",\"when\":" + Quote(a.quando);
        out += '}';
      }
      out += ']';
    }
    // This has to run before the loop below, since it is what fills the queue with the first
    // follow-ups.
    out += Passi(primo.codice);
    out += ",\"follow-ups\":[";
    // The queue is tested again on each turn because Passi, called in the body, may append to it.
    // Follow-ups of follow-ups thus land in the same flat list, after those already waiting.
    for (bool prima = true; !coda_.empty(); prima = false) {
      const Seguente seguente = coda_.front();
      coda_.pop_front();
      if (!prima) out += ',';
      out += "{\"code\":" + Quote(seguente.codice) + ",\"from\":" + Quote(seguente.da) +
             ",\"window\":" + Quote(seguente.finestra) + Passi(seguente.codice) + '}';
    }
    out += "],\"texts\":{";
    bool prima = true;
    for (const std::string& prefisso : testi_) {
      for (text::Tabella tabella :
           {text::Tabella::DiscorsiTraduzione, text::Tabella::ScelteTraduzione}) {
        for (const text::Voce& v : text::Voci(tabella)) {
          // Prefixes can overlap: with A_ and A_B_, the key A_B_1 matches both and is written only
          // the first time. The prefix is tested first, so a key that does not match is not marked
          // as written. A key present in both tables shows its first entry.
          if (!v.chiave.starts_with(prefisso) || !chiavi_.insert(v.chiave).second) continue;
          if (!prima) out += ',';
          prima = false;
          out += Quote(v.chiave) + ":{\"ITA\":" + Quote(v.ita) + ",\"ENG\":" + Quote(v.eng) + '}';
        }
      }
    }
    return out + "}}";
  }

  // Looks at the front of the queue, so it must be called before Json empties it. One of the three
  // tables is enough.
  bool Conosciuto() const {
    const std::string& codice = coda_.front().codice;
    return CercaNelCatalogo(codice) || CercaScelte(codice) || CercaEsiti(codice);
  }

 private:
  static std::string Finestra(const VoceCatalogo& voce) {
    // Inside the class the name Finestra means this method, so the enumeration has to be
    // qualified.
    switch (voce.finestra) {
      case risveglio::Finestra::TreScelte:
        return "three choices";
      case risveglio::Finestra::Casuale:
        return "drawn outcome, bounds " + std::to_string(voce.p1) + " and " +
               std::to_string(voce.p2);
      case risveglio::Finestra::ContoAllaRovescia:
        return "countdown, reckoned by its own rule";
    }
    return "?";
  }

  void Accoda(Seguente seguente) {
    // Without this, two events that open each other would keep the loop in Json running for ever.
    // A code reached by several ways keeps the origin that was met first.
    if (!visti_.insert(seguente.codice).second) return;
    // The underscore keeps a code from claiming the texts of a longer one: E1_ does not match
    // E10_1, though E1 would.
    testi_.push_back((seguente.testi.empty() ? seguente.codice : seguente.testi) + "_");
    coda_.push_back(std::move(seguente));
  }

  // The choices or the outcomes of a code, as members of its object.
  std::string Passi(const std::string& codice) {
    // The result starts with a comma, as it is always appended after an existing member. A code
    // found in both tables gets both lists, and one found in neither gets an empty string.
    std::string out;
    if (const RigaScelte* riga = CercaScelte(codice)) {
      out += ",\"choices\":[";
      const Sequenza scelte[] = {riga->scelta1, riga->scelta2, riga->scelta3};
      for (int i = 0; i < 3; ++i) {
        if (i) out += ',';
        out += Elenco(scelte[i], codice + " choice " + std::to_string(i + 1));
      }
      out += ']';
    }
    if (const RigaEsiti* riga = CercaEsiti(codice)) {
      out += ",\"outcomes\":[";
      // Outcomes store only their upper bound, inclusive, so each range starts one past the last.
      // Bounds of 30 and 100 read as 1-30 and 31-100.
      int da = 1;
      for (std::size_t k = 0; k < riga->esiti.size(); ++k) {
        const Esito& esito = riga->esiti[k];
        if (k) out += ',';
        const std::string nome = codice + " outcome " + std::to_string(k + 1);
        out += "{\"rolls\":\"" + std::to_string(da) + "-" + std::to_string(esito.fino) +
               "\",\"steps\":" + Elenco(esito.passi, nome) +
               ",\"reactions\":" + (esito.reazioni ? "true" : "false") + '}';
        da = esito.fino + 1;
      }
      out += ']';
    }
    return out;
  }

  // The steps of a list, one string each, as a JSON array.
  std::string Elenco(Sequenza passi, const std::string& da) {
    std::string out = "[";
    // The loop has no increment because Passo moves the index, by more than one when it meets a
    // Bivio.
    for (std::size_t i = 0; i < passi.size();) {
      if (out.size() > 1) out += ',';
      out += Quote(Passo(passi, i, da));
    }
    return out + ']';
  }

  // The steps of a list in words, joined.
  std::string Parole(Sequenza passi, const std::string& da) {
    std::string out;
    for (std::size_t i = 0; i < passi.size();) {
      if (!out.empty()) out += "; ";
      out += Passo(passi, i, da);
    }
    // A branch without steps still needs a word between its brackets.
    return out.empty() ? "nothing" : out;
  }

  // The step at `i` in words; `i` moves past it (a Bivio past its branches).
  std::string Passo(Sequenza passi, std::size_t& i, const std::string& da) {
    const risveglio::Passo& passo = passi[i++];
    if (const Bivio* bivio = std::get_if<Bivio>(&passo)) {
      // The list is flat: a Bivio is followed by the steps of its first branch, then by those of
      // the second. With a Bivio at 2 and branches of 2 and 1 steps, the index is already 3, the
      // branches are 3 to 4 and 5, and reading goes on at 6. Both spans must be taken before the
      // index moves.
      const Sequenza allora = passi.subspan(i, bivio->allora),
                     altrimenti = passi.subspan(i + bivio->allora, bivio->altrimenti);
      i += bivio->allora + bivio->altrimenti;
      std::string out = "if " + Test(bivio->condizione) + ": (" + Parole(allora, da) + ")";
      if (!altrimenti.empty()) out += ", otherwise: (" + Parole(altrimenti, da) + ")";
      return out;
    }
    return std::visit([&](const auto& p) { return InParole(p, da); }, passo);
  }

  std::string InParole(const Cambia& p, const std::string&) {
    return std::string(NameOf(p.stat)) + " " + Signed(p.n);
  }
  std::string InParole(const CambiaNudo& p, const std::string&) {
    return std::string(NameOf(p.stat)) + " " + Signed(p.n) + ", the traits aside";
  }
  std::string InParole(const CambiaDalCursore& p, const std::string&) {
    return std::string(NameOf(p.stat)) + " " + Signed(p.n) + ", its slider from what it shows";
  }
  std::string InParole(const CambiaDelTiro& p, const std::string&) {
    return std::string(NameOf(p.stat)) + (p.segno < 0 ? " - the roll" : " + the roll");
  }
  std::string InParole(const Imposta& p, const std::string&) {
    return std::string(NameOf(p.stat)) + " = " + Number(p.valore);
  }
  std::string InParole(const Pianeta& p, const std::string&) {
    return "aria, acqua and terra " + Signed(p.n) + " each";
  }
  std::string InParole(const Riga& p, const std::string&) {
    return "line " + std::string(p.frase) + std::string(p.coda);
  }
  std::string InParole(const RigaTesto& p, const std::string&) {
    return "line \"" + std::string(p.testo) + "\"";
  }
  std::string InParole(const Popup& p, const std::string&) {
    std::string out = "a " + std::string(Colour(p.tipo)) + " pop-up of the lines";
    if (!p.ordine.empty()) out += " " + std::string(p.ordine);
    return out;
  }
  std::string InParole(const PopupFrase& p, const std::string&) {
    return "a " + std::string(Colour(p.tipo)) + " pop-up of " + std::string(p.frase);
  }
  std::string InParole(const Tiro& p, const std::string&) {
    return "roll " + std::to_string(p.da) + " to " + std::to_string(p.a);
  }
  std::string InParole(const GuadagnaTratto& p, const std::string&) {
    std::string out = "gain " + std::string(p.tratto);
    if (!p.achievement.empty()) out += " (achievement " + std::string(p.achievement) + ")";
    return out;
  }
  std::string InParole(const PerdiTratto& p, const std::string&) {
    return "lose " + std::string(p.tratto);
  }
  std::string InParole(const Segnala& p, const std::string&) {
    return "achievement " + std::string(p.achievement);
  }
  std::string InParole(const Seguito& p, const std::string& da) {
    // Describing the step also queues the window it opens, so this overload and the three others
    // that call Accoda have a side effect.
    Accoda({std::string(p.contesto), "three choices", std::string(p.base), da});
    return "follow-up " + std::string(p.contesto);
  }
  std::string InParole(const SeguitoCasuale& p, const std::string& da) {
    Accoda({std::string(p.contesto),
            "drawn outcome, bounds " + std::to_string(p.p1) + " and " + std::to_string(p.p2),
            std::string(p.base), da});
    return "drawn follow-up " + std::string(p.contesto);
  }
  std::string InParole(const ContoAllaRovescia& p, const std::string& da) {
    // A countdown without a context goes by its title, while its texts are looked up by the title
    // in either case.
    const std::string codice(p.contesto.empty() ? p.titolo : p.contesto);
    Accoda({codice, "countdown, reckoned by its own rule", std::string(p.titolo), da});
    return "countdown " + codice;
  }
  std::string InParole(const ReazioneEstratta& p, const std::string& da) {
    Accoda({std::string(p.codice), "one drawn reaction", std::string(p.codice), da});
    return "drawn reaction " + std::string(p.codice);
  }
  std::string InParole(const Speciale& p, const std::string&) {
    return "a step of its own: " + std::string(p.nome);
  }
  // Passo deals with a Bivio before the visit; this overload exists because std::visit must accept
  // every alternative.
  std::string InParole(const Bivio&, const std::string&) { return {}; }

  std::deque<Seguente> coda_;
  // Every code ever queued, including those already explained, which is why it is kept apart from
  // the queue.
  std::set<std::string> visti_;
  std::vector<std::string> testi_;
  std::set<std::string_view> chiavi_;
};

}  // namespace

std::string Explain(std::string_view code) {
  // Blanks are refused anywhere, so a second word or a trailing blank gives this error.
  if (code.empty() || code.find(' ') != std::string_view::npos)
    return "error: explain takes one event code";
  Spiegazione spiegazione(code);
  if (!spiegazione.Conosciuto())
    return "error: no event, choices or outcomes of " + std::string(code);
  return spiegazione.Json();
}

}  // namespace risveglio::console
