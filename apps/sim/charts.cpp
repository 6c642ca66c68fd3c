/*
 * Draws the simulator's results as SVG text: grouped horizontal bars, a grouped histogram, and
 * lines inside a shaded band. Each chart first scans all its runs for the extremes, turns them
 * into a scale, then appends shapes in painting order, since later shapes cover earlier ones.
 * Small helpers write the shapes and escape the names and labels they are given. A run's position
 * picks its colour, so runs passed in the same order keep their colours from chart to chart.
 * Nothing is kept between calls.
 */
#include "apps/sim/charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace risveglio::sim::charts {

namespace {

constexpr std::string_view kColours[] = {"#2f6fb0", "#d0632b", "#3c9a4a", "#8e4bb0",
                                         "#b03a48", "#1f9a9a", "#a08420", "#5a5a5a"};

std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Up to ~`count` round steps covering [low, high].
std::vector<double> Ticks(double low, double high, int count) {
  // Needs high above low and a positive count. For 0 to 0.37 with count 4, raw is 0.0925 and
  // magnitude 0.01; the first factor that reaches it is 10, so the step is 0.1 and the ticks are
  // 0, 0.1, 0.2 and 0.3.
  const double raw = (high - low) / count;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = magnitude;
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (raw <= factor * magnitude) {
      step = factor * magnitude;
      break;
    }
  std::vector<double> ticks;
  // Starts at the first multiple of the step not below low. Repeated addition gathers rounding
  // errors, so the small margin keeps a last tick that lands just past high, and a tick that
  // should be zero is set to exactly 0 to avoid a label of -0.
  for (double tick = std::ceil(low / step) * step; tick <= high + step * 1e-9; tick += step)
    ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0 : tick);
  return ticks;
}

std::string Label(double value) {
  const double magnitude = std::fabs(value);
  // Shortens by size: 1500000 gives 1.5M, 45000 gives 45k, 9500 stays whole, and 2.5 keeps its
  // decimal because it is below 10 and not a whole number.
  if (magnitude >= 1e6) return Fixed(value / 1e6, magnitude >= 1e7 ? 0 : 1) + "M";
  if (magnitude >= 1e4) return Fixed(value / 1e3, 0) + "k";
  return Fixed(value, magnitude != 0 && magnitude < 10 && value != std::round(value) ? 1 : 0);
}

std::string Text(double x, double y, std::string_view text, std::string_view anchor = "start",
                 std::string_view extra = "") {
  // The text is escaped but extra is pasted in as it is, so it must be ready-made attributes
  // starting with a blank.
  return "<text x=\"" + Fixed(x, 1) + "\" y=\"" + Fixed(y, 1) + "\" text-anchor=\"" +
         std::string(anchor) + "\"" + std::string(extra) + ">" + Escape(text) + "</text>";
}

std::string Rect(double x, double y, double w, double h, std::string_view fill,
                 std::string_view title) {
  // SVG does not allow negative sizes, so they are cut to 0. The title shows as a tooltip.
  return "<rect x=\"" + Fixed(x, 1) + "\" y=\"" + Fixed(y, 1) + "\" width=\"" +
         Fixed(std::max(0.0, w), 1) + "\" height=\"" + Fixed(std::max(0.0, h), 1) + "\" fill=\"" +
         std::string(fill) + "\"><title>" + Escape(title) + "</title></rect>";
}

std::string Line(double x1, double y1, double x2, double y2, std::string_view stroke) {
  return "<line x1=\"" + Fixed(x1, 1) + "\" y1=\"" + Fixed(y1, 1) + "\" x2=\"" + Fixed(x2, 1) +
         "\" y2=\"" + Fixed(y2, 1) + "\" stroke=\"" + std::string(stroke) + "\"/>";
}

std::string Open(double width, double height) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fixed(width, 0) + "\" height=\"" +
         Fixed(height, 0) + "\" viewBox=\"0 0 " + Fixed(width, 0) + " " + Fixed(height, 0) +
         "\" font-family=\"sans-serif\" font-size=\"11\">";
}

