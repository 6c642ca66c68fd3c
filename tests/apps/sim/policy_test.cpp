/*
 * Covers the rule text that drives a simulated player. Policy::Parse turns the text into a policy
 * or a worded error, Bind fixes the order in which field values arrive, and Decide and Choose then
 * answer from those values and from learned effects. Bind comes before either question, because
 * the rules name their fields while the callers pass bare vectors.
 */
#include "apps/sim/policy.h"

#include <gtest/gtest.h>

#include "engine/local_hosts.h"

namespace risveglio::sim {
namespace {

TEST(Policy, MalformedLinesAreNamed) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"weight aria", "t line 1: weight takes FIELD NUMBER"},
      {"weight aria much", "t line 1: not a number: much"},
      {"\nchoose EVSOC2 4", "t line 2: choose takes CODE and a button 1, 2 or 3"},
      {"decide DEBAR when denaro > 40", "t line 1: expected \"if\" after DEBAR"},
      {"decide DEBAR if denaro >", "t line 1: a condition is FIELD OP NUMBER [and …]"},
      {"decide DEBAR if denaro => 40", "t line 1: unknown comparison: =>"},
      {"decide DEBAR if denaro > 40 or aria < 3", "t line 1: expected \"and\""},
      {"decide DEBAR||DEVUO", "t line 1: empty code in DEBAR||DEVUO"},
      {"dance", "t line 1: unknown rule: dance"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Policy::Parse("t", c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Policy, BuiltinsParseAndReadTheirFields) {
  for (std::string_view name : Policy::BuiltinNames()) {
    std::string error;
    EXPECT_TRUE(Policy::Load(name, &error)) << name << ": " << error;
  }
  std::string error;
  // The error for an unknown name has to mention careful, a name that would have loaded.
  EXPECT_FALSE(Policy::Load("no-such-policy", &error));
  EXPECT_NE(error.find("careful"), std::string::npos) << error;
}

TEST(Policy, DecidesByTheFirstRuleThatHolds) {
  std::string error;
  Policy policy = *Policy::Parse("t",
                                 "decide DELAV if denaro < 100  # poor\n"
                                 "decide none if aria >= 50 and aria != 70\n"
                                 "decide DEVUO\n",
                                 &error);
  policy.Bind({"x", "aria", "denaro"});
  engine::MemoryLog log;
  engine::ScriptedRandom whim(log);
  // Rules are tried from the top. Denaro 50 stops at the first; aria 60 reaches the second, whose
  // none gives an empty code; aria 70 fails the != and falls through to DEVUO; 49 and 100 each
  // miss their limit by the least step.
  const struct {
    double aria, denaro;
    std::string_view code;
  } cases[] = {{10, 50, "DELAV"}, {60, 500, ""}, {70, 500, "DEVUO"}, {49, 100, "DEVUO"}};
  for (const auto& c : cases)
    EXPECT_EQ(policy.Decide({0, c.aria, c.denaro}, nullptr, whim), c.code)
        << c.aria << " " << c.denaro;
}

TEST(Policy, ChoosesTheButtonThatDidMostForWhatItWeighs) {
  std::string error;
  Policy policy = *Policy::Parse("t", "weight aria 1\nweight Toxic -2\nchoose EVPOL10 3\n", &error);
  policy.Bind({"Toxic", "aria"});
  Effects learned;
  // The vectors follow the Bind order, Toxic then aria, so {-4, 1} scores -4 * -2 + 1 * 1 = 9.
  learned.AddChoice("EVCAT1", 1, {0, 5});   // +5
  learned.AddChoice("EVCAT1", 2, {-4, 1});  // +9: the best
  learned.AddChoice("EVCAT1", 2, {-4, 1});
  learned.AddChoice("EVCAT1", 3, {1, 1});  // -1
  engine::MemoryLog log;
  engine::ScriptedRandom whim(log);
  EXPECT_EQ(policy.Choose("EVCAT1", &learned, whim), 2);
  // Nothing was learned about EVPOL10, so this 3 comes from the choose rule.
  EXPECT_EQ(policy.Choose("EVPOL10", &learned, whim), 3);
  // Unknown windows score every button alike: any of them, by whim.
  for (int i = 0; i < 20; ++i) {
    const int choice = policy.Choose("EVNOT1", &learned, whim);
    EXPECT_TRUE(choice >= 1 && choice <= 3);
  }
}

}  // namespace
}  // namespace risveglio::sim
