// The title screen's captions: the saved language at start, the language button's Traduci.
#include "interfaccia/lingua_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/partita_locale.h"
#include "text/tabelle.h"

namespace risveglio {
namespace {

// Loads the title scene, optionally with a saved language, and reads its captions back by node
// name. Loading is left to each test through Carica, since the LINGUA key must be stored before
// the scene starts. Campione joins four captions so that one comparison shows which language the
// menu is in.
class LinguaMenuTest : public ::testing::Test {
 protected:
  void Carica(const char* salvata = nullptr) {
    if (salvata) partita.store().SetString("LINGUA", salvata);
    partita.Load(0);
    ASSERT_NE(LinguaMenu::instance, nullptr);
  }
  std::string Testo(std::string_view campo) {
    const engine::Node* nodo = partita.scene()->FindNode("LinguaMenu." + std::string(campo));
    EXPECT_NE(nodo, nullptr) << campo;
    // A missing node is reported and then read as empty text, so the test can go on.
    return nodo ? nodo->text() : "";
  }
  // A few captions of every panel, in one line.
  std::string Campione() {
    return Testo("Nuova") + "|" + Testo("Guerra") + "|" + Testo("Sesso") + "|" + Testo("pezzo7");
  }

  PartitaLocale partita;
};

// Same captions, order and separators as Campione builds.
constexpr const char* kItaliano = "NUOVA|Guerra aperta|Chi sei?|Partiamo";
constexpr const char* kInglese = "NEW|Open War|Who are you?|Let's go";

TEST_F(LinguaMenuTest, EveryCaptionRowHasItsWidgetWrittenInEitherLanguage) {
  Carica();
  std::set<std::string> righe;
  for (const text::Voce& voce : text::Voci(text::Tabella::Interfaccia))
    if (voce.chiave.starts_with("LinguaMenu.")) righe.emplace(voce.chiave);

  for (const char* codice : {"ENG", "ITA"}) {
    LinguaMenu::instance->Traduci(codice);
    std::set<std::string> scritte;
    for (const Didascalia& d : LinguaMenu::instance->didascalie) {
      EXPECT_EQ(d.widget->text(), TestoDidascalia(d.chiave, codice)) << d.chiave;
      EXPECT_FALSE(d.widget->text().empty()) << d.chiave;
      scritte.insert(d.chiave);
    }
    EXPECT_EQ(scritte, righe) << codice;
  }
}

TEST_F(LinguaMenuTest, TheSavedLanguageTranslatesTheMenuAtStart) {
  struct Caso {
    const char* salvata;
    const char* atteso;
  };
  for (const Caso& caso : {Caso{nullptr, kItaliano}, Caso{"ENG", kInglese}, Caso{"ITA", kItaliano},
                           Caso{"eng", kItaliano}}) {
    // Without this, a case with no key placed after another would find the language that one
    // stored.
    partita.store().DeleteAll();
    Carica(caso.salvata);
    EXPECT_EQ(Campione(), caso.atteso) << (caso.salvata ? caso.salvata : "no key");
  }
}

TEST_F(LinguaMenuTest, TraduciTwiceReturnsToTheFirstLanguageAndLeavesRelaxAlone) {
  Carica();
  LinguaMenu& menu = *LinguaMenu::instance;
  menu.Traduci("ENG");
  EXPECT_EQ(Campione(), kInglese);
  // Relax reads the same in both languages and has no caption row.
  EXPECT_EQ(Testo("Relax"), "Relax");
  menu.Traduci("ITA");
  EXPECT_EQ(Campione(), kItaliano);
  EXPECT_EQ(Testo("Relax"), "Relax");

  menu.Traduci("ENG");
  // Asked while the menu is in English, so falling back to Italian would show.
  menu.Traduci("FRA");
  EXPECT_EQ(Campione(), kInglese) << "another code changes nothing";
}

}  // namespace
}  // namespace risveglio
