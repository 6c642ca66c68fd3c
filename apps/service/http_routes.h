// The service over HTTP (cpp-httplib): the routes of the API, the body limit, the rate limits,
// the headers every answer carries, and {"error":"…"} for every refusal the library makes
// itself (an unknown path, a body over the limit).
#pragma once

#include <httplib.h>

#include <string>

#include "apps/service/options.h"
#include "apps/service/rate_limit.h"
#include "apps/service/service.h"

namespace risveglio::service {

// The largest body a call takes: a ten-year game's record is well under half of it.
inline constexpr std::size_t kBodyLimit = 64 * 1024;

// The calls at once: each connection holds a thread while it is kept alive (up to 5 s idle).
inline constexpr std::size_t kWorkers = 64;

class HttpService {
 public:
  HttpService(Service& service, const Options& options);
  httplib::Server& server() { return server_; }
  // Binds HOST:PORT (any free port for 0): the port, or -1.
  int Bind(const std::string& host, int port);

 private:
  void Route();
  bool Limited(const httplib::Request& request, httplib::Response& response);

  Service& service_;
  RateLimit perAddress_, perToken_;
  httplib::Server server_;
  int listening_ = -1;  // the listening socket, once bound
};

}  // namespace risveglio::service
