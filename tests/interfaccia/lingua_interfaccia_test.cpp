// The game screen's captions: the change of language, the ambition button, the costs that the
// spendthrift trait raises.
#include "interfaccia/lingua_interfaccia.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "game/partita_locale.h"
#include "text/tabelle.h"

namespace risveglio {
namespace {

// Drives the loaded game scene through LinguaInterfaccia's singleton and reads the results back
// from the text of named nodes. The fixture loads scene 1 before each test and gives short access
// to captions and to the seven costs. CambioLingua, Inflazione and TraduzioneOccasionale share the
// language field, so a test must choose the language before it asks for costs. The last test
// builds its own game, because its saved keys have to be in place before the scene loads.
class LinguaInterfacciaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    partita.Load(1);
    // A fatal failure here keeps the test body from running, so lingua() can dereference the
    // instance without checking it again.
    ASSERT_NE(LinguaInterfaccia::instance, nullptr);
  }
  LinguaInterfaccia& lingua() { return *LinguaInterfaccia::instance; }
  engine::Node& Widget(std::string_view nome) {
    engine::Node* nodo = partita.scene()->FindNode(nome);
    EXPECT_NE(nodo, nullptr) << nome;
    return *nodo;
  }
  std::string Testo(std::string_view campo) {
    return Widget("LinguaInterfaccia." + std::string(campo)).text();
  }
  std::string Costi() {
    std::string costi;
    // This order is the order of the amounts in the expected strings below; each cost is followed
    // by a bar, the last one included.
    for (const char* campo : {"SBAR", "SCOM", "SCOR", "SMOV", "SVER", "SNO", "SSPO"})
      costi += Testo(campo) + "|";
    return costi;
  }

  PartitaLocale partita;
};

TEST_F(LinguaInterfacciaTest, EveryCaptionRowHasItsWidgetWrittenInEitherLanguage) {
  // The rows of the game screen, but the words translated on demand.
  std::set<std::string> righe;
  // The on-demand words are left out because they have no widget: TraduzioneOccasionale returns
  // them to its caller.
  for (const text::Voce& voce : text::Voci(text::Tabella::Interfaccia))
    if (voce.chiave.starts_with("LinguaInterfaccia.") &&
        !voce.chiave.starts_with("LinguaInterfaccia.TraduzioneOccasionale."))
      righe.emplace(voce.chiave);

  for (const char* codice : {"ENG", "ITA"}) {
    lingua().CambioLingua(codice);
    // Entered by hand because the ambition caption is written on the Eventi.Ambizione button and
    // is not among didascalie; the check just below covers its text.
    std::set<std::string> scritte = {"LinguaInterfaccia.Ambizione"};
    EXPECT_EQ(Widget("Eventi.Ambizione").text(),
              TestoDidascalia("LinguaInterfaccia.Ambizione", codice));
    for (const Didascalia& d : lingua().didascalie) {
      EXPECT_EQ(d.widget->text(), TestoDidascalia(d.chiave, codice)) << d.chiave;
      EXPECT_FALSE(d.widget->text().empty()) << d.chiave;
      EXPECT_EQ(&Widget(d.chiave), d.widget) << "a caption lies on its own named widget";
      scritte.insert(d.chiave);
    }
    // Comparing sets works both ways: a table row without a widget fails, and so does a widget
    // whose key has no row.
    EXPECT_EQ(scritte, righe) << codice;
  }
}

TEST_F(LinguaInterfacciaTest, EnglishPlanetCaptionsNameTheSoilAndOtherCodesWriteNothing) {
  lingua().CambioLingua("ENG");
  EXPECT_EQ(Testo("terra") + Testo("acqua") + Testo("aria"), "SoilWaterAir");
  EXPECT_EQ(lingua().language, "ENG");

  lingua().CambioLingua("ITA");
  EXPECT_EQ(Testo("terra") + Testo("acqua") + Testo("aria"), "TerraAcquaAria");

  // The field takes the unknown code while the captions keep the Italian of the last known one.
  // Codes match by exact case, so "eng" is not English.
  for (const char* codice : {"eng", "", "FRA"}) {
    lingua().CambioLingua(codice);
    EXPECT_EQ(lingua().language, codice);
    EXPECT_EQ(Testo("terra"), "Terra") << codice;
    EXPECT_EQ(Widget("Eventi.Ambizione").text(), "Ambizione") << codice;
  }
}

