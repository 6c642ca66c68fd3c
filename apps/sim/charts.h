// Charts drawn as inline SVG, so the report page needs nothing from elsewhere. Each chart
// draws one or more runs, each in its own colour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace risveglio::sim::charts {

std::string Escape(std::string_view text);
// A colour for the n-th run.
std::string_view Colour(std::size_t run);

struct Bars {
  std::string name;
  std::vector<double> values;  // one per category
};

// Horizontal bars, one group per category; `percent` shows values (0..1) as percentages.
std::string HorizontalBars(const std::vector<std::string>& categories,
                           const std::vector<Bars>& runs, bool percent);

// Vertical bars over consecutive bins of `binWidth`, starting at 0.
std::string Histogram(double binWidth, std::string_view unit, const std::vector<Bars>& runs);

struct Band {
  std::string name;
  std::vector<double> x, low, middle, high;
};

// The middle line of each run over a shaded band from low to high.
std::string BandChart(std::string_view title, const std::vector<Band>& runs);

}  // namespace risveglio::sim::charts
