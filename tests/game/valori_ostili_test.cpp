// Hostile saves: every saved key given a value of the wrong type, a float that is not a number,
// an infinity, the extremes of its type, or an empty or giant text loads, and the game plays on
// through a save, an event draw and a bounds check with nothing out of place. A number outside
// what its field can hold counts as absent, and what the game saves after such a load it would
// load again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "core/game_manager.h"
#include "core/partita_salvata.h"
#include "platform/fields.h"
#include "support/invarianti.h"
#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using platform::Settings;
using platform::SettingValue;

struct Ostile {
  const char* nome;
  SettingValue valore;
};

const Ostile kOstili[] = {
    {"int min", std::numeric_limits<int>::min()},
    {"int max", std::numeric_limits<int>::max()},
    {"int -1", -1},
    {"NaN", std::numeric_limits<float>::quiet_NaN()},
    {"+inf", std::numeric_limits<float>::infinity()},
    {"-inf", -std::numeric_limits<float>::infinity()},
    {"float max", std::numeric_limits<float>::max()},
    {"float lowest", std::numeric_limits<float>::lowest()},
    {"denormal", std::numeric_limits<float>::denorm_min()},
    {"float -1", -1.f},
    {"empty text", std::string()},
    {"giant text", std::string(std::size_t(4) << 20, '7')},
};

// A game saved mid-way, with the keys only the title menu writes and the one only read.
Settings PartitaSalvata() {
  prova::Partita g;
  g.store().SetString("LINGUA", "ENG");
  g.store().SetInt("Difficolta", 2);
  g.store().SetInt("TRFOT", 1);
  Eventi& ev = g.Carica();
  ev.TRINF = ev.TRSPE = 2;
  ev.AMPOL = true;
  ev.ampol = 1;
  ev.GiornoDiGioco = 40;
  GameManager::instance->Salvataggio();
  return g.store().Entries();
}

// Every field of every component of the loaded scene, as text.
std::vector<std::string> Foto(const engine::Scene& scene) {
  std::vector<std::string> foto;
  for (const std::string& componente : scene.ComponentNames()) {
    platform::Fields campi;
    scene.FindComponent(componente)->Describe(campi);
    for (const auto& voce : campi.entries()) {
      std::string valore = std::visit(
          [](auto* campo) -> std::string {
            using T = std::remove_pointer_t<decltype(campo)>;
            if constexpr (std::is_arithmetic_v<T>) return std::to_string(*campo);
            if constexpr (std::is_same_v<T, std::string>) return *campo;
            if constexpr (std::is_same_v<T, platform::Date>)
              return platform::FormatShortDate(*campo);
            if constexpr (!std::is_arithmetic_v<T> && !std::is_same_v<T, std::string> &&
                          !std::is_same_v<T, platform::Date>) {
              std::string elenco;
              for (const auto& elemento : *campo) {
                if constexpr (std::is_same_v<std::decay_t<decltype(elemento)>, int>)
                  elenco += std::to_string(elemento) + ",";
                else
                  elenco += elemento + ",";
              }
              return elenco;
            }
          },
          voce.field);
      foto.emplace_back(componente + ".").append(voce.name).append("=").append(valore);
    }
  }
  return foto;
}

// Loads `salvata`, then plays past the first event block, checking what must hold on the way.
struct Giocata {
  std::vector<std::string> caricata;  // every field right after the load
  std::vector<std::string> violazioni;
  Settings salvata;  // what the event block saved
};

Giocata Gioca(const Settings& salvata) {
  prova::Partita g;
  g.store().Replace(salvata);
  Eventi& ev = g.Carica();
  engine::Scene& scena = *g.p().scene();
  Giocata giocata{Foto(scena), prova::Violazioni(scena, false), {}};
  for (int frame = 0; frame < 700; ++frame) {
    const bool limite = prova::LimiteInArrivo(ev);
    g.Frames(1);
    if (!limite) continue;
    for (std::string& v : prova::Violazioni(scena, true)) giocata.violazioni.push_back(v);
    giocata.salvata = g.store().Entries();
  }
  for (std::string& v : prova::Violazioni(scena, false)) giocata.violazioni.push_back(v);
  return giocata;
}

std::optional<double> Numero(const SettingValue& valore) {
  if (const int* i = std::get_if<int>(&valore)) return *i;
  if (const float* f = std::get_if<float>(&valore)) return *f;
  return std::nullopt;
}

TEST(ValoriOstili, EveryKeyTakesEveryHostileValueAndTheGamePlaysOn) {
  const Settings partita = PartitaSalvata();
  ASSERT_GT(partita.size(), 48u);
  for (const auto& [chiave, buono] : partita) {
    Settings senza = partita;
    senza.erase(chiave);
    const Giocata assente = Gioca(senza);
    for (const Ostile& ostile : kOstili) {
      SCOPED_TRACE(chiave + " = " + ostile.nome);
      Settings salvata = partita;
      salvata.insert_or_assign(chiave, ostile.valore);
      const Giocata giocata = Gioca(salvata);
      EXPECT_EQ(giocata.violazioni, std::vector<std::string>{});
      const auto numero = Numero(ostile.valore);
      if (numero && ostile.valore.index() == buono.index() && !NeiLimiti(chiave, *numero)) {
        EXPECT_EQ(giocata.caricata, assente.caricata);
      }
      ASSERT_FALSE(giocata.salvata.empty()) << "no save in the event block";
      for (const auto& [salvato, valore] : giocata.salvata) {
        if (const auto n = Numero(valore); n && salvato != chiave) {
          EXPECT_TRUE(NeiLimiti(salvato, *n)) << salvato << " saved as " << *n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace risveglio
