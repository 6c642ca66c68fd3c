// A language's texts from the file the build writes for it (the web build's way of reading
// them): the build's own file reads as the compiled texts, and a malformed one is refused,
// saying why, with nothing changed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/tabelle.h"

namespace text {
namespace {

// Interfaccia is included, so the comparison of texts covers four tables, in this order.
constexpr Tabella kTabelle[] = {Tabella::Dizionario, Tabella::DiscorsiTraduzione,
                                Tabella::ScelteTraduzione, Tabella::Interfaccia};

// Read in binary, so that no byte is translated on the way. A file that cannot be opened gives an
// empty string, which InstallaLingua refuses.
std::string FileDellaLingua(const std::string& lingua) {
  std::ifstream in(std::string(RISVEGLIO_TEXT_FILES_DIR) + "/testi-" + lingua + ".bin",
                   std::ios::binary);
  std::stringstream testo;
  testo << in.rdbuf();
  return testo.str();
}

// Copies the texts into strings, so the list taken before an installation stays as it was,
// whatever the rows refer to afterwards.
std::vector<std::string> Inglese() {
  std::vector<std::string> testi;
  for (const Tabella tabella : kTabelle)
    for (const Voce& voce : Voci(tabella)) testi.emplace_back(voce.eng);
  return testi;
}

TEST(InstallaLingua, TheBuildsFileReadsAsTheCompiledTexts) {
  const std::vector<std::string> compilati = Inglese();
  // An empty result means success. Without it the comparison that follows would say nothing about
  // the file, hence the ASSERT.
  ASSERT_EQ(InstallaLingua("ENG", FileDellaLingua("ENG")), "");
  EXPECT_EQ(Inglese(), compilati);
  EXPECT_EQ(Cerca(Tabella::Dizionario, "Giorno", "ENG", {}), "Day ");
  EXPECT_EQ(InstallaLingua("ITA", FileDellaLingua("ITA")), "");
  EXPECT_EQ(Cerca(Tabella::Dizionario, "Giorno", "ITA", {}), "Giorno n. ");
  EXPECT_TRUE(LinguaPresente("ITA"));
  EXPECT_TRUE(LinguaPresente("ENG"));
  EXPECT_FALSE(LinguaPresente("FRA"));
}

TEST(InstallaLingua, AMalformedFileIsRefusedAndChangesNothing) {
  const std::string file = FileDellaLingua("ENG");
  ASSERT_FALSE(file.empty());
  const auto capo = file.find('\n');
  std::string altroConto = file;
  // Turns one character from the middle of the file into a terminator: the length stays right, but
  // one text more ends than was announced.
  altroConto[file.find_first_not_of('\0', file.size() / 2)] = '\0';
  const auto ultimo = file.rfind(' ', capo);
  std::string altreChiavi = file;
  // Overwrites the eight characters that end the second number after the language, leaving the
  // line well formed but not matching this build's tables.
  altreChiavi.replace(file.rfind(' ', ultimo - 1) - 8, 8, "00000000");
  // The page's words said to run past the end of the file.
  std::string paginaLunga = file;
  paginaLunga.replace(ultimo + 1, capo - ultimo - 1, std::to_string(file.size()));
  struct Caso {
    std::string lingua, file, motivo;
  };
  // The number of fields matters as well as their form: three or five numbers after the language
  // are refused, like a negative one or a letter. The last cases damage the real file, one thing
  // at a time, to get past the checks on the first line.
  const Caso casi[] = {
      {"ENG", "", "not a file of the game's texts"},
      {"ENG", "risveglio-testi 1 ENG 0 0 0\n", "not a file of the game's texts"},
      {"ENG", file.substr(0, capo), "not a file of the game's texts"},
      {"FRA", file, "no language \"FRA\""},
      {"ITA", file, "the texts of ENG, not of ITA"},
      {"ENG", "risveglio-testi 2 ENG -1 0 0 0\n", "a malformed first line"},
      {"ENG", "risveglio-testi 2 ENG 1 x 2 0\n", "a malformed first line"},
      {"ENG", "risveglio-testi 2 ENG 1 0 2\n", "a malformed first line"},
      {"ENG", "risveglio-testi 2 ENG 1 0 2 3 4\n", "a malformed first line"},
      {"ENG", "risveglio-testi 2 ENG 1 0 1 0\n", "written for another build of the game"},
      {"ENG", altreChiavi, "written for another build of the game"},
      {"ENG", file.substr(0, file.size() - 1), "cut short or run over"},
      {"ENG", file + "x", "cut short or run over"},
      {"ENG", paginaLunga, "cut short or run over"},
      {"ENG", altroConto, "texts ended, not"},
  };
  for (const Caso& caso : casi) {
    // The reason is sought as a fragment, since the full message may carry counts or names. An
    // accepted file returns an empty string, where no fragment is found, so it fails here.
    EXPECT_NE(InstallaLingua(caso.lingua, caso.file).find(caso.motivo), std::string::npos)
        << caso.motivo << ": " << InstallaLingua(caso.lingua, caso.file);
    // Read after each refusal and in both languages, so a partial installation would be tied to
    // the case that caused it.
    EXPECT_EQ(Cerca(Tabella::Dizionario, "terra", "ENG", {}), "Soil Status") << caso.motivo;
    EXPECT_EQ(Cerca(Tabella::Dizionario, "terra", "ITA", {}), "Status terra") << caso.motivo;
  }
}

}  // namespace
}  // namespace text
