// The kinds of numbers the game writes as text, for the benchmarks of numbers as text (native and
// WebAssembly): floats as its labels and change records lay them (angles, colours, amounts with
// cents), doubles as its journal does (changes of a float statistic, the history's hundredths,
// days).
#pragma once

#include <vector>

namespace bench {

inline std::vector<float> FloatsDelGioco() {
  std::vector<float> values;
  for (float angle = 360; angle > 0; angle -= 0.1f) values.push_back(angle);
  for (int k = 0; k <= 255; ++k) values.push_back(float(k) / 255);
  for (int cents = 0; cents < 400000; cents += 97) values.push_back(float(cents) / 100);
  return values;
}

inline std::vector<double> DoublesDelGioco() {
  std::vector<double> values;
  float stat = 2000;
  for (const float step : {0.1f, 0.5f, 2.5f, 10.0f}) {
    for (int press = 0; press < 250; ++press) {
      const float before = stat;
      stat -= step;
      values.push_back(double(stat) - double(before));
    }
  }
  for (long long cents = -50000; cents < 50000; cents += 97) values.push_back(double(cents) / 100);
  for (int day = 0; day < 1000; day += 7) values.push_back(day);
  return values;
}

}  // namespace bench
