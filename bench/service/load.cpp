// A load of calls on a running service over loopback: each connection a player of its own that
// sends results (records from a file, one per line, each sent once) among reads of the boards,
// of its own player, of the daily challenge and of the choices.
//   risveglio-service-bench load HOST PORT RECORDS SECONDS CONNECTIONS RESULTS_PER_100 [RATE
//   [ACCEPTED]]
// prints the requests per second and the latencies. With RATE (requests per second in all, 0
// for each call as soon as the last is answered) the calls leave on a timetable, the
// connections taking turns, and a call's time runs from when it was due: a service that falls
// behind shows it in the latencies instead of slowing the load. ACCEPTED, when given, gets the
// line number, the token and the answer of every record the service accepted (for the kill -9
// check).
#include <httplib.h>

#include <atomic>
#include <barrier>
#include <fstream>
#include <mutex>
#include <thread>

#include "apps/sim/json_value.h"
#include "service/bench.h"

namespace risveglio::service::bench {

namespace {

struct Totals {
  std::mutex mutex;
  Timings reads, results;
  std::int64_t ok = 0, refused = 0, failed = 0;
};

}  // namespace

int Load(const std::string& host, int port, const std::string& recordsFile, int seconds,
         int connections, int resultsPer100, double rate, const std::string& acceptedFile) {
  std::vector<std::string> records;
  std::ifstream in(recordsFile);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) records.push_back(line);
  std::atomic<std::size_t> nextRecord{0};
  std::ofstream accepted;
  if (!acceptedFile.empty()) accepted.open(acceptedFile);
  Totals totals;
  // The load begins once every connection has made its player.
  std::chrono::steady_clock::time_point begin, end;
  std::barrier ready(connections, [&]() noexcept {
    begin = std::chrono::steady_clock::now();
    end = begin + std::chrono::seconds(seconds);
  });
  // Each connection's calls are `connections / rate` apart, the connections spread between.
  const std::chrono::duration<double> every(rate > 0 ? connections / rate : 0);
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(connections));
  for (int c = 0; c < connections; ++c)
    workers.emplace_back([&, c] {
      httplib::Client client(host, port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      client.set_read_timeout(30);
      Timings reads, results;
      std::int64_t ok = 0, refused = 0, failed = 0;
      std::string token;
      if (auto made = client.Post("/v1/players", "", "application/json");
          made && made->status == 201)
        token = *sim::Value::Parse(made->body)->Find("token")->text();
      ready.arrive_and_wait();
      httplib::Headers auth{{"Authorization", "Bearer " + token}};
      static constexpr const char* kReads[] = {"/v1/boards/days?limit=10&around=me",
                                               "/v1/players/me", "/v1/daily", "/v1/choices"};
      for (std::uint64_t n = std::uint64_t(c);
           !token.empty() && std::chrono::steady_clock::now() < end; ++n) {
        // The results spread evenly among the reads, each connection at its own phase.
        bool result = int(n * std::uint64_t(resultsPer100) % 100) < resultsPer100;
        std::size_t index = 0;
        if (result) {
          index = nextRecord++;
          if (index >= records.size()) result = false;
        }
        auto start = std::chrono::steady_clock::now();
        if (rate > 0) {
          const auto due =
              begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          every * (double(n - std::uint64_t(c)) + double(c) / connections));
          if (due >= end) break;
          std::this_thread::sleep_until(due);
          start = due;
        }
        httplib::Result answer =
            result ? client.Post("/v1/results", auth, records[index], "application/json")
                   : client.Get(kReads[n % 4], auth);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!answer) {
          ++failed;
          if (!acceptedFile.empty()) break;  // the service was killed: this run is over
          continue;
        }
        (result ? results : reads).Add(ms);
        if (answer->status == 200) {
          ++ok;
          if (result && accepted.is_open()) {
            std::lock_guard lock(totals.mutex);
            accepted << index << ' ' << token << ' ' << answer->body << '\n' << std::flush;
          }
        } else if (++refused <= 2) {
          std::fprintf(stderr, "refused %d: %s\n", answer->status, answer->body.c_str());
        }
      }
      std::lock_guard lock(totals.mutex);
      totals.reads.Merge(reads);
      totals.results.Merge(results);
      totals.ok += ok;
      totals.refused += refused;
      totals.failed += failed;
    });
  for (std::thread& worker : workers) worker.join();
  std::size_t calls = totals.reads.Count() + totals.results.Count();
  std::printf(
      "%zu calls in %d s: %.0f requests/s; reads %zu, %s; results %zu, %s; "
      "answered 200: %lld, refused: %lld, no answer: %lld\n",
      calls, seconds, double(calls) / seconds, totals.reads.Count(), totals.reads.Summary().c_str(),
      totals.results.Count(), totals.results.Summary().c_str(), static_cast<long long>(totals.ok),
      static_cast<long long>(totals.refused), static_cast<long long>(totals.failed));
  return 0;
}

int Resend(const std::string& host, int port, const std::string& recordsFile,
           const std::string& acceptedFile) {
  std::vector<std::string> records;
  std::ifstream in(recordsFile);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) records.push_back(line);
  httplib::Client client(host, port);
  std::ifstream accepted(acceptedFile);
  int sent = 0, same = 0;
  for (std::string line; std::getline(accepted, line);) {
    std::size_t first = line.find(' '), second = line.find(' ', first + 1);
    std::size_t index = std::stoul(line.substr(0, first));
    std::string token = line.substr(first + 1, second - first - 1),
                answer = line.substr(second + 1);
    httplib::Result again = client.Post("/v1/results", {{"Authorization", "Bearer " + token}},
                                        records.at(index), "application/json");
    ++sent;
    if (again && again->status == 200 && again->body == answer) ++same;
  }
  std::printf("accepted before the kill: %d; sent again after it: answered as the first time %d\n",
              sent, same);
  return sent == same ? 0 : 1;
}

}  // namespace risveglio::service::bench
