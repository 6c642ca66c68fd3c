// What the player sees through the console: the pop-ups on screen, each copy with its own text,
// in a woman's and a man's game and in English; the titles and labels of an English game; and
// the sliders, which show a statistic within its range while the field keeps its value until
// the bounds check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/console/console.h"
#include "apps/nuova_partita.h"
#include "core/eventi.h"
#include "engine/scene.h"

namespace risveglio::console {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr int kDonna = 15, kUomo = 5;  // the values the title screen's button passes
constexpr const char* kPopup = "Eventi.informazioni(Clone).testo";

class Messaggi : public ::testing::Test {
 protected:
  std::string Fai(const std::string& comando) {
    std::string risposta = c.Execute(comando);
    EXPECT_THAT(risposta, Not(StartsWith("error"))) << comando;
    return risposta;
  }
  static std::string Json(std::string_view testo) {
    std::string out = "\"";
    for (const char ch : testo) out += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    return out + "\"";
  }

  void NuovaPartita(const char* lingua, int sesso) { console::NuovaPartita(c, lingua, sesso); }

  // A script line; "apri CODE [ROLL …]" runs the clock to the next event block and forces its
  // draw to open CODE, with the rolls that follow for its opening.
  void Esegui(const std::string& riga) {
    if (!riga.starts_with("apri ")) {
      Fai(riga);
      return;
    }
    const std::string resto = riga.substr(5);
    const std::string codice = resto.substr(0, resto.find(' '));
    const std::string tiri = resto.size() > codice.size() ? resto.substr(codice.size()) : "";
    Apri(c, codice, tiri);
    ASSERT_THAT(Fai("get EventoAttivo"), StartsWith(Json(codice).substr(0, codice.size() + 1)));
  }

  // The texts of the pop-ups on screen, oldest first.
  std::vector<std::string> Mostrati() {
    std::vector<std::string> testi;
    for (int n = 1;; ++n) {
      const std::string risposta =
          c.Execute("widget " + std::string(kPopup) + "#" + std::to_string(n));
      if (risposta.starts_with("error")) return testi;
      const auto da = risposta.find("\"text\":") + 7;
      testi.push_back(risposta.substr(da, risposta.find(",\"color\"") - da));
    }
  }

