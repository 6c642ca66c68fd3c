// The lookup rules of the three text tables: language, exact keys, composed entries.
#include "text/tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace text {
namespace {

using enum Tabella;

// Sets the days and leaves the friend empty; the player's sex keeps its default.
Contesto DopoGiorni(int giorni) {
  return {giorni, {}};
}
Contesto ConAmico(std::string_view amico) {
  return {0, amico};
}

// The context defaults to an empty one, for texts that depend on neither days, friend nor sex.
std::string Ita(Tabella t, std::string_view k, const Contesto& c = {}) {
  return Cerca(t, k, "ITA", c);
}
std::string Eng(Tabella t, std::string_view k, const Contesto& c = {}) {
  return Cerca(t, k, "ENG", c);
}

TEST(Cerca, LanguageAndKeyMustMatchExactly) {
  struct Caso {
    std::string_view chiave, lingua, atteso;
  };
  // A miss is an empty string, not an error. The keys and languages differ from good ones by a
  // capital, a trailing blank or everything, so no folding or trimming may creep into the lookup.
  // The blank that ends "Giorno n. " is part of the text.
  const Caso casi[] = {
      {"terra", "ITA", "Status terra"},
      {"terra", "ENG", "Soil Status"},
      {"Terra", "ITA", ""},
      {"Terra", "ENG", ""},
      {"terra ", "ITA", ""},
      {"terra", "ita", ""},
      {"terra", "eng", ""},
      {"terra", "", ""},
      {"terra", "ITA ", ""},
      {"terra", "FRA", ""},
      {"", "ITA", ""},
      {"Giorno", "ITA", "Giorno n. "},
      {"Giorno", "ENG", "Day "},
  };
  for (const auto& c : casi)
    EXPECT_EQ(Cerca(Dizionario, c.chiave, c.lingua, {}), c.atteso)
        << "'" << c.chiave << "' in '" << c.lingua << "'";
}

TEST(Cerca, KeysBelongToTheirOwnTable) {
  EXPECT_EQ(Ita(DiscorsiTraduzione, "terra"), "");
  EXPECT_EQ(Ita(ScelteTraduzione, "EVSOC3_T"), "");
  // Shows that the key does exist in its own table, so the empty result above comes from asking
  // the wrong one.
  EXPECT_EQ(Ita(DiscorsiTraduzione, "EVSOC3_T"), "La prospettiva");
}

TEST(Cerca, EmptyEntriesArePresentButEmpty) {
  const auto voci = Voci(DiscorsiTraduzione);
  // Cerca returns an empty string for an absent key too, so the row itself has to be found first
  // to tell the two apart.
  const auto voce =
      std::find_if(voci.begin(), voci.end(), [](const Voce& v) { return v.chiave == "EVSOC14_2"; });
  ASSERT_NE(voce, voci.end());
  EXPECT_EQ(Ita(DiscorsiTraduzione, "EVSOC14_2"), "");
  EXPECT_EQ(Eng(DiscorsiTraduzione, "EVSOC14_2"), "");
}

TEST(Cerca, FinitoTellsTheDaysPlayed) {
  EXPECT_EQ(Ita(Dizionario, "Finito", DopoGiorni(365)),
            "La tua avventura è durata 365 giorni di gioco");
  EXPECT_EQ(Eng(Dizionario, "Finito", DopoGiorni(365)), "Your adventure lasted 365 days");
  // Zero and negative counts are written out like any other number.
  EXPECT_EQ(Eng(Dizionario, "Finito", DopoGiorni(0)), "Your adventure lasted 0 days");
  // The lowest int, spelled as a subtraction because 2147483648 does not fit an int before the
  // minus is applied. It is also the longest count to print, eleven characters with its sign.
  EXPECT_EQ(Eng(Dizionario, "Finito", DopoGiorni(-2147483647 - 1)),
            "Your adventure lasted -2147483648 days");
}

TEST(Cerca, FriendTextsFollowTheCurrentFriend) {
  EXPECT_EQ(Ita(DiscorsiTraduzione, "EVBAR2_1", ConAmico("Osric")),
            "Incontri Osric per tirargli su il morale");
  EXPECT_EQ(Eng(DiscorsiTraduzione, "EVBAR2_1", ConAmico("Osric")),
            "You meet Osric to cheer him up");
  // The same key with a second name: the text must be composed from the context of each call, not
  // kept from the first one.
  EXPECT_EQ(Ita(DiscorsiTraduzione, "EVBAR2_1", ConAmico("Ugo")),
            "Incontri Ugo per tirargli su il morale");

  struct Riga {
    Tabella tabella;
    std::string_view chiave;
  };
  // For these rows it is enough that the name appears somewhere, so their wording can change
  // without touching the test.
  const Riga conNome[] = {
      {DiscorsiTraduzione, "EVBAR2_D"},  {ScelteTraduzione, "EVBAR2SC1_1"},
      {ScelteTraduzione, "EVBAR2SC1_2"}, {ScelteTraduzione, "EVBAR2SC2_1"},
      {ScelteTraduzione, "EVBAR2SC3_1"}, {ScelteTraduzione, "EVBAR2SC3_3"},
  };
  for (const auto& [tabella, chiave] : conNome) {
    EXPECT_NE(Ita(tabella, chiave, ConAmico("Zebedeo")).find("Zebedeo"), std::string::npos)
        << chiave;
    EXPECT_NE(Eng(tabella, chiave, ConAmico("Zebedeo")).find("Zebedeo"), std::string::npos)
        << chiave;
  }
  // Here the name opens the sentence in both languages, so its position is checked as well.
  EXPECT_TRUE(Ita(ScelteTraduzione, "EVBAR2SC2_2", ConAmico("Zebedeo")).starts_with("Zebedeo"));
  EXPECT_TRUE(Eng(ScelteTraduzione, "EVBAR2SC2_2", ConAmico("Zebedeo")).starts_with("Zebedeo"));
}

TEST(Cerca, SexFormsAgreeWithThePlayer) {
  // Both contexts carry the same friend, so the sex is the one thing that can make two readings
  // differ, even in the text that also names the friend.
  const Contesto uomo{0, "Osric", Sesso::Maschile}, donna{0, "Osric", Sesso::Femminile};
  struct Caso {
    Tabella tabella;
    std::string_view chiave, maschile, femminile;
  };
  const Caso casi[] = {
      {ScelteTraduzione, "EVMAF2SC3_3.1", "Sono famoso!", "Sono famosa!"},
      {ScelteTraduzione, "EVMAF2SC3_2.2", "Sono un sopravvissuto", "Sono una sopravvissuta"},
      {DiscorsiTraduzione, "EVPOL19_2", "Ti presenti vestito da albero",
       "Ti presenti vestita da albero"},
      // Two pairs of forms in one text, one of them three words long.
      {ScelteTraduzione, "DEBARSC3_3",
       "Ti prendono per un fanatico e ti chiedono di cambiare argomento. In città gira voce che "
       "sei un po' strano.",
       "Ti prendono per una fanatica e ti chiedono di cambiare argomento. In città gira voce che "
       "sei un po' strana."},
      // Forms beside a placeholder.
      {ScelteTraduzione, "EVBAR2SC2_2",
       "Osric se la prende e racconta sui social che sei un amico da quattro soldi. Qualcuno "
       "smette di seguirti.",
       "Osric se la prende e racconta sui social che sei un'amica da quattro soldi. Qualcuno "
       "smette di seguirti."},
  };
  for (const auto& [tabella, chiave, maschile, femminile] : casi) {
    EXPECT_EQ(Ita(tabella, chiave, uomo), maschile) << chiave;
    EXPECT_EQ(Ita(tabella, chiave, donna), femminile) << chiave;
    // English is compared with itself, not with a fixed text: it must simply not depend on the
    // sex.
    EXPECT_EQ(Eng(tabella, chiave, uomo), Eng(tabella, chiave, donna)) << chiave;
  }
  // Every text with forms: the two Italian readings differ and keep no brace; the English
  // reads the same for both.
  int conForme = 0;
  for (const Tabella tabella : {Dizionario, DiscorsiTraduzione, ScelteTraduzione}) {
    for (const Voce& voce : Voci(tabella)) {
      // The raw Italian row is searched for the opening of a pair of forms, so a new text with
      // forms is covered without being listed above.
      if (voce.ita.find("{m:") == std::string_view::npos) continue;
      ++conForme;
      const std::string m = Ita(tabella, voce.chiave, uomo), f = Ita(tabella, voce.chiave, donna);
      // Equal readings would mean that the choice of form had no effect.
      EXPECT_NE(m, f) << voce.chiave;
      // The friend's name contains none of these characters, so one found here is markup that the
      // lookup left in the text.
      EXPECT_EQ(m.find_first_of("{}|"), std::string::npos) << voce.chiave << ": " << m;
      EXPECT_EQ(f.find_first_of("{}|"), std::string::npos) << voce.chiave << ": " << f;
      EXPECT_EQ(Eng(tabella, voce.chiave, uomo), Eng(tabella, voce.chiave, donna));
    }
  }
  // Keeps the loop from passing without having checked anything, should the marker be spelled
  // differently one day.
  EXPECT_GE(conForme, 20);
}

// Rows that must read the same as another row, in both languages.
TEST(Cerca, SharedTexts) {
  struct Coppia {
    Tabella tabella;
    std::string_view chiave, come;
  };
  const Coppia coppie[] = {
      {DiscorsiTraduzione, "DEBAR_SC3_T", "DEBAR_T"},
      {DiscorsiTraduzione, "EVBAR_SC3_T", "DEBAR_T"},
      {DiscorsiTraduzione, "EVBAR4SC1_2", "EVBAR4SC1_1"},
      {DiscorsiTraduzione, "EVBAR4SC1_3", "EVBAR4SC1_1"},
      {DiscorsiTraduzione, "EVBAR4SC2_2", "EVBAR4SC2_1"},
      {DiscorsiTraduzione, "EVBAR4SC2_3", "EVBAR4SC2_1"},
      {DiscorsiTraduzione, "EVBAR4SC3_2", "EVBAR4SC3_1"},
      {DiscorsiTraduzione, "EVBAR4SC3_3", "EVBAR4SC3_1"},
      {ScelteTraduzione, "EVGIUPRO2_1.1", "EVGIUPRO1_1.1"},
  };
  for (const auto& c : coppie) {
    // Two missing keys would both read as empty and compare equal, so the model row must have a
    // text first.
    EXPECT_NE(Ita(c.tabella, c.come), "") << c.come;
    EXPECT_EQ(Ita(c.tabella, c.chiave), Ita(c.tabella, c.come)) << c.chiave;
    EXPECT_EQ(Eng(c.tabella, c.chiave), Eng(c.tabella, c.come)) << c.chiave;
  }
  // These six titles are compared with the words themselves rather than with a model row.
  for (std::string_view titolo : {"EVPOL12_SC1_T", "EVPOL12_SC2_T", "EVPOL12_SC3_T",
                                  "EVPOL13_SC1_T", "EVPOL13_SC2_T", "EVPOL13_SC3_T"}) {
    EXPECT_EQ(Ita(DiscorsiTraduzione, titolo), "Elezioni!") << titolo;
    EXPECT_EQ(Eng(DiscorsiTraduzione, titolo), "Elections!") << titolo;
  }
}

TEST(Cerca, ScandalVariantsDifferOnlyInItalian) {
  EXPECT_NE(Ita(DiscorsiTraduzione, "EVPOL9_1_3"), Ita(DiscorsiTraduzione, "EVPOL9_2_3"));
  // Rules out that the English texts agree just because both are empty.
  EXPECT_NE(Eng(DiscorsiTraduzione, "EVPOL9_1_3"), "");
  EXPECT_EQ(Eng(DiscorsiTraduzione, "EVPOL9_1_3"), Eng(DiscorsiTraduzione, "EVPOL9_2_3"));
}

TEST(TabellaPerNome, NamesTheThreeTables) {
  EXPECT_EQ(TabellaPerNome("Dizionario"), Dizionario);
  EXPECT_EQ(TabellaPerNome("DiscorsiTraduzione"), DiscorsiTraduzione);
  EXPECT_EQ(TabellaPerNome("ScelteTraduzione"), ScelteTraduzione);
  // Names are matched with their capitals; an unknown or empty name gives no table rather than a
  // default one.
  EXPECT_EQ(TabellaPerNome("dizionario"), std::nullopt);
  EXPECT_EQ(TabellaPerNome(""), std::nullopt);
}

}  // namespace
}  // namespace text
