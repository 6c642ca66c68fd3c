// The text form of a save: what goes in comes back, a damaged document reads as nothing, and a
// line that does not suit its type loses only its own key.
#include <gtest/gtest.h>

#include <limits>

#include "engine/save_format.h"

namespace engine {
namespace {

using platform::Settings;

TEST(FormatoSalvataggio, WhatIsWrittenReadsBackTheSame) {
  const Settings settings = {
      {"GIORNO", 2147483647},
      {"mandato", -3},
      {"aria", 19.95f},
      {"denaro", -1234567.5f},
      {"bolla", std::numeric_limits<float>::denorm_min()},
      {"LINGUA", std::string("ENG")},
      {"vuoto", std::string()},
      {"riga \"strana\"\n", std::string("a\\b\"c\nd\te é")},
  };
  const std::string text = EncodeSave(settings);
  EXPECT_TRUE(text.starts_with("risveglio-save 1\n"));
  EXPECT_TRUE(text.ends_with("end 8\n"));
  EXPECT_EQ(DecodeSave(text), settings);
  EXPECT_EQ(DecodeSave(EncodeSave({})), Settings{});
}

// An editor may save the file again with CR LF line ends or a byte order mark first.
TEST(FormatoSalvataggio, AnEditorsLineEndsAndByteOrderMarkReadAsTheSave) {
  const Settings settings = {{"GIORNO", 30}, {"LINGUA", std::string("ITA")}, {"aria", 20.5f}};
  std::string crlf;
  for (const char c : EncodeSave(settings))
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& text :
       {crlf, "\xEF\xBB\xBF" + EncodeSave(settings), "\xEF\xBB\xBF" + crlf}) {
    EXPECT_EQ(DecodeSave(text), settings) << text;
    EXPECT_EQ(SaveVersion(text), kSaveFormatVersion) << text;
  }
}

TEST(FormatoSalvataggio, ADocumentThatCannotBeTrustedReadsAsNothing) {
  const std::string whole = EncodeSave({{"aria", 20.5f}, {"LINGUA", std::string("ITA")}});
  const std::string damaged[] = {
      "",
      "\n",
      "risveglio-save 1\n",         // no end line
      "risveglio-save 2\nend 0\n",  // a later format
      "risveglio-save x\nend 0\n",
      "salvataggio 1\nend 0\n",
      "risveglio-save 1\n\"aria\" float 20\nend 2\n",       // count does not match
      "risveglio-save 1\n\"aria\" float 20\nend 1\n\n",     // something after the end
      whole.substr(0, whole.size() - 3),                    // cut inside the end line
      whole.substr(0, whole.find("\"LINGUA\"") + 4),        // cut inside a key line
      whole.substr(0, whole.find("end")),                   // cut before the end line
      EncodeSave({{"a", std::string(kLargestSave, 'a')}}),  // far larger than any save
  };
  for (const std::string& text : damaged) EXPECT_EQ(DecodeSave(text), std::nullopt) << text;
}

TEST(FormatoSalvataggio, TheFirstLineTellsALaterVersionFromAnotherFile) {
  EXPECT_EQ(SaveVersion(EncodeSave({{"aria", 20.5f}})), kSaveFormatVersion);
  EXPECT_EQ(SaveVersion("risveglio-save 2\n\"aria\" vector [1,2]\nend 1\n"), 2);
  EXPECT_EQ(SaveVersion("risveglio-save 12"), 12);
  for (const char* other : {"", "risveglio-save \nend 0\n", "risveglio-save x\n",
                            "Risveglio-save 1\n", "PK\3\4", "{\"GIORNO\":3}"})
    EXPECT_EQ(SaveVersion(other), std::nullopt) << other;
}

TEST(FormatoSalvataggio, ALineThatDoesNotSuitItsTypeLosesOnlyItsKey) {
  const std::string lines[] = {
      "\"k\" int 2.5",
      "\"k\" int 1e3",
      "\"k\" int 99999999999",
      "\"k\" int \"1\"",
      "\"k\" float nan",
      "\"k\" float inf",
      "\"k\" float 1e39",
      "\"k\" float -1e39",
      "\"k\" float 0x10",
      "\"k\" float \"1\"",
      "\"k\" string ITA",
      "\"k\" string 3",
      "\"k\" string \"a",
      "\"k\" bool true",
      "\"k\" int",
      "\"k\"int 1",
      "k int 1",
      "\"k int 1",
      "",
      "\"k\" int 1 2",
      "\"k\" string \"" + std::string(kLongestEntry, 'x') + "\"",  // a giant key is not carried
  };
  for (const std::string& line : lines) {
    const std::string text = "risveglio-save 1\n\"aria\" float 20\n" + line + "\nend 2\n";
    EXPECT_EQ(DecodeSave(text), (Settings{{"aria", 20.0f}})) << line.substr(0, 80);
  }
  // A long game: both journal texts at their longest, one entry a line, read back.
  std::string diario;
  while (diario.size() < 512 * 1024) diario += "voce answer 12 EVSOC3 1 - followers=100\n";
  const Settings lunga = {{"Diario", diario}, {"DiarioStoria", diario}, {"GIORNO", 3650}};
  EXPECT_EQ(DecodeSave(EncodeSave(lunga)), lunga);
  // The longest line the reader keeps.
  const std::string longest = "\"k\" string \"" + std::string(kLongestEntry - 13, 'x') + "\"";
  ASSERT_EQ(longest.size(), kLongestEntry);
  EXPECT_EQ(DecodeSave("risveglio-save 1\n" + longest + "\nend 1\n"),
            (Settings{{"k", std::string(kLongestEntry - 13, 'x')}}));
}

TEST(FormatoSalvataggio, TheLastOfTwoLinesForOneKeyStands) {
  EXPECT_EQ(DecodeSave("risveglio-save 1\n\"k\" int 1\n\"k\" string \"x\"\nend 2"),
            (Settings{{"k", std::string("x")}}));
}

}  // namespace
}  // namespace engine
