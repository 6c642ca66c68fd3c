#include "game/diario_json.h"

#include <algorithm>
#include <vector>

#include "core/eventi.h"

namespace risveglio {

namespace {

using engine::json::Writer;

// What the page shows of an entry, in the game's language now: an event's, a decision's or an
// ending event's title, an answered window's title and the button's text, a trait's name.
void Racconta(Writer& json, const Voce& voce, const Eventi& ev) {
  switch (voce.genere) {
    case Genere::Evento:
    case Genere::Decisione:
    case Genere::Fine:
      json.Member("title", ev.DiscorsiTraduzione(voce.codice + "_T"));
      break;
    case Genere::Risposta:
      json.Member("title", ev.DiscorsiTraduzione(voce.testi + "_T"));
      json.Member("answer", ev.DiscorsiTraduzione(voce.testi + "_" + std::to_string(voce.scelta)));
      break;
    case Genere::Tratto:
      json.Member("name", ev.Dizionario(voce.codice));
      break;
    default:
      break;
  }
}

void Voci(Writer& json, const Diario& diario, std::size_t ultime, const Eventi* testi) {
  const auto& voci = diario.voci();
  json.Array();
  for (std::size_t i = voci.size() - std::min(ultime, voci.size()); i < voci.size(); ++i)
    ScriviVoce(json, voci[i], testi);
  json.End();
}

void ScriviStoria(Writer& json, const Storia& storia) {
  json.Object().Key("day").Array();
  for (const Storia::Campione& campione : storia.campioni()) json.Value(double(campione.giorno));
  json.End();
  for (std::size_t serie = 0; serie < kSerieStoria.size(); ++serie) {
    json.Key(kSerieStoria[serie]).Array();
    for (const Storia::Campione& campione : storia.campioni()) json.Value(campione.Valore(serie));
    json.End();
  }
  json.End();
}

template <class Scrivi>
std::string Testo(Scrivi scrivi) {
  std::string out;
  Writer json(out);
  scrivi(json);
  return out;
}

}  // namespace

void ScriviVoce(Writer& json, const Voce& voce, const Eventi* testi) {
  json.Object();
  json.Member("day", double(voce.giorno));
  json.Member("kind", kNomiGeneri[std::size_t(voce.genere)]);
  json.Member("code", voce.codice);
  switch (voce.genere) {
    case Genere::Risposta:
      json.Member("choice", double(voce.scelta));
      if (!voce.seguito.empty()) json.Member("next", voce.seguito);
      json.Member("window", voce.testi);
      break;
    case Genere::Tratto:
      json.Member("gained", voce.scelta != 0);
      break;
    default:
      break;
  }
  if (voce.genere == Genere::Decisione && voce.scelta == 1) json.Member("refused", true);
  if (voce.genere == Genere::Evento || voce.genere == Genere::Risposta ||
      voce.genere == Genere::Decisione || voce.genere == Genere::Video ||
      voce.genere == Genere::Limiti) {
    json.Key("effects").Object();
    // The change of a 32-bit statistic, in the form the statistic itself prints.
    for (const Effetto& effetto : voce.effetti)
      json.Member(kCampiDiario[effetto.campo].nome, float(effetto.variazione));
    json.End();
  }
  if (testi) Racconta(json, voce, *testi);
  json.End();
}

void MembriDelDiario(Writer& json, const Diario& diario, const Eventi& ev) {
  long long vecchie = 0;
  for (long long n : diario.riassunto()) vecchie += n;
  json.Member("day", double(ev.GiornoDiGioco)).Member("over", ev.GameOver);
  json.Member("older", double(vecchie)).Key("entries");
  Voci(json, diario, diario.voci().size(), &ev);
  json.Key("turningPoints").Array();
  // In the order the game met them: the journal keeps them heaviest first. Each goes in after
  // those of its day and before, so a day's keep the journal's order; an insertion, as there are
  // few, and smaller on the page than a merge sort.
  std::vector<const Voce*> svolte;
  for (const Voce& svolta : diario.svolte())
    svolte.insert(std::upper_bound(svolte.begin(), svolte.end(), svolta.giorno,
                                   [](int giorno, const Voce* v) { return giorno < v->giorno; }),
                  &svolta);
  for (const Voce* svolta : svolte) ScriviVoce(json, *svolta, &ev);
  json.End().Key("achievements").Array();
  for (std::size_t riga = 0; riga < diario.traguardi().size(); ++riga)
    if (diario.traguardi()[riga]) json.Value(kAchievements[riga].chiave);
  json.End().Key("history");
  ScriviStoria(json, diario.storia());
}

std::string VoceJson(const Voce& voce, const Eventi* testi) {
  return Testo([&](Writer& json) { ScriviVoce(json, voce, testi); });
}

std::string VociJson(const Diario& diario, std::size_t ultime, const Eventi* testi) {
  return Testo([&](Writer& json) { Voci(json, diario, ultime, testi); });
}

std::string StoriaJson(const Storia& storia) {
  return Testo([&](Writer& json) { ScriviStoria(json, storia); });
}

std::string DiarioRaccontato(const Diario& diario, const Eventi& ev) {
  return Testo([&](Writer& json) {
    json.Object();
    MembriDelDiario(json, diario, ev);
    json.End();
  });
}

}  // namespace risveglio
