#include "game/diario_json.h"

#include <algorithm>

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

}  // namespace

std::string VoceJson(const Voce& voce) {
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
      break;
    case Genere::Tratto:
      Membro(json, "gained");
      json += voce.scelta ? "true" : "false";
      break;
    default:
      break;
  }
  if (voce.genere == Genere::Evento || voce.genere == Genere::Risposta ||
      voce.genere == Genere::Decisione) {
    Membro(json, "effects");
    json += '{';
    for (const Effetto& effetto : voce.effetti) {
      Membro(json, kCampiDiario[effetto.campo].nome);
      // The change of a 32-bit statistic, in the form the statistic itself prints.
      json += Number(float(effetto.variazione));
    }
    json += '}';
  }
  json += '}';
  return json;
}

std::string VociJson(const Diario& diario, std::size_t ultime) {
  const auto& voci = diario.voci();
  std::string json = "[";
  for (std::size_t i = voci.size() - std::min(ultime, voci.size()); i < voci.size(); ++i) {
    if (json.size() > 1) json += ',';
    json += VoceJson(voci[i]);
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

}  // namespace risveglio
