// The command line: `risveglio-service [--listen HOST:PORT] [--database sqlite:PATH |
// postgresql://…]`, and the limits a deployment may change through the environment.
#pragma once

#include <optional>
#include <string>

namespace risveglio::service {

struct Options {
  std::string host = "127.0.0.1";
  int port = 8740;  // 0: any free port, printed when listening
  std::string database;
  // Requests allowed per minute from one address and with one token.
  double perAddress = 600, perToken = 120;
};

// The options, or nothing with `error` set.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

// sqlite:$XDG_DATA_HOME/risveglio/service.sqlite (~/.local/share without XDG_DATA_HOME).
std::string DefaultDatabase();

}  // namespace risveglio::service
