// The key sets of the three tables, written as the game's key lists: each pattern expands
// {a,b} lists and {1..9} ranges, so "EVCOM{1..24}_{T,D,1..3}" stands for 120 keys.
#include "text/tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/testi_fissi.h"

namespace text {
namespace {

using enum Tabella;

// One row may hold several patterns, separated by blanks. "{DECOM,DECOR}_{T,D,1..3}" gives 2 times
// 5 keys, and "DELIV_{T,D1,D2,D3,1..9}" gives 1 + 3 + 9 = 13.
constexpr std::string_view kDiscorsi[] = {
    "DEBAR_{T,D,1..3} DEBAR_SC3_T",
    "{DECOM,DECOR}_{T,D,1..3}",
    "DELIV_{T,D1,D2,D3,1..9}",
    "DEVER_{T,D,1..3} DEVER_SC{1..3}_{T,D,1..3}",
    "EVBAR{1,2}_{T,D,1..3}",
    "EVBAR{3,4}_{T,D,1..3} EVBAR{3,4}SC{1..3}_{1..3} EVBAR_SC3_T",
    "EVCAT{1..4}_{T,D,1..3} EVCOM{1..24}_{T,D,1..3} EVNOT{1..6}_{T,D,1..3}",
    "EVDIB1_{T,D,1..3} EVDIB1_SC{1..3}_{T,D,1..3}",
    "EVGIU{1,2}_{T,D,1..3} EVGIU{1,2}_SC{1,2}_{T,D,1..3}",
    "EVMAF{1,3}_{T,D,1..3} EVMAF2_{T,D,1..3} EVMAF2_SC{1,3}_{T,D,1..3}",
    "EVPOL{1,6,7,8,10,11,16,17,18,19,20}_{T,D,1..3}",
    "EVPOL3_{T,D,1..3} EVPOL3_SC3_{T,D,1..9}",
    "EVPOL5_{T,D,1..3} EVPOL5_SC1_{T,D,1..3} EVPOL5_SC2_{T,D,1..6} EVPOL5_SC3_{T,D,1..3}",
    "EVPOL5SC3B_{T,D,1..3}",
    "EVPOL9_{T,D} EVPOL9_{1..3}_{1..3}",
    "EVPOL12_SC1_{T,D,1,2} EVPOL12_SC{2,3}_{T,D,1..3}",
    "EVPOL13_{T,D,1..3} EVPOL13_SC1_{T,D,1,2} EVPOL13_SC{2,3}_{T,D,1..3}",
    "EVPOL15_{T,D,1..3} EVPOL15_SC{1..3}_{T,D,1..3}",
    "EVSOC2_{T,D,1..3} EVSOC2_SC{1,2}_{T,D,1..3}",
    "EVSOC{3,4,5,7,8,9,11..18}_{T,D,1..3}",
    "EVSOC6_{T,D,1..3} EVSOC6_SC{1..3}_{T,D,1..3}",
    "EVSOC10_{T,D,1..3} EVSOC10_SC1_{T,D,1..3}",
};

// A single dot between two groups belongs to the key; two dots inside braces make a range.
// "EVMAF2SC1_{1..4}.{1..3}" therefore gives twelve keys, from EVMAF2SC1_1.1 to EVMAF2SC1_4.3.
constexpr std::string_view kScelte[] = {
    "{EVBAR1,EVMAF3,EVSOC3,EVSOC11}_{1..3}.{1..3} EVCAT{1..4}_{1..3}.{1..3}",
    "DELIVSC{1..3}_{1..3}.{1..3} DEVERSC{1..3}_{1..3}.{1..3}",
    "{EVDIB1SC2,EVMAF2SC3,EVPOL5SC3B,EVSOC10SC1}_{1..3}.{1..3}",
    "EVPOL3SC3_{1..3}_{1..3}.{1..3} EVPOL5SC2_{1,2}_{1..3}.{1..3} EVPOL9_{1..3}_{1..3}.{1..3}",
    "EVMAF2SC1_{1..4}.{1..3}",
    "{EVGIUPRO1,EVGIUPRO2,EVPOL5SC3}_{1,2}.{1..3}",
    "{DEBARSC3,DECOMSC1,DECOMSC2,EVBAR2SC1,EVBAR2SC2,EVBAR2SC3,EVSOC2C3}_{1..3}",
    "EVSOC14_FC_{1..6} EVPOL16_FC_1",
};

// Keys of DiscorsiTraduzione whose texts are empty in both languages. They are rows of the table
// all the same, so the patterns above produce them too.
constexpr std::string_view kVuote[] = {
    "EVSOC14_1",     "EVSOC14_2",     "EVSOC14_3",     "EVPOL12_SC2_3",
    "EVPOL12_SC3_3", "EVPOL13_SC2_3", "EVPOL13_SC3_3",
};

// Expands the first {…} of a pattern and recurses on each choice.
void Espandi(const std::string& schema, std::set<std::string>& chiavi) {
  // The leftmost group is replaced first and the rest of the pattern is left to the recursion:
  // "EVBAR{1,2}_{T,D,1..3}" becomes "EVBAR1_{T,D,1..3}" and "EVBAR2_{T,D,1..3}", then five keys
  // from each. A pattern with no group left is a finished key.
  const auto apre = schema.find('{');
  if (apre == std::string::npos) {
    chiavi.insert(schema);
    return;
  }
  // Pairs the brace with the nearest closing one, so groups must be closed and cannot be nested.
  const auto chiude = schema.find('}', apre);
  const auto prima = schema.substr(0, apre), dopo = schema.substr(chiude + 1);
  std::stringstream scelte(schema.substr(apre + 1, chiude - apre - 1));
  for (std::string scelta; std::getline(scelte, scelta, ',');) {
    const auto punti = scelta.find("..");
    // Each choice is judged alone, so lists and ranges mix: "{3,4,5,7,8,9,11..18}" is six single
    // choices and a range of eight, fourteen in all.
    if (punti == std::string::npos) {
      Espandi(std::string(prima).append(scelta).append(dopo), chiavi);
      continue;
    }
    // Both ends are included, and the numbers are written without leading zeros.
    for (int n = std::stoi(scelta.substr(0, punti)); n <= std::stoi(scelta.substr(punti + 2)); ++n)
      Espandi(std::string(prima).append(std::to_string(n)).append(dopo), chiavi);
  }
}

std::set<std::string> Attese(std::span<const std::string_view> righe) {
  std::set<std::string> chiavi;
  for (auto riga : righe) {
    // Extraction with >> splits the row at blanks, which is why a key in these lists cannot
    // contain one.
    std::stringstream schemi{std::string(riga)};
    for (std::string schema; schemi >> schema;) Espandi(schema, chiavi);
  }
  return chiavi;
}

// A set hides a key that the table holds twice; the strict order asked for in
// RowsAreSortedForBinarySearch is what rules that out.
std::set<std::string> Presenti(Tabella tabella) {
  std::set<std::string> chiavi;
  for (const auto& v : Voci(tabella)) chiavi.emplace(v.chiave);
  return chiavi;
}

std::string Elenco(const std::vector<std::string>& chiavi) {
  std::string testo = std::to_string(chiavi.size()) + ":";
  for (const auto& c : chiavi) testo += " " + c;
  return testo;
}

// The difference is taken both ways, so one run names the missing keys as well as the unexpected
// ones. set_difference needs sorted input, which std::set gives.
void ConfrontaChiavi(Tabella tabella, const std::set<std::string>& attese) {
  const auto presenti = Presenti(tabella);
  std::vector<std::string> mancanti, estranee;
  std::ranges::set_difference(attese, presenti, std::back_inserter(mancanti));
  std::ranges::set_difference(presenti, attese, std::back_inserter(estranee));
  EXPECT_TRUE(mancanti.empty()) << "missing keys " << Elenco(mancanti);
  EXPECT_TRUE(estranee.empty()) << "unexpected keys " << Elenco(estranee);
}

std::set<std::string> ChiaviDelDizionario() {
  std::set<std::string> chiavi;
  for (const auto& f : kFrasi) chiavi.emplace(f.chiave);
  chiavi.emplace("TRVEN");  // the one phrase its writers may change
  return chiavi;
}

// Pins the lists themselves: a mistake in a pattern that changes how many keys it yields shows
// here. Sizes count distinct keys, as overlapping patterns merge in the set.
TEST(Chiavi, TheKeyListsHaveTheirSizes) {
  // and the phrases of TRVEN and "partito-", of the three detail levels and of the next decision
  EXPECT_EQ(ChiaviDelDizionario().size(), 57u + 2u + 4u);
  EXPECT_EQ(Attese(kDiscorsi).size(), 611u);
  EXPECT_EQ(Attese(kScelte).size(), 292u);
}

TEST(Chiavi, EachTableHoldsExactlyItsKeys) {
  {
    SCOPED_TRACE("Dizionario");
    ConfrontaChiavi(Dizionario, ChiaviDelDizionario());
  }
  {
    SCOPED_TRACE("DiscorsiTraduzione");
    ConfrontaChiavi(DiscorsiTraduzione, Attese(kDiscorsi));
  }
  {
    SCOPED_TRACE("ScelteTraduzione");
    ConfrontaChiavi(ScelteTraduzione, Attese(kScelte));
  }
}

TEST(Chiavi, RowsAreSortedForBinarySearch) {
  for (auto tabella : {Dizionario, DiscorsiTraduzione, ScelteTraduzione}) {
    const auto voci = Voci(tabella);
    // Looks for a neighbour that is not strictly greater, so an equal key fails just as one out of
    // order does; reaching the end means the rows ascend without duplicates.
    EXPECT_TRUE(std::ranges::adjacent_find(voci, [](const Voce& a, const Voce& b) {
                  return a.chiave >= b.chiave;
                }) == voci.end());
  }
}

TEST(Chiavi, OnlyTheSevenEmptyEntriesLackTexts) {
  const std::set<std::string_view> vuote(std::begin(kVuote), std::end(kVuote));
  std::vector<std::string> senzaTesto, nonVuote;
  for (auto tabella : {Dizionario, DiscorsiTraduzione, ScelteTraduzione}) {
    for (const auto& v : Voci(tabella)) {
      // The exemption is tied to DiscorsiTraduzione: the same key in another table would still
      // need its texts.
      const bool vuota = tabella == DiscorsiTraduzione && vuote.contains(v.chiave);
      // A text in one language is enough to break the rule for an empty entry, and a gap in one
      // language is enough to break it for the others.
      if (vuota && !(v.ita.empty() && v.eng.empty())) nonVuote.emplace_back(v.chiave);
      if (!vuota && (v.ita.empty() || v.eng.empty())) senzaTesto.emplace_back(v.chiave);
    }
  }
  EXPECT_TRUE(senzaTesto.empty()) << "keys without a text " << Elenco(senzaTesto);
  EXPECT_TRUE(nonVuote.empty()) << "keys that must be empty " << Elenco(nonVuote);
}

}  // namespace
}  // namespace text
