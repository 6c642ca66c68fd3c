// Writes the page's contract with the core (web/src/generated/contract.ts): the name of every
// object, control and slider of both scenes as the core builds them, so that the page's
// compiler refuses a name the core does not have. The builds run it, natively and in Node.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "core/eventi.h"
#include "engine/animator.h"
#include "engine/media.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "game/partita_locale.h"

namespace {

// The page places a copy as its original (stage.ts, placeName).
std::string Placed(std::string name) {
  if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
  return name;
}

// A union of string literals, one a line.
std::string Union(const char* type, const std::set<std::string>& names) {
  std::string out = std::string("export type ") + type + " =\n";
  for (const std::string& name : names) out += "  | '" + name + "'\n";
  return out + "  ;\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.ts\n", argv[0]);
    return 2;
  }
  risveglio::PartitaLocale partita;
  std::set<std::string> objects, controls, sliders;
  for (int index : {0, 1}) {
    partita.Load(index);
    engine::Scene& scene = *partita.scene();
    // A pop-up's copy makes objects of its own: one copy names them.
    const risveglio::Eventi* eventi = risveglio::Eventi::instance;
    if (eventi && eventi->informazioni)
      if (engine::TemplateNode* pop_up = scene.FindTemplate(*eventi->informazioni))
        scene.Instantiate(*pop_up);
    for (int id = 0; id < scene.idCount(); ++id) {
      if (const engine::Node* node = scene.NodeById(id)) objects.insert(Placed(node->name()));
      if (const engine::MaterialNode* material = scene.MaterialById(id))
        objects.insert(material->name());
    }
    for (const std::string& name : scene.ControlNames()) controls.insert(name);
    for (const std::string& name : scene.SliderNames()) sliders.insert(name);
  }
  const std::string text =
      "// Written by the build (web/contract/write_contract.cpp) from the game's core.\n" +
      Union("NodeName", objects) + Union("ControlName", controls) + Union("SliderName", sliders);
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
