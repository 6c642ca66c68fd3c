/*
 * Runs a study in two batches on the same machinery: an optional survey of random play, then the
 * games of the policy itself. Both policies are bound to one list of tracked fields, so their
 * snapshots and effects share the same indices. RunGames lets threads take games as they become
 * free but delivers the records by index, under a mutex, so the callbacks that merge results need
 * no lock of their own.
 */
#include "apps/sim/study.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "apps/sim/player.h"

namespace risveglio::sim {

namespace {

// Independent streams of seeds: each game has its own, for the game and for the player.
enum Stream : std::uint64_t { kGame, kWhim, kSurveyGame, kSurveyWhim };

// Combines the three inputs and scrambles the bits with the SplitMix64 finalizer, so neighbouring
// games get unrelated seeds. The + 1 lets index 0 and stream 0 contribute too; unsigned overflow
// simply wraps.
std::uint64_t Mix(std::uint64_t seed, int index, Stream stream) {
  std::uint64_t z = seed * 0x9e3779b97f4a7c15ULL ^
                    (std::uint64_t(index) + 1) * 0xbf58476d1ce4e5b9ULL ^
                    (std::uint64_t(stream) + 1) * 0x94d049bb133111ebULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Shared by both batches, so progress runs on from the survey into the study instead of starting
// again.
struct Tally {
  int done = 0;
  int total = 0;
  const Progress& progress;
};

// Plays `count` games on up to `threads` threads, in any order, and hands each record to
// `deliver` in the order of the games.
void RunGames(int count, int threads, const std::function<GameRecord(int)>& play,
              const std::function<void(int, GameRecord&&)>& deliver, Tally& tally) {
  if (count <= 0) return;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<GameRecord>> waiting(std::size_t(count), std::nullopt);
  int next_to_play = 0, next_to_deliver = 0;
  auto work = [&] {
    while (true) {
      int index;
      {
        std::lock_guard lock(mutex);
        if (next_to_play == count) return;
        index = next_to_play++;
      }
      // Played outside the lock; holding it here would make the games run one at a time.
      GameRecord record = play(index);
      std::lock_guard lock(mutex);
      waiting[std::size_t(index)] = std::move(record);
      // If game 2 ends before 0 and 1, its record waits in its slot; whichever thread fills the
      // gap delivers all that are ready in a row.
      while (next_to_deliver < count && waiting[std::size_t(next_to_deliver)]) {
        deliver(next_to_deliver, std::move(*waiting[std::size_t(next_to_deliver)]));
        waiting[std::size_t(next_to_deliver)].reset();
        ++next_to_deliver;
      }
      ++tally.done;
      changed.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < std::clamp(threads, 1, count); ++i) workers.emplace_back(work);
  {
    std::unique_lock lock(mutex);
    while (next_to_deliver < count) {
      changed.wait_for(lock, std::chrono::milliseconds(100));
      // Called on the thread that started the batch, with the mutex held, so a slow callback holds
      // up the workers. The timeout above keeps the elapsed time moving during long games.
      if (tally.progress) tally.progress(tally.done, tally.total);
    }
  }
  for (std::thread& worker : workers) worker.join();
}

}  // namespace

// Rounds up and stays at least 1: a cap of 3650 gives a sample every 37 days.
int SampleEvery(int maxDays) {
  return std::max(1, (maxDays + 99) / 100);
}

StudyResult RunStudy(const StudyOptions& options, Policy policy, const Progress& progress) {
  const auto start = std::chrono::steady_clock::now();
  StudyResult result;
  result.tracked = TrackedFields(policy);
  policy.Bind(result.tracked);
  Policy random = *Policy::Load("random", nullptr);
  random.Bind(result.tracked);
  const GameSettings settings{options.difficulty, options.maxDays, SampleEvery(options.maxDays)};
  result.surveyGames = policy.learns() ? std::max(0, options.survey) : 0;
  Tally tally{0, result.surveyGames + std::max(0, options.games), progress};

  Effects learned;
  const Player surveyor(random, nullptr, result.tracked, settings);
  RunGames(
      result.surveyGames, options.threads,
      [&](int i) {
        return surveyor.Play(Mix(options.seed, i, kSurveyGame), Mix(options.seed, i, kSurveyWhim));
      },
      [&](int, GameRecord&& record) {
        learned.Merge(record.effects);
        result.daysPlayed += record.days;
      },
      tally);

  // The survey's threads are joined by now, so the effects learned are complete and no longer
  // change while games read them.
  const Player player(policy, result.surveyGames ? &learned : nullptr, result.tracked, settings);
  result.games.resize(std::size_t(std::max(0, options.games)));
  RunGames(
      options.games, options.threads,
      [&](int i) { return player.Play(Mix(options.seed, i, kGame), Mix(options.seed, i, kWhim)); },
      [&](int i, GameRecord&& record) {
        result.effects.Merge(record.effects);
        record.effects = {};
        result.daysPlayed += record.days;
        result.games[std::size_t(i)] = std::move(record);
      },
      tally);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace risveglio::sim
