// How long one number takes to become its shortest text in the WebAssembly build, where the
// standard library has no floating-point to_chars: run under Node, prints nanoseconds per float
// over the kinds of floats the game writes (angles, colours, amounts with cents), laid out as
// its change records and labels lay them (fixed), and per double over the doubles its journal
// writes (changes of a statistic, the history's hundredths, days) and reads back from a save.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "numbers/float_chars.h"
#include "numeri_del_gioco.h"

namespace {

// The fastest of several passes over `count` values, in nanoseconds per value: the machine's
// other work only ever adds time. A pass is one call, so that only the number's own work is
// timed.
template <class Pass>
double Fastest(std::size_t count, Pass pass) {
  double fastest = 1e30;
  for (int round = 0; round < 15; ++round) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() < fastest) fastest = spent.count();
  }
  return fastest / double(count);
}

}  // namespace

int main() {
  const std::vector<float> floats = bench::FloatsDelGioco();
  const std::vector<double> doubles = bench::DoublesDelGioco();

  char buffer[64];
  std::size_t written = 0;
  auto writeAll = [&](const auto& values) {
    return Fastest(values.size(), [&] {
      for (const auto value : values)
        written += std::size_t(
            numbers::ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr -
            buffer);
    });
  };
  const double perFloat = writeAll(floats);
  const double perDouble = writeAll(doubles);
  std::vector<std::string> texts;
  for (const double value : doubles)
    texts.emplace_back(
        buffer,
        numbers::ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
  double sum = 0;
  const double perRead = Fastest(texts.size(), [&] {
    for (const std::string& text : texts) {
      double value = 0;
      numbers::FromChars(text.data(), text.data() + text.size(), value);
      sum += value;
    }
  });
  std::printf(
      "%.1f ns per float, %.1f ns per double (read back: %.1f ns), the fastest of 15 passes "
      "over %zu floats and %zu doubles (%zu characters, sum %.0f)\n",
      perFloat, perDouble, perRead, floats.size(), doubles.size(), written, sum);
}
