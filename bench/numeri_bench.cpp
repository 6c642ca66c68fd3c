// Numbers as text, natively: our forms (the ones the WebAssembly build uses, as its standard
// library has none for floating point) beside the standard library's, on the kinds of numbers
// the game writes (numeri_del_gioco.h), and its doubles read back from a save.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "numbers/float_chars.h"
#include "numeri_del_gioco.h"

namespace {

template <class T, bool kStandard>
void BM_AsText(benchmark::State& state) {
  const std::vector<T> values = [] {
    if constexpr (std::is_same_v<T, float>)
      return bench::FloatsDelGioco();
    else
      return bench::DoublesDelGioco();
  }();
  char buffer[64];
  for (auto _ : state) {
    for (const T value : values) {
      const auto result =
          kStandard ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                    : numbers::fallback::ToChars(buffer, buffer + sizeof buffer, value,
                                                 std::chars_format::fixed);
      benchmark::DoNotOptimize(result.ptr);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}
BENCHMARK(BM_AsText<float, false>);
BENCHMARK(BM_AsText<float, true>);
BENCHMARK(BM_AsText<double, false>);
BENCHMARK(BM_AsText<double, true>);

template <bool kStandard>
void BM_DoubleFromText(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const double value : bench::DoublesDelGioco()) {
    char buffer[64];
    texts.emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  }
  for (auto _ : state) {
    for (const std::string& text : texts) {
      double value = 0;
      const char* end = text.data() + text.size();
      if constexpr (kStandard)
        std::from_chars(text.data(), end, value);
      else
        numbers::fallback::FromChars(text.data(), end, value);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(texts.size()));
}
BENCHMARK(BM_DoubleFromText<false>);
BENCHMARK(BM_DoubleFromText<true>);

}  // namespace