  Console c;
};

struct Caso {
  const char* nome;
  const char* lingua;
  int sesso;
  std::vector<std::string> comandi;
  // The last pop-ups on screen after the commands and a frame, oldest first.
  std::vector<std::string> mostrati;
};

const Caso kCasi[] = {
    {"too poor, a woman",
     "ITA",
     kDonna,
     {"set denaro 0", "press Decisione DEBAR"},
     {"Sei troppo povera per questa decisione"}},
    {"too poor, a man",
     "ITA",
     kUomo,
     {"set denaro 0", "press Decisione DEBAR"},
     {"Sei troppo povero per questa decisione"}},
    {"are you serious, a woman",
     "ITA",
     kDonna,
     {"apri EVPOL17", "press Eventi.Scelta2"},
     {"Ma sei seria?\nTratto Meme + 1"}},
    {"are you serious, a man",
     "ITA",
     kUomo,
     {"apri EVPOL17", "press Eventi.Scelta2"},
     {"Ma sei serio?\nTratto Meme + 1"}},
    // The scandal's variant 2: two pop-ups in one frame, each with its own text.
    {"under investigation, a woman",
     "ITA",
     kDonna,
     {"set AMPOL true", "set PRO true", "set comppol 20", "apri EVPOL9 10"},
     {"Sei indagata per corruzione",
      "Fazione pro ambiente - 5\nCompetenza politica - 10\nSei indagata per corruzione"}},
    {"under investigation, a man",
     "ITA",
     kUomo,
     {"set AMPOL true", "set PRO true", "set comppol 20", "apri EVPOL9 10"},
     {"Sei indagato per corruzione",
      "Fazione pro ambiente - 5\nCompetenza politica - 10\nSei indagato per corruzione"}},
    {"acquitted, a woman",
     "ITA",
     kDonna,
     {"set TRINDAC 1", "apri EVGIU1", "roll 10", "press Eventi.Scelta1"},
     {"Non sei più indagata per corruzione"}},
    {"acquitted, a man",
     "ITA",
     kUomo,
     {"set TRINDAC 1", "apri EVGIU1", "roll 10", "press Eventi.Scelta1"},
     {"Non sei più indagato per corruzione"}},
    {"acquitted, in English",
     "ENG",
     kDonna,
     {"set TRINDAC 1", "apri EVGIU1", "roll 10", "press Eventi.Scelta1"},
     {"You're no longer under investigation for corruption"}},
    // A successful rally: the orator's trait, then the rally's gains.
    {"a rally",
     "ITA",
     kUomo,
     {"press Decisione DECOM", "roll 10", "press Eventi.Scelta1"},
     {"Tratto oratore + 1", "Sfera di conoscenza + 6\nFollowers + 50\nCompetenza politica + 2"}},
    {"a rally, in English",
     "ENG",
     kDonna,
     {"press Decisione DECOM", "roll 10", "press Eventi.Scelta1"},
     {"Speaker Trait + 1", "Sphere of knowledge + 6\nFollowers + 50\nPolitical Competence + 2"}},
    // The pact's price on the planet, then the outcome drawn.
    {"the planet, in English",
     "ENG",
     kUomo,
     {"set TRVIT 1", "apri EVMAF3 10"},
     {"Air Status - 15\nWater Status - 15\nSoil Status - 15\nIndustry & Energy get worse",
      "Money - 500"}},
};

TEST_F(Messaggi, EachPopUpOnScreenShowsItsOwnTextInThePlayersForms) {
  for (const Caso& caso : kCasi) {
    SCOPED_TRACE(caso.nome);
    NuovaPartita(caso.lingua, caso.sesso);
    for (const std::string& comando : caso.comandi) Esegui(comando);
    Fai("frame");
    std::vector<std::string> attesi;
    for (const std::string& testo : caso.mostrati) attesi.push_back(Json(testo));
    const std::vector<std::string> mostrati = Mostrati();
    EXPECT_GE(mostrati.size(), attesi.size());
    if (mostrati.size() < attesi.size()) continue;
    EXPECT_THAT(std::vector(mostrati.end() - std::ptrdiff_t(attesi.size()), mostrati.end()),
                ElementsAreArray(attesi));
  }
}

// Where an Italian game shows its fixed titles and labels, an English one shows English.
TEST_F(Messaggi, AnEnglishGameShowsEnglishTitlesAndLabels) {
  NuovaPartita("ENG", kDonna);
  EXPECT_THAT(Fai("widget GameManager.prossimadecisione"), HasSubstr("\"Next decision after "));
  EXPECT_THAT(Fai("widget Cittadine.dettagli"), HasSubstr("\"High detail\""));
  Fai("slide Cittadine.dettaglio 0");
  EXPECT_THAT(Fai("widget Cittadine.dettagli"), HasSubstr("\"Low detail\""));
  Fai("press Decisione DECOM");
  Fai("roll 10");
  Fai("press Eventi.Scelta1");
  EXPECT_THAT(Fai("widget Eventi.TitoloUnico"), HasSubstr("\"Meeting\""));
  EXPECT_THAT(Fai("widget GameManager.prossimadecisione"), HasSubstr("\"Next decision after "));
  Fai("press Eventi.SceltaSola");
  Esegui("apri EVBAR2");
  Fai("press Eventi.Scelta2");
  EXPECT_THAT(Fai("widget Eventi.TitoloUnico"), HasSubstr("\"At the bar with friends\""));
}

struct CasoCursore {
  const char* nome;
  std::vector<std::string> comandi;
  const char* campo;
  const char* valore;    // the field, until the bounds check
  const char* mostrato;  // what its slider shows
};

const CasoCursore kCursori[] = {
    {"competence 1 - 5",
     {"set compinq 1", "apri EVPOL17", "press Eventi.Scelta1"},
     "compinq",
     "-4",
     "0"},
    {"competence 98 + 5",
     {"set comppol 98", "press Decisione DECOM", "roll 10", "press Eventi.Scelta2"},
     "comppol",
     "103",
     "100"},
    {"followers 9950 + 400",
     {"set followers 9950", "set TRINF 3", "press Decisione DECOM", "roll 10",
      "press Eventi.Scelta2"},
     "followers",
     "10350",
     "10000"},
};

TEST_F(Messaggi, ASliderShowsItsLimitWhileTheFieldWaitsForTheBoundsCheck) {
  for (const CasoCursore& caso : kCursori) {
    SCOPED_TRACE(caso.nome);
    NuovaPartita("ITA", kUomo);
    for (const std::string& comando : caso.comandi) Esegui(comando);
    const std::string cursore = "widget GameManager." + std::string(caso.campo);
    EXPECT_EQ(Fai("get " + std::string(caso.campo)), caso.valore);
    EXPECT_THAT(Fai(cursore), HasSubstr("\"value\":" + std::string(caso.mostrato) + "}"));
    // The next event block checks the bounds.
    Fai("press Eventi.SceltaSola");
    Eventi& ev = *Eventi::instance;
    for (int i = 0; i < 700 && ev.ore != 600; ++i) Fai("frame");
    Fai("frame");
    EXPECT_EQ(Fai("get " + std::string(caso.campo)), caso.mostrato);
    EXPECT_THAT(Fai(cursore), HasSubstr("\"value\":" + std::string(caso.mostrato) + "}"));
  }
}

// The park is cleaned and the people are annoyed: the soil slider moves up by 1 from what it
// shows, not to the statistic's value.
TEST_F(Messaggi, TheParkOutcomeMovesTheSoilSliderUpFromWhatItShows) {
  NuovaPartita("ITA", kUomo);
  Fai("set terra 50.5");
  Fai("set GameManager.terra 50");
  Fai("press Decisione DEVER");
  Fai("roll 50");
  Fai("press Eventi.Scelta1");
  EXPECT_EQ(Fai("get terra"), "51.5");
  EXPECT_THAT(Fai("widget GameManager.terra"), HasSubstr("\"value\":51}"));
}

}  // namespace
}  // namespace risveglio::console
