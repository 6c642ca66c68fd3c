/*
 * Serves integers from a queue of forced results first, then from a xoshiro256** generator. Seed
 * spreads one number over its four words, Next advances them, and State and Restore turn them into
 * text and back. NewGame relies on drawn_ to tell whether the words still stand where seed_ put
 * them.
 */
#include "engine/scripted_random.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

namespace engine {

namespace {
// Advances x in place, so four calls in a row turn one seed into four different words.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void ScriptedRandom::Seed(std::uint64_t seed) {
  seed_ = seed;
  drawn_ = false;
  for (auto& word : state_) word = SplitMix(seed);
}

// Keeps the present seed while nothing has been drawn, so a first game runs on the seed the host
// gave; Seed clears drawn_, so a second call in a row returns the same number.
std::uint64_t ScriptedRandom::NewGame() {
  // 53 bits, so a JavaScript number holds it exactly.
  if (drawn_) Seed(Next() >> 11);
  return seed_;
}

std::string ScriptedRandom::State() const {
  std::string out;
  char word[17];
  for (std::uint64_t value : state_) {
    if (!out.empty()) out += ' ';
    for (int i = 15; i >= 0; --i, value >>= 4) word[i] = "0123456789abcdef"[value & 15];
    out.append(word, 16);
  }
  return out;
}

bool ScriptedRandom::Restore(std::string_view state) {
  // Parsed aside, so that a malformed text leaves the generator as it was.
  std::uint64_t words[4];
  for (std::size_t i = 0; i < std::size(words); ++i) {
    if (i > 0 && (state.empty() || state.front() != ' ')) return false;
    if (i > 0) state.remove_prefix(1);
    const auto end = std::from_chars(state.data(), state.data() + state.size(), words[i], 16);
    if (end.ec != std::errc() || end.ptr == state.data()) return false;
    state.remove_prefix(std::size_t(end.ptr - state.data()));
  }
  // xoshiro never leaves the all-zero state, and no state it reaches leads there.
  if (!state.empty() || (words[0] | words[1] | words[2] | words[3]) == 0) return false;
  std::copy(std::begin(words), std::end(words), std::begin(state_));
  // The words no longer follow from seed_, so the next NewGame has to draw a fresh one.
  drawn_ = true;
  return true;
}

// xoshiro256**: small, fast and the same everywhere, unlike the standard distributions.
std::uint64_t ScriptedRandom::Next() {
  drawn_ = true;
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  if (!forced_.empty()) {
    const int value = forced_.front();
    // Taken off even when it does not fit, so one bad roll cannot block those behind it.
    forced_.pop_front();
    if (value >= minInclusive && value < maxExclusive) return value;
    log_.Write("error: forced roll " + std::to_string(value) + " is outside " +
               std::to_string(minInclusive) + ".." + std::to_string(maxExclusive - 1) +
               "; the seeded source was used");
  }
  const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For a span of 6, UINT64_MAX % 6 is 3, so the top four values are redrawn and the rest split
  // into whole groups of six.
  std::uint64_t draw;
  do draw = Next();
  while (draw >= limit);
  return int(std::int64_t(minInclusive) + std::int64_t(draw % span));
}

}  // namespace engine
