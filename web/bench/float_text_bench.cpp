// How long one float takes to become its shortest text in the WebAssembly build, where the
// standard library has no floating-point to_chars: run under Node, prints nanoseconds per
// float over the kinds of floats the game writes (angles, colours, amounts with cents), laid
// out as its change records and labels lay them (fixed).
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/float_chars.h"

int main() {
  std::vector<float> values;
  for (float angle = 360; angle > 0; angle -= 0.1f) values.push_back(angle);
  for (int k = 0; k <= 255; ++k) values.push_back(float(k) / 255);
  for (int cents = 0; cents < 400000; cents += 97) values.push_back(float(cents) / 100);
  char buffer[64];
  std::size_t written = 0;
  // The fastest of several passes: the machine's other work only ever adds time.
  double fastest = 1e30;
  for (int pass = 0; pass < 15; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (const float value : values)
      written += std::size_t(
          platform::ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr -
          buffer);
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() < fastest) fastest = spent.count();
  }
  std::printf("%.1f ns per float, the fastest of 15 passes over %zu floats (%zu characters)\n",
              fastest / double(values.size()), values.size(), written);
}
