// The JSON the tools speak: shortest numbers, escaped strings, the scalars the console reads.
#include "engine/json.h"
#include "engine/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::json {
namespace {

// Checks both directions of the JSON text: values turned into numbers, quoted strings and whole
// documents, and single scalars read back. The tests are tables of input and exact expected text,
// so a change of even one character in the output fails. The writer is driven as a chain of calls
// in which End closes the innermost open array or object.
TEST(Json, NumbersAreTheShortestTextThatReadsBackTheSame) {
  // Negative zero is written without its sign, and 1000000 stays in plain digits although 1e+6
  // would be shorter.
  const std::pair<double, const char*> doppi[] = {
      {20, "20"},           {-4, "-4"},
      {1000000, "1000000"}, {0, "0"},
      {-0.0, "0"},          {0.5, "0.5"},
      {19.95, "19.95"},     {1e21, "1e+21"},
      {1e-7, "1e-7"},       {123456789012, "123456789012"},
  };
  for (const auto& [valore, testo] : doppi) EXPECT_EQ(Number(valore), testo) << testo;

  // Floats need their own shortest form: 19.95f widened to double is about 19.950000762939453, and
  // its shortest double text would carry those extra digits.
  const std::pair<float, const char*> singoli[] = {
      {19.95f, "19.95"}, {0.1f, "0.1"},      {20.f, "20"},     {1000000.5f, "1000000.5"},
      {-0.05f, "-0.05"}, {10000.f, "10000"}, {3e38f, "3e+38"},
  };
  for (const auto& [valore, testo] : singoli) EXPECT_EQ(Number(valore), testo) << testo;

  // JSON has no spelling for NaN or infinity, so both become null and do not read back as numbers.
  EXPECT_EQ(Number(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(Number(std::numeric_limits<float>::infinity()), "null");
}

TEST(Json, StringsAreQuotedWithEveryControlCharacterEscaped) {
  // The explicit length 3 keeps the trailing zero byte, which a view made from the literal alone
  // would drop. The bytes of è pass through unescaped.
  const std::pair<std::string_view, const char*> casi[] = {
      {"", R"("")"},
      {"Osric", R"("Osric")"},
      {"a \"b\" \\ c", R"("a \"b\" \\ c")"},
      {"riga\nriga\r\t", R"("riga\nriga\r\t")"},
      {std::string_view("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
      {"città è", "\"città è\""},
  };
  for (const auto& [testo, atteso] : casi) EXPECT_EQ(Quote(testo), atteso);
}

TEST(Json, TheWriterPutsEveryCommaColonAndBracket) {
  struct Caso {
    void (*scrivi)(Writer&);
    const char* atteso;
  };
  const Caso casi[] = {
      {[](Writer& w) { w.Array().End(); }, "[]"},
      {[](Writer& w) { w.Object().End(); }, "{}"},
      {[](Writer& w) { w.Array().Value(7).Value("a\"b").Value(true).Null().End(); },
       R"([7,"a\"b",true,null])"},
      {[](Writer& w) { w.Array().Array().End().Array().Value(1).End().Object().End().End(); },
       "[[],[1],{}]"},
      {[](Writer& w) {
         w.Object().Member("day", 3).Key("list").Array().Value(0.5f).End().Member("x", -2.25);
         w.Key("o").Object().Member("n", std::size_t(4)).End().End();
       },
       R"({"day":3,"list":[0.5],"x":-2.25,"o":{"n":4}})"},
      {[](Writer& w) {
         // A value begun and taken back leaves the document as it was.
         w.Array().Value(1);
         // The mark is taken after [1, and going back to it drops the 2 together with the array
         // still open around it. The nesting returns too, so 3 follows as ,3 and a single End
         // closes the outer array.
         const Writer::Mark mark = w.Here();
         w.Array().Value(2);
         w.Back(mark);
         w.Value(3).End();
       },
       "[1,3]"},
  };
  for (const Caso& caso : casi) {
    // The text already there must survive, since the writer appends.
    std::string out = "x";
    Writer writer(out);
    caso.scrivi(writer);
    EXPECT_EQ(out, std::string("x") + caso.atteso);
  }
}

TEST(Json, ParseScalarReadsExactlyOneJsonScalar) {
  struct Caso {
    std::string_view testo;
    std::optional<Scalar> valore;
  };
  // An empty optional means the text was refused, unlike the Null scalar that null gives. The
  // surrogate pair d83c df0d joins into U+1F30D, four bytes in UTF-8. 1e400 is refused as beyond a
  // double's range, and 2026-03-08 because characters remain after its leading number.
  const Caso casi[] = {
      {"true", Scalar(true)},
      {"false", Scalar(false)},
      {"null", Scalar(Null{})},
      {"50", Scalar(50.0)},
      {"-4", Scalar(-4.0)},
      {"19.95", Scalar(19.95)},
      {"1e3", Scalar(1000.0)},
      {"-0.5E-1", Scalar(-0.05)},
      {"0", Scalar(0.0)},
      {R"("")", Scalar(std::string())},
      {R"("Osric")", Scalar(std::string("Osric"))},
      {R"("a\nb\t\"\\\/")", Scalar(std::string("a\nb\t\"\\/"))},
      {R"("\u00e8")", Scalar(std::string("è"))},
      {R"("\ud83c\udf0d")", Scalar(std::string("\xF0\x9F\x8C\x8D"))},
      {"", std::nullopt},
      {"01", std::nullopt},
      {"1.", std::nullopt},
      {".5", std::nullopt},
      {"+1", std::nullopt},
      {"1e", std::nullopt},
      {"-", std::nullopt},
      {"1e400", std::nullopt},
      {"NaN", std::nullopt},
      {"Infinity", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"tru", std::nullopt},
      {"True", std::nullopt},
      {"Osric", std::nullopt},
      {"2026-03-08", std::nullopt},
      {R"(")", std::nullopt},
      {R"("abc)", std::nullopt},
      {R"("a"b")", std::nullopt},
      {R"("a\")", std::nullopt},
      {R"("\x")", std::nullopt},
      {R"("\u12")", std::nullopt},
      {R"("\u12g4")", std::nullopt},
      {"\"a\nb\"", std::nullopt},
  };
  for (const Caso& caso : casi) EXPECT_EQ(ParseScalar(caso.testo), caso.valore) << caso.testo;
}

}  // namespace
}  // namespace engine::json
