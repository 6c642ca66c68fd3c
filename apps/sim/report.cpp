/*
 * Turns the records of a finished study into one JSON value. BuildReport calls a helper for most
 * sections: those about games walk result.games, while decisions and choices read the effects
 * already merged in the result. Survey games appear only as a number, because neither result.games
 * nor result.effects includes them. Lists of numbers are sorted before they reach Quantile, and
 * event, decision and choice codes pass through InNaturalOrder before they are written.
 */
#include "apps/sim/report.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "apps/sim/endings.h"
#include "services/tabella_achievements.h"

namespace risveglio::sim {

namespace {

// Codes in the order a reader expects: EVCOM2 before EVCOM10.
bool NaturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && digit(a[ei])) ++ei;
      while (ej < b.size() && digit(b[ej])) ++ej;
      const std::string_view na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
      // Runs of digits are compared by length before text, so "2" comes before "10" with no
      // conversion to an integer that could overflow. Leading zeros count towards the length: "02"
      // sorts after "9".
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // When one code is the beginning of the other, the shorter goes first. Equal codes give false,
  // as std::sort requires of its comparison.
  return a.size() - i < b.size() - j;
}

// The result points into the map's own entries, so the map must outlive it and keep them.
template <class Map>
std::vector<typename Map::const_pointer> InNaturalOrder(const Map& map) {
  std::vector<typename Map::const_pointer> entries;
  entries.reserve(map.size());
  for (const auto& entry : map) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(),
            [](auto a, auto b) { return NaturalLess(a->first, b->first); });
  return entries;
}

// A fraction of the games, not a percentage; with no games it is 0 instead of a division by zero.
Value Share(long long count, std::size_t games) {
  return Value(Rounded(games ? double(count) / double(games) : 0));
}

Value Study(const StudyOptions& options, std::string_view policy, const StudyResult& result) {
  Value study = Value::MakeObject();
  study.Set("policy", std::string(policy));
  study.Set("difficulty", options.difficulty);
  study.Set("games", options.games);
  study.Set("seed", double(options.seed));
  study.Set("maxDays", options.maxDays);
  study.Set("survey", result.surveyGames);
  const auto fromTitle = std::count_if(result.games.begin(), result.games.end(),
                                       [](const GameRecord& game) { return game.fromTitle; });
  // The test for zero comes first, so a study without games takes the first label too.
  study.Set("start", fromTitle == 0                                  ? "store clear, load 1"
                     : std::size_t(fromTitle) == result.games.size() ? "title menu"
                                                                     : "mixed");
  return study;
}

Value Length(const StudyOptions& options, const StudyResult& result) {
  std::vector<double> days;
  for (const GameRecord& game : result.games) days.push_back(game.days);
  std::sort(days.begin(), days.end());
  Value length = Value::MakeObject();
  const double mean =
      days.empty() ? 0 : std::accumulate(days.begin(), days.end(), 0.0) / double(days.size());
  length.Set("mean", Rounded(mean));
  length.Set("min", days.empty() ? 0 : days.front());
  length.Set("p25", Rounded(Quantile(days, 0.25)));
  length.Set("median", Rounded(Quantile(days, 0.5)));
  length.Set("p75", Rounded(Quantile(days, 0.75)));
  length.Set("max", days.empty() ? 0 : days.back());
  // Rounding up keeps the histogram to about forty bars: a cap of 3650 days gives bins of 92 days
  // and 40 counters, and a game of 100 days falls in the second.
  const int bin = std::max(1, (options.maxDays + 39) / 40);
  std::vector<int> counts(std::size_t(options.maxDays / bin + 1), 0);
  // Clamped at both ends: a negative length goes to the first bin, and one past the last bin is
  // counted there, so the index stays inside the vector.
  for (double day : days)
    ++counts[std::min(counts.size() - 1, std::size_t(std::max(0.0, day)) / std::size_t(bin))];
  length.Set("binDays", bin);
  Value histogram(Value::Array{});
  for (int count : counts) histogram.Push(count);
  length.Set("histogram", std::move(histogram));
  return length;
}

// Goes over the table and not the games, so an ending nobody reached is still written, as 0, while
// an id absent from the table is not counted.
Value Endings(const StudyResult& result) {
  Value endings = Value::MakeObject();
  for (const Ending& ending : kEndings) {
    const auto count =
        std::count_if(result.games.begin(), result.games.end(),
                      [&](const GameRecord& game) { return game.ending == ending.id; });
    endings.Set(ending.id, double(count));
  }
  return endings;
}

Value Achievements(const StudyResult& result) {
  Value achievements = Value::MakeObject();
  for (const VoceAchievement& voce : kAchievements) {
    long long count = 0;
    for (const GameRecord& game : result.games)
      count += std::count(game.achievements.begin(), game.achievements.end(), voce.chiave);
    achievements.Set(voce.chiave, Share(count, result.games.size()));
  }
  return achievements;
}

