// Every text the game fixes word for word is stored exactly so.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "text/tabelle.h"
#include "text/testi_fissi.h"

namespace text {
namespace {

// One line per wrong text, so a failure names every row still to fix. The fixed texts read
// the same whoever plays, but for the forms that agree with a woman.
std::string Differenze(Tabella tabella, std::span<const TestoFisso> testi) {
  std::string elenco;
  for (const Sesso sesso : {Sesso::Maschile, Sesso::Femminile}) {
    const Contesto dopoUnAnno{365, {}, sesso};
    for (const auto& t : testi) {
      for (const auto& [lingua, atteso] :
           {std::pair{"ITA", t.Italiano(sesso)}, std::pair{"ENG", t.eng}}) {
        const auto trovato = Cerca(tabella, t.chiave, lingua, dopoUnAnno);
        if (trovato != atteso)
          elenco += "\n  " + std::string(t.chiave) + " " + lingua + ": \"" + trovato +
                    "\" instead of \"" + std::string(atteso) + "\"";
      }
    }
  }
  return elenco;
}

TEST(TestiFissi, ThePhraseTable) {
  const auto differenze = Differenze(Tabella::Dizionario, kFrasi);
  EXPECT_TRUE(differenze.empty()) << differenze;
}

TEST(TestiFissi, TheTellingRows) {
  std::string differenze;
  for (const auto& [tabella, riga] : kRigheEsemplari) differenze += Differenze(tabella, {&riga, 1});
  EXPECT_TRUE(differenze.empty()) << differenze;
}

TEST(TestiFissi, TheEventTitles) {
  const auto differenze = Differenze(Tabella::DiscorsiTraduzione, kTitoli);
  EXPECT_TRUE(differenze.empty()) << differenze;
}

}  // namespace
}  // namespace text
