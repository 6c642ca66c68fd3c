/*
 * Follows a study from its result to what people read: the JSON value that holds a report, the
 * quantiles, the list of paths on which two reports differ, and the HTML page drawn from one
 * report or two.
 */
#include <gtest/gtest.h>

#include "apps/sim/golden.h"
#include "apps/sim/html_report.h"
#include "apps/sim/json_value.h"
#include "apps/sim/report.h"

namespace risveglio::sim {
namespace {

TEST(Value, WritesAndReadsBackTheSameDocument) {
  const std::string text =
      "{\n  \"a\": [1,2.5,\"x\\n\"],\n  \"b\": {\n    \"c\": true,\n    \"d\": null\n  },\n"
      "  \"e\": [\n    {\n      \"f\": -3\n    }\n  ],\n  \"g\": {}\n}\n";
  std::optional<Value> value = Value::Parse(text);
  ASSERT_TRUE(value);
  // Equality of the whole text fixes the layout as well: an array of plain values stays on one
  // line, while one that holds an object is spread over several.
  EXPECT_EQ(value->Write(), text);
  EXPECT_EQ(value->At({"e"})->array()->front().Find("f")->NumberOr(0), -3);
  for (const char* bad : {"{\"a\" 1}", "[1,]", "{\"a\":1} x", "\"open", "nul"}) {
    std::string error;
    EXPECT_FALSE(Value::Parse(bad, &error)) << bad;
    EXPECT_NE(error.find("offset"), std::string::npos) << bad;
  }
}

TEST(Report, QuantilesLieBetweenTheNearestRanks) {
  const std::vector<double> values = {10, 20, 30, 40, 50};
  EXPECT_EQ(Quantile(values, 0), 10);
  EXPECT_EQ(Quantile(values, 0.25), 20);
  EXPECT_EQ(Quantile(values, 0.5), 30);
  // Between two ranks the value is interpolated: position 0.5 * (2 - 1) lies halfway from 1 to 2.
  // An empty list gives 0 instead of failing.
  EXPECT_EQ(Quantile({1, 2}, 0.5), 1.5);
  EXPECT_EQ(Quantile({}, 0.5), 0);
}

TEST(Report, DifferencesNameThePathsThatMoved) {
  const Value before = *Value::Parse(R"({"endings":{"toxicity":3,"dayCap":7},"days":[1,2]})");
  const Value after = *Value::Parse(R"({"endings":{"toxicity":4,"dayCap":7},"days":[1,3],"x":1})");
  // A key found only in the second document is reported as new, and dayCap, equal in both, is left
  // out.
  EXPECT_EQ(
      Differences(before, after),
      (std::vector<std::string>{"endings.toxicity: 3 → 4", "days[1]: 2 → 3", "x: (new) → 1"}));
  EXPECT_TRUE(Differences(before, before).empty());
}

TEST(Report, PageIsSelfContained) {
  StudyOptions options;
  options.games = 3;
  options.maxDays = 40;
  const StudyResult result = RunStudy(options, *Policy::Load("random", nullptr));
  const Value report = BuildReport(options, "random", result);
  // The page has to work as a single file, so its charts must be inline SVG.
  for (const std::string& page : {HtmlReport({report}), HtmlReport({report, report})}) {
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find("href="), std::string::npos);
    EXPECT_NE(page.find("<svg"), std::string::npos);
  }
}

}  // namespace
}  // namespace risveglio::sim