Value Events(const StudyResult& result) {
  std::map<std::string, std::pair<long long, long long>, std::less<>> totals;  // opened, games
  for (const GameRecord& game : result.games)
    for (const auto& [code, opened] : game.events) {
      auto& total = totals[code];
      total.first += opened;
      // A game's map holds each code once, so this counts games while the other half adds up
      // openings. A code opened 3 times in one game and once in another, out of four games, gives
      // opened 4 and games 0.5.
      total.second += 1;
    }
  Value events = Value::MakeObject();
  for (const auto* entry : InNaturalOrder(totals)) {
    const auto& [code, total] = *entry;
    Value event = Value::MakeObject();
    event.Set("opened", double(total.first));
    event.Set("games", Share(total.second, result.games.size()));
    events.Set(code, std::move(event));
  }
  return events;
}

// The quartiles at each point cover only the games that still have a sample there, so late points
// rest on fewer games; "playing" tells how many. Two games with 3 and 5 samples give five points,
// with playing 2, 2, 2, 1, 1.
Value Days(const StudyOptions& options, const StudyResult& result) {
  const int every = SampleEvery(options.maxDays);
  std::size_t points = 0;
  for (const GameRecord& game : result.games) points = std::max(points, game.samples.size());
  Value days = Value::MakeObject();
  days.Set("every", every);
  Value day(Value::Array{}), playing(Value::Array{});
  // Flat layout, three arrays in a row for each series (p25, median, p75): the series at index 2
  // owns entries 6 to 8.
  std::vector<Value> bands(kSeries.size() * 3, Value(Value::Array{}));
  std::vector<double> values;
  for (std::size_t point = 0; point < points; ++point) {
    day.Push(int(point) * every);
    int count = 0;
    for (const GameRecord& game : result.games) count += game.samples.size() > point;
    playing.Push(count);
    for (std::size_t series = 0; series < kSeries.size(); ++series) {
      values.clear();
      for (const GameRecord& game : result.games)
        if (game.samples.size() > point) values.push_back(game.samples[point][series]);
      // Quantile needs sorted input. The list is not empty here, because the number of points is
      // the sample count of the longest record.
      std::sort(values.begin(), values.end());
      for (int band = 0; band < 3; ++band)
        bands[series * 3 + std::size_t(band)].Push(Rounded(Quantile(values, 0.25 * (band + 1))));
    }
  }
  days.Set("day", std::move(day));
  days.Set("playing", std::move(playing));
  for (std::size_t series = 0; series < kSeries.size(); ++series) {
    Value band = Value::MakeObject();
    band.Set("p25", std::move(bands[series * 3]));
    band.Set("median", std::move(bands[series * 3 + 1]));
    band.Set("p75", std::move(bands[series * 3 + 2]));
    days.Set(kSeries[series], std::move(band));
  }
  return days;
}

// The mean change of the series after a press, and how often it was pressed.
Value Effect(const EffectSum& sum) {
  Value effect = Value::MakeObject();
  effect.Set("presses", double(sum.presses));
  // The position in kSeries doubles as the index of the mean, which holds only while the tracked
  // fields start with kSeries in the same order. Without presses 0 is written and no mean is asked
  // for.
  for (std::size_t series = 0; series < kSeries.size(); ++series)
    effect.Set(kSeries[series], Rounded(sum.presses ? sum.Mean(series) : 0));
  return effect;
}

Value Choices(const StudyResult& result) {
  Value choices = Value::MakeObject();
  for (const auto* entry : InNaturalOrder(result.effects.choices())) {
    const auto& [context, sums] = *entry;
    Value buttons(Value::Array{});
    // Buttons without presses are pushed too, so the place in the array still tells which button
    // it is.
    for (const EffectSum& sum : sums) buttons.Push(Effect(sum));
    choices.Set(context, std::move(buttons));
  }
  return choices;
}

Value Decisions(const StudyResult& result) {
  Value decisions = Value::MakeObject();
  for (const auto* entry : InNaturalOrder(result.effects.decisions()))
    decisions.Set(entry->first, Effect(entry->second));
  return decisions;
}

}  // namespace

// Interpolates linearly between neighbours: for 10, 20, 30, 40 and p = 0.25 the position is 0.75,
// giving 17.5. The early return also keeps size() - 1 from wrapping around on an empty list.
double Quantile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  const double at = p * double(sorted.size() - 1);
  const std::size_t low = std::size_t(std::floor(at));
  // At p = 1 the lower rank is already the last element, so the upper one must not step past it.
  const std::size_t high = std::min(low + 1, sorted.size() - 1);
  return sorted[low] + (at - double(low)) * (sorted[high] - sorted[low]);
}

Value BuildReport(const StudyOptions& options, std::string_view policy, const StudyResult& result) {
  Value report = Value::MakeObject();
  report.Set("format", kReportFormat);
  report.Set("study", Study(options, policy, result));
  report.Set("length", Length(options, result));
  report.Set("endings", Endings(result));
  report.Set("achievements", Achievements(result));
  report.Set("events", Events(result));
  long long unanswered = 0;
  for (const GameRecord& game : result.games) unanswered += game.unanswered;
  report.Set("unanswered", double(unanswered));
  report.Set("days", Days(options, result));
  report.Set("decisions", Decisions(result));
  report.Set("choices", Choices(result));
  return report;
}

}  // namespace risveglio::sim
