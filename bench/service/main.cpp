// risveglio-service-bench: the game service's figures.
//   boards N                      board queries with N entries, on SQLite and PostgreSQL
//   load HOST PORT RECORDS SECONDS CONNECTIONS RESULTS_PER_100 [RATE [ACCEPTED]]   (load.cpp)
//   resend HOST PORT RECORDS ACCEPTED   each accepted record again, after a kill -9
//   check DATABASE                what a database holds after a load
//   postgres COMMAND [ARG …]      the command beside a throwaway PostgreSQL (with_postgres.cpp)
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "service/bench.h"

int main(int argc, char** argv) {
  using namespace risveglio::service::bench;
  // Caught so that a failure still stops the PostgreSQL cluster it started.
  try {
    std::string_view mode = argc > 1 ? argv[1] : "";
    if (argc == 3 && mode == "boards") return Boards(std::stoll(argv[2]));
    if (argc == 3 && mode == "check") return Check(argv[2]);
    if (argc >= 3 && mode == "postgres") return WithPostgres({argv + 2, argv + argc});
    if (argc == 6 && mode == "resend") return Resend(argv[2], std::stoi(argv[3]), argv[4], argv[5]);
    if (argc >= 8 && argc <= 10 && mode == "load")
      return Load(argv[2], std::stoi(argv[3]), argv[4], std::stoi(argv[5]), std::stoi(argv[6]),
                  std::stoi(argv[7]), argc >= 9 ? std::stod(argv[8]) : 0,
                  argc == 10 ? argv[9] : "");
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "risveglio-service-bench: %s\n", failure.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: risveglio-service-bench boards N | load … | resend … | check DATABASE | "
               "postgres COMMAND …\n");
  return 2;
}
