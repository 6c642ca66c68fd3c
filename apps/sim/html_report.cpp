/*
 * Turns one or more report documents into a single HTML page. The helpers at the top read a report
 * by path and give 0, an empty string or an empty list where something is absent, so the sections
 * need no checks of their own. Each section builds its runs in the order of `reports`, which keeps
 * a run's place, and so its colour, the same in the table and the charts. HtmlReport then joins
 * the sections in page order, with one detail table per report at the end.
 */
#include "apps/sim/html_report.h"

#include <algorithm>
#include <cstdio>

#include "apps/sim/charts.h"
#include "apps/sim/endings.h"
#include "apps/sim/record.h"

namespace risveglio::sim {

namespace {

using charts::Escape;

// Stands in for any absent value. It has to outlive every call, because At returns a reference to
// it.
const Value kNull;

const Value& At(const Value& report, std::initializer_list<std::string_view> path) {
  const Value* value = report.At(path);
  return value ? *value : kNull;
}

// A missing number reads as 0, the same as a stored 0, so callers that divide by the result first
// raise it to at least 1.
double Num(const Value& report, std::initializer_list<std::string_view> path) {
  return At(report, path).NumberOr(0);
}

std::string Str(const Value& report, std::initializer_list<std::string_view> path) {
  const std::string* text = At(report, path).text();
  return text ? *text : std::string();
}

// Items that are not numbers become 0 instead of being skipped, which keeps later items at their
// own index in step with the days or bins.
std::vector<double> Numbers(const Value& array) {
  std::vector<double> numbers;
  if (const Value::Array* items = array.array())
    for (const Value& item : *items) numbers.push_back(item.NumberOr(0));
  return numbers;
}

std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Short, for legends and tooltips: the study table gives the rest.
std::string RunName(const Value& report) {
  return Str(report, {"study", "policy"}) + " d" + Fixed(Num(report, {"study", "difficulty"}), 0);
}

// The member names of one object across the reports, in first-seen order.
std::vector<std::string> Keys(const std::vector<Value>& reports, std::string_view member) {
  // A linear search instead of a set, since a set would lose the first-seen order that the chart
  // rows follow. Members found only in a later report are added at the end: a, b followed by b, c
  // gives a, b, c.
  std::vector<std::string> keys;
  for (const Value& report : reports)
    if (const Value::Object* members = At(report, {member}).object())
      for (const auto& [key, value] : *members)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  return keys;
}

std::string StudyTable(const std::vector<Value>& reports) {
  std::string html =
      "<table><tr><th></th><th>policy</th><th>difficulty</th><th>games</th><th>seed</th>"
      "<th>day cap</th><th>survey games</th><th>new game from</th><th>days: median "
      "(quartiles)</th><th>mean</th><th>unanswered windows</th></tr>";
  for (std::size_t r = 0; r < reports.size(); ++r) {
    const Value& report = reports[r];
    // The colour comes from the report's index, so this cell serves as the legend for the runs in
    // the charts. Policy and start are text from the report and are escaped, while the numeric
    // cells come from Fixed.
    html += "<tr><td><span class=\"key\" style=\"background:" + std::string(charts::Colour(r)) +
            "\"></span></td><td>" + Escape(Str(report, {"study", "policy"})) + "</td><td>" +
            Fixed(Num(report, {"study", "difficulty"}), 0) + "</td><td>" +
            Fixed(Num(report, {"study", "games"}), 0) + "</td><td>" +
            Fixed(Num(report, {"study", "seed"}), 0) + "</td><td>" +
            Fixed(Num(report, {"study", "maxDays"}), 0) + "</td><td>" +
            Fixed(Num(report, {"study", "survey"}), 0) + "</td><td>" +
            Escape(Str(report, {"study", "start"})) + "</td><td>" +
            Fixed(Num(report, {"length", "median"}), 0) + " (" +
            Fixed(Num(report, {"length", "p25"}), 0) + "–" +
            Fixed(Num(report, {"length", "p75"}), 0) + ")</td><td>" +
            Fixed(Num(report, {"length", "mean"}), 1) + "</td><td>" +
            Fixed(Num(report, {"unanswered"}), 0) + "</td></tr>";
  }
  return html + "</table>";
}

std::string Notes(const std::vector<Value>& reports) {
  std::string notes;
  for (const Value& report : reports) {
    // The note contains the word "title" itself, so the search keeps it from being added again for
    // a second report.
    if (Str(report, {"study", "start"}) != "title menu" && notes.find("title") == notes.npos)
      notes +=
          "<p class=\"note\">Some games began by clearing the store and loading the game "
          "scene, as the title menu's new-game buttons were not found.</p>";
    if (Num(report, {"unanswered"}) > 0 && notes.find("button") == notes.npos)
      notes +=
          "<p class=\"note\">Some windows had no button to answer them with; the player "
          "pressed play and the window stayed open.</p>";
  }
  return notes;
}

std::string Lengths(const std::vector<Value>& reports) {
  std::vector<charts::Bars> runs;
  double bin = 1;
  for (const Value& report : reports) {
    // At least 1, so that a report with no games gives bars of 0 and not a division by zero.
    const double games = std::max(1.0, Num(report, {"study", "games"}));
    charts::Bars bars{RunName(report), Numbers(At(report, {"length", "histogram"}))};
    // Counts become shares of the run's own games, so runs of different sizes can be compared: 30
    // games out of 200 give 0.15.
    for (double& value : bars.values) value /= games;
    bin = Num(report, {"length", "binDays"});
    runs.push_back(std::move(bars));
  }
  // A bin width missing from the report reads as 0 and is raised to 1 here.
  return charts::Histogram(std::max(1.0, bin), "days played", runs);
}

// Shows the endings that at least one report reached, as shares of the games. `ids` and `labels`
// grow together, and each run's values follow the order of `ids`, so the n-th value belongs to the
// n-th label.
std::string Endings(const std::vector<Value>& reports) {
  std::vector<std::string> ids, labels;
  for (const std::string& id : Keys(reports, "endings")) {
    bool any = false;
    // An ending stays when a single run has it; the other runs then show a bar of 0 for it, which
    // keeps the groups complete.
    for (const Value& report : reports) any |= Num(report, {"endings", id}) > 0;
    if (!any) continue;
    ids.push_back(id);
    auto label = EndingLabel(id);
    // An id without an entry in kEndings is shown as it is, so its games still appear in the
    // chart.
    labels.push_back(label ? std::string(*label) : id);
  }
  std::vector<charts::Bars> runs;
  for (const Value& report : reports) {
    const double games = std::max(1.0, Num(report, {"study", "games"}));
    charts::Bars bars{RunName(report), {}};
    for (const std::string& id : ids) bars.values.push_back(Num(report, {"endings", id}) / games);
    runs.push_back(std::move(bars));
  }
  return charts::HorizontalBars(labels, runs, true);
}

// One bar per member of an object, its value read by `read` (the member) and scaled.
template <class Read>
std::string MemberBars(const std::vector<Value>& reports, std::string_view member, bool percent,
                       Read read) {
  const std::vector<std::string> keys = Keys(reports, member);
  std::vector<charts::Bars> runs;
  for (const Value& report : reports) {
    charts::Bars bars{RunName(report), {}};
    // Goes through the keys of all reports, not just this one's. Where this report lacks a key,
    // `read` receives the null value and the readers used below turn it into 0, so every run has
    // one value per category.
    for (const std::string& key : keys)
      bars.values.push_back(read(report, At(report, {member, key})));
    runs.push_back(std::move(bars));
  }
  return charts::HorizontalBars(keys, runs, percent);
}

// Draws one band chart per tracked series, then a last one for the games still playing. That last
// chart puts the thinning of the group next to the medians, which rest on fewer games as the days
// go by.
std::string Series(const std::vector<Value>& reports) {
  std::string html = "<div class=\"grid\">";
  for (std::string_view series : kSeries) {
    std::vector<charts::Band> runs;
    runs.reserve(reports.size());
    for (const Value& report : reports)
      runs.push_back({RunName(report), Numbers(At(report, {"days", "day"})),
                      Numbers(At(report, {"days", series, "p25"})),
                      Numbers(At(report, {"days", series, "median"})),
                      Numbers(At(report, {"days", series, "p75"}))});
    html += "<div>" + charts::BandChart(series, runs) + "</div>";
  }
  std::vector<charts::Band> playing;
  for (const Value& report : reports) {
    std::vector<double> share = Numbers(At(report, {"days", "playing"}));
    const double games = std::max(1.0, Num(report, {"study", "games"}));
    // A percentage of all games in the study: 150 still playing out of 200 gives 75.
    for (double& value : share) value = value * 100 / games;
    // The same list serves as low, middle and high, so the band has no height and the line alone
    // remains.
    playing.push_back({RunName(report), Numbers(At(report, {"days", "day"})), share, share, share});
  }
  html += "<div>" + charts::BandChart("games still playing (%)", playing) + "</div>";
  return html + "</div>";
}

// Lists decisions first, then the buttons of each window, with one column per series. The header
// and the rows both loop over kSeries, and that shared order is what puts a change under its own
// heading.
std::string ChoiceTable(const Value& report) {
  std::string html = "<table><tr><th>window</th><th>button</th><th>presses</th>";
  for (std::string_view series : kSeries) html += "<th>" + std::string(series) + "</th>";
  html += "</tr>";
  // `name` comes from the report and is escaped; `button` is a fixed word or a number made here,
  // so it goes in as it is. An effect that is null or lacks a series prints zeros, because Find
  // gives null for both.
  auto row = [&](const std::string& name, const std::string& button, const Value& effect) {
    html += "<tr><td>" + Escape(name) + "</td><td>" + button + "</td><td>" +
            Fixed(effect.Find("presses") ? effect.Find("presses")->NumberOr(0) : 0, 0) + "</td>";
    for (std::string_view series : kSeries) {
      const Value* change = effect.Find(series);
      html += "<td>" + Fixed(change ? change->NumberOr(0) : 0, 2) + "</td>";
    }
    html += "</tr>";
  };
  if (const Value::Object* decisions = At(report, {"decisions"}).object())
    for (const auto& [code, effect] : *decisions) row(code, "decision", effect);
  if (const Value::Object* choices = At(report, {"choices"}).object())
    for (const auto& [context, buttons] : *choices)
      if (const Value::Array* items = buttons.array())
        for (std::size_t i = 0; i < items->size(); ++i)
          row(context, std::to_string(i + 1), (*items)[i]);
  return html + "</table>";
}

constexpr std::string_view kStyle = R"(
body { font-family: sans-serif; margin: 24px auto; max-width: 1100px; color: #222; }
h1 { font-size: 22px; } h2 { font-size: 17px; margin-top: 28px; border-bottom: 1px solid #ddd; }
table { border-collapse: collapse; font-size: 12px; }
td, th { border-bottom: 1px solid #eee; padding: 3px 8px; text-align: right; }
td:first-child, th:first-child { text-align: left; }
.key { display: inline-block; width: 12px; height: 12px; }
.grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(360px, 1fr)); gap: 8px; }
.note { color: #8a5a00; font-size: 13px; }
p.hint { color: #666; font-size: 12px; }
)";

}  // namespace

// With two or more reports the title and heading speak of a comparison; the sections are the same
// either way, since they take the whole list.
std::string HtmlReport(const std::vector<Value>& reports) {
  const bool compare = reports.size() > 1;
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>";
  html += compare ? "Risveglio balance comparison" : "Risveglio balance study";
  html += "</title><style>" + std::string(kStyle) + "</style></head><body>";
  html += compare ? "<h1>Risveglio: balance comparison</h1>" : "<h1>Risveglio: balance study</h1>";
  html += StudyTable(reports) + Notes(reports);
  html += "<h2>Game length</h2><p class=\"hint\">Share of games by the days they lasted.</p>" +
          Lengths(reports);
  html += "<h2>How the games ended</h2>" + Endings(reports);
  html +=
      "<h2>Over the days</h2><p class=\"hint\">Median, with the band from the first to the "
      "third quartile, of the games still playing on that day.</p>" +
      Series(reports);
  html += "<h2>Achievements</h2><p class=\"hint\">Share of games that unlocked each.</p>" +
          MemberBars(reports, "achievements", true,
                     [](const Value&, const Value& share) { return share.NumberOr(0); });
  html +=
      "<h2>Events opened</h2><p class=\"hint\">Times opened per game.</p>" +
      MemberBars(reports, "events", false, [](const Value& report, const Value& event) {
        const Value* opened = event.Find("opened");
        return (opened ? opened->NumberOr(0) : 0) / std::max(1.0, Num(report, {"study", "games"}));
      });
  html += "<h2>Decisions taken</h2><p class=\"hint\">Presses per game.</p>" +
          MemberBars(reports, "decisions", false, [](const Value& report, const Value& effect) {
            const Value* presses = effect.Find("presses");
            return (presses ? presses->NumberOr(0) : 0) /
                   std::max(1.0, Num(report, {"study", "games"}));
          });
  // These tables cannot be laid over each other like the charts, so each report gets its own,
  // folded until the reader opens it.
  for (std::size_t r = 0; r < reports.size(); ++r)
    html += "<details><summary>What each decision and button did: " + Escape(RunName(reports[r])) +
            " (mean change from the press until the game ran on)</summary>" +
            ChoiceTable(reports[r]) + "</details>";
  return html + "</body></html>\n";
}

}  // namespace risveglio::sim