TEST_F(LinguaInterfacciaTest, TheAmbitionButtonIsCaptionedOnlyWhileNoAmbitionIsTaken) {
  Eventi& ev = *Eventi::instance;
  engine::Node& bottone = Widget("Eventi.Ambizione");
  struct Caso {
    int ampol, aminf;
    const char* atteso;
  };
  // Either counter alone is enough to keep the button blank; only with both at zero does the
  // caption come back.
  for (const Caso& caso : {Caso{1, 0, ""}, Caso{0, 1, ""}, Caso{0, 0, "Ambition"}}) {
    ev.ampol = caso.ampol;
    ev.aminf = caso.aminf;
    bottone.SetText("");  // a taken ambition shows its picture with an empty caption
    lingua().CambioLingua("ENG");
    EXPECT_EQ(bottone.text(), caso.atteso) << caso.ampol << " " << caso.aminf;
    EXPECT_EQ(Testo("Tratti"), "Traits");
  }
}

TEST_F(LinguaInterfacciaTest, InflazioneRaisesTheSevenCosts) {
  // Read before the first Inflazione call, which rewrites the movement cost with the full words in
  // place of "Comp. Pol".
  const std::string inScena = Costi();
  lingua().Inflazione(0);
  EXPECT_EQ(Costi(),
            "$ -20|$ -200|$ -1500|$ -5000 \n Competenza politica > 30|$ -200|$ -5000|$ -200|");
  EXPECT_EQ(inScena, "$ -20|$ -200|$ -1500|$ -5000 \n Comp. Pol > 30|$ -200|$ -5000|$ -200|")
      << "the scene holds the base prices";

  // Each unit adds 10 to SBAR, 1000 to SMOV and SNO, and 100 to the other four: at 2, SBAR goes
  // from 20 to 40 and SCOR from 1500 to 1700.
  lingua().Inflazione(2);
  EXPECT_EQ(Costi(),
            "$ -40|$ -400|$ -1700|$ -7000 \n Competenza politica > 30|$ -400|$ -7000|$ -400|");

  // The rise is counted from the base price, not from the last one shown: 20 + 5 = 25, where
  // adding to the previous 40 would give 45.
  lingua().Inflazione(0.5f);
  EXPECT_EQ(Testo("SBAR"), "$ -25");
}

TEST_F(LinguaInterfacciaTest, TheMovementCostSpeaksTheLanguageLastChosen) {
  struct Caso {
    const char* lingua;
    const char* atteso;
  };
  for (const Caso& caso :
       {Caso{"ENG", "$ -6000 \n Political competence > 30"},
        Caso{"ITA", "$ -6000 \n Competenza politica > 30"}, Caso{"DEU", "$ -6000 \n  > 30"}}) {
    lingua().CambioLingua(caso.lingua);
    // Must follow CambioLingua, which writes the SMOV caption with its base price. For DEU the
    // competence has no translation, so two spaces are left before the sign.
    lingua().Inflazione(1);
    EXPECT_EQ(Testo("SMOV"), caso.atteso) << caso.lingua;
  }
}

TEST_F(LinguaInterfacciaTest, TraduzioneOccasionaleKnowsOnlyThePoliticalCompetence) {
  lingua().language = "ENG";
  EXPECT_EQ(lingua().TraduzioneOccasionale("Competenza politica"), "Political competence");
  EXPECT_EQ(lingua().TraduzioneOccasionale("Terra"), "");
  EXPECT_EQ(lingua().TraduzioneOccasionale("competenza politica"), "");
  lingua().language = "ITA";
  EXPECT_EQ(lingua().TraduzioneOccasionale("Competenza politica"), "Competenza politica");
  lingua().language = "";
  EXPECT_EQ(lingua().TraduzioneOccasionale("Competenza politica"), "");
}

TEST_F(LinguaInterfacciaTest, GainingTheSpendthriftTraitRaisesTheCosts) {
  // Set before the call because the costs are raised by this value: 20 + 3 * 10 = 50 and 5000 + 3
  // * 1000 = 8000.
  Eventi::instance->TRSPE = 3;
  GameManager::instance->TrattoAcquisito("TRSPE");
  EXPECT_EQ(Testo("SBAR"), "$ -50");
  EXPECT_EQ(Testo("SNO"), "$ -8000");
}

TEST(LinguaInterfaccia, ASpendthriftsSavedGameShowsTheRaisedMovementCostInItsLanguage) {
  PartitaLocale partita;
  partita.store().SetString("LINGUA", "ENG");
  partita.store().SetInt("TRSPE", 2);
  // Loading applies both saved keys, and the raise survives the translation: 5000 + 2 * 1000 =
  // 7000, with the English words.
  partita.Load(1);
  auto testo = [&](const char* campo) {
    return partita.scene()->FindNode("LinguaInterfaccia." + std::string(campo))->text();
  };
  EXPECT_EQ(testo("SMOV"), "$ -7000 \n Political competence > 30");
  EXPECT_EQ(testo("SBAR"), "$ -40");
  EXPECT_EQ(testo("DEMOV"), "Form a movement");
}

}  // namespace
}  // namespace risveglio