std::string Legend(const std::vector<std::string>& names, double x, double y) {
  std::string out;
  // A single run needs no key to its colour.
  if (names.size() < 2) return out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    out += Rect(x, y + double(i) * 14 - 9, 10, 10, Colour(i), names[i]);
    out += Text(x + 14, y + double(i) * 14, names[i]);
  }
  return out;
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  // Works character by character, so the ampersand of an entity just written is not escaped again.
  // Single quotes pass through, so attributes holding this text must use double quotes.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string_view Colour(std::size_t run) {
  // Colours repeat after the eighth run, so run 8 looks like run 0.
  return kColours[run % std::size(kColours)];
}

std::string HorizontalBars(const std::vector<std::string>& categories,
                           const std::vector<Bars>& runs, bool percent) {
  constexpr double kLabel = 290, kArea = 380, kBar = 11, kGap = 7, kTop = 8;
  double top = 0;
  for (const Bars& run : runs)
    for (double value : run.values) top = std::max(top, value);
  // Keeps tiny shares looking tiny: with a largest value of 0.002 the bar takes 76 of the 380
  // units instead of the full width.
  if (percent) top = std::max(top, 0.01);
  // With nothing above zero the scale becomes 1, which avoids dividing by zero.
  if (top <= 0) top = 1;
  const double group = double(runs.size()) * kBar + kGap;
  const double height = kTop + double(categories.size()) * group + 4;
  std::string svg = Open(kLabel + kArea + 70, height);
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const double y = kTop + double(c) * group;
    svg += Text(kLabel - 6, y + double(runs.size()) * kBar / 2 + 4, categories[c], "end");
    for (std::size_t r = 0; r < runs.size(); ++r) {
      // A run with fewer values than categories is drawn as 0 for those it lacks.
      const double value = c < runs[r].values.size() ? runs[r].values[c] : 0;
      const std::string shown =
          percent ? Fixed(value * 100, value < 0.1 ? 1 : 0) + "%" : Label(value);
      const double w = kArea * value / top;
      svg +=
          Rect(kLabel, y + double(r) * kBar, w, kBar - 1, Colour(r), runs[r].name + ": " + shown);
      svg += Text(kLabel + w + 4, y + double(r) * kBar + kBar - 2, shown, "start",
                  " font-size=\"9\" fill=\"#444\"");
    }
  }
  svg += Line(kLabel, 0, kLabel, height, "#999");
  return svg + "</svg>";
}

std::string Histogram(double binWidth, std::string_view unit, const std::vector<Bars>& runs) {
  constexpr double kLeft = 46, kWidth = 680, kHeight = 200, kTop = 10, kBottom = 34;
  std::size_t bins = 0;
  double top = 0;
  for (const Bars& run : runs) {
    bins = std::max(bins, run.values.size());
    for (double value : run.values) top = std::max(top, value);
  }
  if (top <= 0) top = 1;
  std::string svg = Open(kLeft + kWidth + 130, kTop + kHeight + kBottom);
  // Without bins the full width stands in for the division by zero, and the drawing loop below
  // does not run.
  const double bin = bins ? kWidth / double(bins) : kWidth;
  for (double tick : Ticks(0, top, 4)) {
    const double y = kTop + kHeight - kHeight * tick / top;
    svg += Line(kLeft, y, kLeft + kWidth, y, "#e4e4e4");
    svg += Text(kLeft - 4, y + 4, Fixed(tick * 100, 0) + "%", "end");
  }
  for (std::size_t b = 0; b < bins; ++b)
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const double value = b < runs[r].values.size() ? runs[r].values[b] : 0;
      // One unit is left free between bins and the rest is shared by the runs: 20 bins are 34
      // wide, so two runs get 16.5 each.
      const double w = (bin - 1) / double(runs.size());
      // SVG's y grows downwards, so a bar starts at its top edge. The tooltip's range includes
      // both ends: with bins of 50, bin 2 reads 100–149.
      svg += Rect(kLeft + double(b) * bin + double(r) * w, kTop + kHeight - kHeight * value / top,
                  w, kHeight * value / top, Colour(r),
                  runs[r].name + ": " + Fixed(double(b) * binWidth, 0) + "–" +
                      Fixed(double(b + 1) * binWidth - 1, 0) + " " + std::string(unit) + ", " +
                      Fixed(value * 100, 1) + "% of games");
    }
  const double span = double(bins) * binWidth;
  for (double tick : Ticks(0, span, 8))
    svg += Text(kLeft + kWidth * tick / span, kTop + kHeight + 14, Label(tick), "middle");
  svg += Text(kLeft + kWidth / 2, kTop + kHeight + 30, unit, "middle");
  svg += Line(kLeft, kTop + kHeight, kLeft + kWidth, kTop + kHeight, "#999");
  std::vector<std::string> names;
  names.reserve(runs.size());
  for (const Bars& run : runs) names.push_back(run.name);
  svg += Legend(names, kLeft + kWidth + 12, kTop + 12);
  return svg + "</svg>";
}

