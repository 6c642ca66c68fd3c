/*
 * Builds the portrait as a group of image nodes and stores each node in the Stilista field it
 * belongs to. Two tables of member pointers drive the work, so a new piece needs a row and a field
 * but no new code in the builder. The group goes on the character panel if that is already in the
 * scene.
 */
#include <string>

#include "character/stilista.h"
#include "game/gioco_pianeta.h"

namespace risveglio {

namespace {

using engine::Node;
using engine::NodeKind;

// The pictures the scene gives before the portrait is composed: a hair value above 25 keeps
// them. The beard and the accessories start hidden.
struct Figura {
  // The field of Stilista that receives the finished node.
  platform::Image* Stilista::*campo;
  const char* nome;
  std::string_view immagine;
  bool attiva;
};

// Of the two heads only "testa" starts shown, so the first portrait does not draw one head over
// the other; the male face and the man's shirt go with it.
constexpr Figura kFigure[] = {
    {&Stilista::faccia, "faccia", Stilista::faccia_maschio, true},
    {&Stilista::maglia, "maglia", Stilista::magliaUomo, true},
    {&Stilista::testa, "testa", "testa", true},
    {&Stilista::testaDonna, "testaDonna", "testaDonna", false},
    {&Stilista::barba, "barba", "barba", false},
};

// An accessory's name serves twice: "beone" makes the node "Stilista.beone" and is also the name
// of its picture, so changing it here changes both.
constexpr std::pair<platform::Object * Stilista::*, const char*> kAccessori[] = {
    {&Stilista::oratore, "oratore"},
    {&Stilista::amico, "amico"},
    {&Stilista::beone, "beone"},
    {&Stilista::corrotto, "corrotto"},
    {&Stilista::vandalo, "vandalo"},
    {&Stilista::influencer, "influencer"},
    {&Stilista::marchiato, "marchiato"},
    {&Stilista::Meme, "Meme"},
    {&Stilista::politicante, "politicante"},
    {&Stilista::sopravvissuto, "sopravvissuto"},
    {&Stilista::spendaccione, "spendaccione"},
    {&Stilista::venduto, "venduto"},
};

}  // namespace

void CostruisciRitratto(engine::Scene& scene) {
  auto& stilista = scene.AddComponent<Stilista>("Stilista");
  Node& ritratto =
      scene.Add("Stilista", NodeKind::kObject, scene.FindNode("SpostamentoSchedaPersonaggio"));
  for (const Figura& figura : kFigure) {
    Node& nodo = scene.Add(std::string("Stilista.") + figura.nome, NodeKind::kImage, &ritratto);
    nodo.SetPicture(figura.immagine);
    nodo.SetActive(figura.attiva);
    stilista.*figura.campo = &nodo;
  }
  for (const auto& [campo, nome] : kAccessori) {
    Node& nodo = scene.Add(std::string("Stilista.") + nome, NodeKind::kImage, &ritratto);
    nodo.SetPicture(nome);
    nodo.SetActive(false);
    stilista.*campo = &nodo;
  }
}

}  // namespace risveglio
