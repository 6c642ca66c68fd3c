#include "game/diario_json.h"

#include <algorithm>

#include "core/eventi.h"
#include "engine/json.h"

namespace risveglio {

namespace {

using engine::json::Number;
using engine::json::Quote;

void Membro(std::string& json, std::string_view nome) {
  if (json.back() != '{') json += ',';
  json += Quote(nome);
  json += ':';
}

// What the page shows of an entry, in the game's language now: an event's, a decision's or an
// ending event's title, an answered window's title and the button's text, a trait's name.
void Racconta(std::string& json, const Voce& voce, const Eventi& ev) {
  auto testo = [&](std::string_view nome, const std::string& chiave) {
    Membro(json, nome);
    json += Quote(ev.DiscorsiTraduzione(chiave));
  };
  switch (voce.genere) {
    case Genere::Evento:
    case Genere::Decisione:
    case Genere::Fine:
      testo("title", voce.codice + "_T");
      break;
    case Genere::Risposta:
      testo("title", voce.testi + "_T");
      testo("answer", voce.testi + "_" + std::to_string(voce.scelta));
      break;
    case Genere::Tratto:
      Membro(json, "name");
      json += Quote(ev.Dizionario(voce.codice));
      break;
    default:
      break;
  }
}

}  // namespace

std::string VoceJson(const Voce& voce, const Eventi* testi) {
  std::string json = "{";
  Membro(json, "day");
  json += Number(double(voce.giorno));
  Membro(json, "kind");
  json += Quote(kNomiGeneri[std::size_t(voce.genere)]);
  Membro(json, "code");
  json += Quote(voce.codice);
  switch (voce.genere) {
    case Genere::Risposta:
      Membro(json, "choice");
      json += Number(double(voce.scelta));
      if (!voce.seguito.empty()) {
        Membro(json, "next");
        json += Quote(voce.seguito);
      }
      Membro(json, "window");
      json += Quote(voce.testi);
      break;
    case Genere::Tratto:
      Membro(json, "gained");
      json += voce.scelta ? "true" : "false";
      break;
    default:
      break;
  }
  if (voce.genere == Genere::Decisione && voce.scelta == 1) {
    Membro(json, "refused");
    json += "true";
  }
  if (voce.genere == Genere::Evento || voce.genere == Genere::Risposta ||
      voce.genere == Genere::Decisione || voce.genere == Genere::Video ||
      voce.genere == Genere::Limiti) {
    Membro(json, "effects");
    json += '{';
    for (const Effetto& effetto : voce.effetti) {
      Membro(json, kCampiDiario[effetto.campo].nome);
      // The change of a 32-bit statistic, in the form the statistic itself prints.
      json += Number(float(effetto.variazione));
    }
    json += '}';
  }
  if (testi) Racconta(json, voce, *testi);
  json += '}';
  return json;
}

std::string VociJson(const Diario& diario, std::size_t ultime, const Eventi* testi) {
  const auto& voci = diario.voci();
  std::string json = "[";
  for (std::size_t i = voci.size() - std::min(ultime, voci.size()); i < voci.size(); ++i) {
    if (json.size() > 1) json += ',';
    json += VoceJson(voci[i], testi);
  }
  return json + "]";
}

std::string StoriaJson(const Storia& storia) {
  std::string json = "{\"day\":[";
  for (const Storia::Campione& campione : storia.campioni()) {
    if (json.back() != '[') json += ',';
    json += Number(double(campione.giorno));
  }
  json += ']';
  for (std::size_t serie = 0; serie < kSerieStoria.size(); ++serie) {
    json += ',' + Quote(kSerieStoria[serie]) + ":[";
    for (const Storia::Campione& campione : storia.campioni()) {
      if (json.back() != '[') json += ',';
      json += Number(campione.Valore(serie));
    }
    json += ']';
  }
  return json + "}";
}

std::string DiarioRaccontato(const Diario& diario, const Eventi& ev) {
  long long vecchie = 0;
  for (long long n : diario.riassunto()) vecchie += n;
  std::string json =
      "{\"day\":" + Number(double(ev.GiornoDiGioco)) +
      ",\"over\":" + (ev.GameOver ? "true" : "false") + ",\"older\":" + Number(double(vecchie)) +
      ",\"entries\":" + VociJson(diario, diario.voci().size(), &ev) + ",\"turningPoints\":[";
  for (const Voce& svolta : diario.svolte()) {
    if (json.back() != '[') json += ',';
    json += VoceJson(svolta, &ev);
  }
  json += "],\"achievements\":[";
  for (std::size_t riga = 0; riga < diario.traguardi().size(); ++riga) {
    if (!diario.traguardi()[riga]) continue;
    if (json.back() != '[') json += ',';
    json += Quote(kAchievements[riga].chiave);
  }
  return json + "],\"history\":" + StoriaJson(diario.storia()) + "}";
}

}  // namespace risveglio