std::string BandChart(std::string_view title, const std::vector<Band>& runs) {
  constexpr double kLeft = 46, kWidth = 300, kHeight = 150, kTop = 22, kBottom = 30;
  // Starting from 0 keeps zero inside the vertical range even when all values are positive, and an
  // xMax of at least 1 keeps X from dividing by zero.
  double xMax = 1, low = 0, high = 0;
  for (const Band& run : runs) {
    // Takes the last x as the largest, so each run's x must be in ascending order.
    if (!run.x.empty()) xMax = std::max(xMax, run.x.back());
    for (double v : run.low) low = std::min(low, v);
    for (double v : run.high) high = std::max(high, v);
  }
  if (high <= low) high = low + 1;
  // A little headroom, so the highest point does not touch the top edge.
  high += (high - low) * 0.04;
  auto X = [&](double x) { return kLeft + kWidth * x / xMax; };
  auto Y = [&](double y) { return kTop + kHeight - kHeight * (y - low) / (high - low); };
  std::string svg = Open(kLeft + kWidth + 12, kTop + kHeight + kBottom);
  svg += Text(kLeft, 14, title, "start", " font-weight=\"bold\" font-size=\"12\"");
  for (double tick : Ticks(low, high, 4)) {
    svg += Line(kLeft, Y(tick), kLeft + kWidth, Y(tick), "#e4e4e4");
    svg += Text(kLeft - 4, Y(tick) + 4, Label(tick), "end");
  }
  for (double tick : Ticks(0, xMax, 5))
    svg += Text(X(tick), kTop + kHeight + 14, Label(tick), "middle");
  svg += Text(kLeft + kWidth / 2, kTop + kHeight + 27, "day", "middle");
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const Band& run = runs[r];
    std::string band, middle;
    // The high, middle and low lists are read by x's index, so they must be at least as long as x.
    for (std::size_t i = 0; i < run.x.size(); ++i) {
      band += Fixed(X(run.x[i]), 1) + "," + Fixed(Y(run.high[i]), 1) + " ";
      middle += Fixed(X(run.x[i]), 1) + "," + Fixed(Y(run.middle[i]), 1) + " ";
    }
    // The outline runs forward along the high values and back along the low ones, which closes the
    // polygon without crossing itself. The test before the decrement lets an unsigned index reach
    // 0.
    for (std::size_t i = run.x.size(); i-- > 0;)
      band += Fixed(X(run.x[i]), 1) + "," + Fixed(Y(run.low[i]), 1) + " ";
    svg += "<polygon points=\"" + band + "\" fill=\"" + std::string(Colour(r)) +
           "\" fill-opacity=\"0.18\" stroke=\"none\"/>";
    svg += "<polyline points=\"" + middle + "\" fill=\"none\" stroke=\"" + std::string(Colour(r)) +
           "\" stroke-width=\"1.6\"><title>" + Escape(run.name) +
           ": median, band from first to third quartile</title></polyline>";
  }
  // Marks the bottom of the range, which lies below zero when a low value is negative.
  svg += Line(kLeft, kTop + kHeight, kLeft + kWidth, kTop + kHeight, "#999");
  return svg + "</svg>";
}

}  // namespace risveglio::sim::charts
