/*
 * Builds the service's options in three layers: the defaults, then the command line, then the
 * request rates from the environment. The first bad value ends the parse with a message in the
 * caller's string and no options at all.
 */
#include "apps/service/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace risveglio::service {

namespace {

// The whole text must be the number: from_chars stops at the first other character, so "80x" is
// refused by the end check, and an empty text by the error.
bool ReadPort(std::string_view text, int& port) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

// A per-minute limit from the environment: RISVEGLIO_SERVICE_PER_ADDRESS, …_PER_TOKEN.
bool ReadRate(const char* name, double& rate, std::string& error) {
  const char* text = std::getenv(name);
  // An unset variable leaves the default rate in place.
  if (!text) return true;
  std::string_view view(text);
  auto [end, failed] = std::from_chars(view.data(), view.data() + view.size(), rate);
  // With a rate below 1, a RateLimit bucket could never hold the one whole request that Take
  // removes.
  if (failed != std::errc() || end != view.data() + view.size() || rate < 1) {
    error = std::string(name) + " is a number of requests per minute, at least 1";
    return false;
  }
  return true;
}

}  // namespace

std::string DefaultDatabase() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset; without HOME too, the path starts from the current
  // directory.
  std::string data = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
  return "sqlite:" + data + "/risveglio/service.sqlite";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  options.database = DefaultDatabase();
  for (int i = 1; i < argc; ++i) {
    std::string_view flag(argv[i]);
    // Both flags need a value, so a known flag in last place also gets the usage text.
    if (i + 1 >= argc || (flag != "--listen" && flag != "--database")) {
      error =
          "usage: risveglio-service [--listen HOST:PORT] [--database sqlite:PATH | "
          "postgresql://…]";
      return std::nullopt;
    }
    std::string_view value(argv[++i]);
    if (flag == "--database") {
      options.database = value;
      continue;
    }
    // Splits at the last colon, so "[::1]:8740" gives host "[::1]" and port 8740.
    std::size_t colon = value.rfind(':');
    if (colon == std::string_view::npos || colon == 0 ||
        !ReadPort(value.substr(colon + 1), options.port)) {
      error = "--listen takes HOST:PORT, not " + std::string(value);
      return std::nullopt;
    }
    options.host = value.substr(0, colon);
  }
  if (!ReadRate("RISVEGLIO_SERVICE_PER_ADDRESS", options.perAddress, error) ||
      !ReadRate("RISVEGLIO_SERVICE_PER_TOKEN", options.perToken, error))
    return std::nullopt;
  return options;
}

}  // namespace risveglio::service
