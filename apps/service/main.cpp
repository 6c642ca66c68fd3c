// risveglio-service: the game service. `--listen HOST:PORT` (default 127.0.0.1:8740; port 0
// takes any free one), `--database sqlite:PATH | postgresql://…` (default an SQLite file in
// the user's data folder). Prints "listening on http://HOST:PORT" once it takes calls; stops
// on SIGINT or SIGTERM after the calls in flight.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "apps/service/database.h"
#include "apps/service/http_routes.h"
#include "apps/service/migrations.h"
#include "apps/service/options.h"
#include "apps/service/rules_verifier.h"
#include "apps/service/service.h"

namespace {

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace risveglio::service;
  std::string error;
  std::optional<Options> options = ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << error << '\n';
    return 2;
  }
  // The signals are taken by one thread, which stops the server; the others never see them.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<Database> database;
  try {
    if (options->database.starts_with("sqlite:")) {
      std::filesystem::path file(options->database.substr(7));
      if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    }
    database = OpenDatabase(options->database);
    Migrate(*database);
  } catch (const std::exception& failure) {
    std::cerr << "risveglio-service: " << failure.what() << '\n';
    return 1;
  }
  RulesVerifier verifier;
  Service service(*database, verifier, NowMs);
  HttpService http(service, *options);
  httplib::Server& server = http.server();
  int port = http.Bind(options->host, options->port);
  if (port < 0) {
    std::cerr << "risveglio-service: cannot listen on " << options->host << ':' << options->port
              << '\n';
    return 1;
  }
  std::cout << "listening on http://" << options->host << ':' << port << " (" << database->Kind()
            << ")" << std::endl;
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopping, &signal);
    server.stop();
  });
  bool listened = server.listen_after_bind();
  if (!listened) raise(SIGTERM);
  stopper.join();
  return listened ? 0 : 1;
}
