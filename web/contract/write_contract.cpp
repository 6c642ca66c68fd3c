// Writes the page's contract with the core (web/src/generated/contract.ts): the name of every
// object, control and slider of both scenes as the core builds them, the captions of each
// panel, the decisions' codes, the trait badges, the statistics' ranges, the portrait's layers,
// the journal's series with their ranges, what the ambitions' traits ask, the pop-ups' kinds and
// the records of a frame, so that the page's compiler refuses a name the core does not have. Only
// what the page reads: the values enter its first visit. The builds run it, natively and in Node.
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/eventi.h"
#include "core/statistiche.h"
#include "core/tabella_tratti.h"
#include "core/tipo_popup.h"
#include "engine/animator.h"
#include "engine/json.h"
#include "engine/media.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "events/decisioni.h"
#include "game/partita_locale.h"
#include "journal/campi_diario.h"
#include "records.h"

namespace {

// The page places a copy as its original (stage.ts, placeName).
std::string Placed(std::string name) {
  if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
  return name;
}

constexpr std::string_view kCaptions = "LinguaInterfaccia.";
constexpr std::string_view kPortrait = "Stilista";

// A union of string literals, one a line.
std::string Union(const char* type, const std::set<std::string>& names) {
  std::string out = std::string("export type ") + type + " =\n";
  for (const std::string& name : names) out += "  | '" + name + "'\n";
  return out + "  ;\n";
}

// The captions of each panel, by the panel's name.
std::string Captions(const std::map<std::string, std::set<std::string>>& panels) {
  std::string out = "export interface CaptionsOn {\n";
  for (const auto& [panel, captions] : panels) {
    out += "  '" + panel + "':";
    const char* bar = " ";
    for (const std::string& caption : captions) {
      out += bar + ("'" + caption + "'");
      bar = " | ";
    }
    out += ";\n";
  }
  return out + "}\n";
}

// The range the rules keep each statistic of the panel within, by its slider's name.
std::string Ranges() {
  std::string out = "export const RANGES = {\n";
  for (const risveglio::Statistica& statistica : risveglio::kStatistiche) {
    if (statistica.slider == nullptr || !statistica.massimo) continue;
    out += "  '" + std::string(statistica.nomeSlider) + "': [0, " +
           engine::json::Number(*statistica.massimo) + "],\n";
  }
  return out + "} as const;\nexport type StatisticSlider = keyof typeof RANGES;\n";
}

// The series of the journal's history, in the order the game samples them, each with the range
// the rules keep it within (null: none).
std::string History() {
  std::string out = "export const HISTORY = {\n";
  for (std::size_t serie = 0; serie < risveglio::kSerieStoria.size(); ++serie) {
    const float risveglio::Eventi::*campo = risveglio::kCampiStoria[serie];
    std::optional<float> massimo;
    if (campo == &risveglio::Eventi::Toxic) massimo = risveglio::Eventi::kToxicMassima;
    for (const risveglio::Statistica& statistica : risveglio::kStatistiche)
      if (statistica.campo == campo) massimo = statistica.massimo;
    out += "  " + std::string(risveglio::kSerieStoria[serie]) + ": ";
    out += massimo ? "[0, " + engine::json::Number(*massimo) + "]" : std::string("null");
    out += ",\n";
  }
  return out + "} as const;\nexport type HistorySeries = keyof typeof HISTORY;\n";
}

std::string PopupKinds() {
  std::string out = "export const POPUP_KINDS = {";
  const char* comma = " ";
  for (const auto& [nome, tipo] : risveglio::kTipiPopup) {
    out += comma + std::string(nome) + ": " + std::to_string(int(tipo));
    comma = ", ";
  }
  return out + " } as const;\nexport type PopupKind = keyof typeof POPUP_KINDS;\n";
}

// The type of one record of a frame: the host's and the objects' (web/bridge/records.h).
std::string Records() {
  std::set<std::string> kinds(std::begin(web::kKindNames), std::end(web::kKindNames));
  std::string out = Union("Kind", kinds) + "export type ChangeRecord =\n";
  const auto add = [&out](std::span<const web::Record> records) {
    for (const web::Record& record : records) {
      out += std::string("  | [id: number, property: '") + record.name + "'";
      if (*record.values) out += std::string(", ") + record.values;
      out += "]\n";
    }
  };
  add(web::kObjectRecords);
  add(web::kHostRecords);
  return out + "  ;\n";
}

std::string List(const char* name, const std::vector<std::string>& items) {
  std::string out = std::string("export const ") + name + " = [\n";
  for (const std::string& item : items) out += "  '" + item + "',\n";
  return out + "] as const;\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.ts\n", argv[0]);
    return 2;
  }
  risveglio::PartitaLocale partita;
  std::set<std::string> objects, controls, sliders;
  std::map<std::string, std::set<std::string>> captions;
  std::vector<std::string> portrait;
  for (int index : {0, 1}) {
    partita.Load(index);
    engine::Scene& scene = *partita.scene();
    // A pop-up's copy makes objects of its own: one copy names them.
    const risveglio::Eventi* eventi = risveglio::Eventi::instance;
    if (eventi && eventi->informazioni)
      if (engine::TemplateNode* pop_up = scene.FindTemplate(*eventi->informazioni))
        scene.Instantiate(*pop_up);
    for (int id = 0; id < scene.idCount(); ++id) {
      if (const engine::Node* node = scene.NodeById(id)) {
        const std::string name = Placed(node->name());
        objects.insert(name);
        const engine::Node* parent = node->parent();
        const std::string on = parent ? Placed(parent->name()) : "";
        if (name.starts_with(kCaptions)) captions[on].insert(name.substr(kCaptions.size()));
        if (on == kPortrait) portrait.push_back(name.substr(kPortrait.size() + 1));
      }
      if (const engine::MaterialNode* material = scene.MaterialById(id))
        objects.insert(material->name());
    }
    for (const std::string& name : scene.ControlNames()) controls.insert(name);
    for (const std::string& name : scene.SliderNames()) sliders.insert(name);
  }
  std::set<std::string> decisions, badges;
  for (const std::string_view codice : risveglio::CodiciDecisione()) decisions.emplace(codice);
  for (const risveglio::Tratto& tratto : risveglio::kTratti) badges.emplace(tratto.immagine);
  const std::string text =
      "// Written by the build (web/contract/write_contract.cpp) from the game's core.\n" +
      Union("NodeName", objects) + Union("ControlName", controls) + Union("SliderName", sliders) +
      "// The captions (LinguaInterfaccia.*) that lie on each panel.\n" + Captions(captions) +
      "// The codes Eventi.Decisione takes.\n" + Union("DecisionCode", decisions) +
      "// The pictures a trait slot shows.\n" + Union("TraitBadge", badges) +
      "// The portrait's layers (Stilista.*), bottom first.\n" + List("PORTRAIT_LAYERS", portrait) +
      "// Each statistic's slider (GameManager.*) and its range.\n" + Ranges() +
      "// The journal's series and their ranges.\n" + History() +
      "// The followers above which a live makes an influencer, and the political competence\n"
      "// that makes a politician.\n" +
      "export const INFLUENCER_FOLLOWERS = " + engine::json::Number(risveglio::kSeguitoInfluencer) +
      ";\nexport const POLITICIAN_COMPPOL = " +
      engine::json::Number(risveglio::Eventi::kComppolPoliticante) + ";\n" +
      "// The number a pop-up's record gives as its kind, by the kind's name.\n" + PopupKinds() +
      "// One record of a frame: an object's id (-1: the host's), what changed, its new value.\n" +
      Records();
  // Written whole and then moved in place: two builds may write it at once.
  const std::string partial = std::string(argv[1]) + ".part";
  std::ofstream file(partial, std::ios::binary);
  file << text;
  file.close();
  if (!file || std::rename(partial.c_str(), argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
