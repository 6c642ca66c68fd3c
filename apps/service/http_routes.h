// The service over HTTP (cpp-httplib): the routes of the API, the body limit, the rate limits,
// the headers every answer carries, and {"error":"…"} for every refusal the library makes
// itself (an unknown path, a body over the limit).
#pragma once

#include <httplib.h>

#include "apps/service/options.h"
#include "apps/service/rate_limit.h"
#include "apps/service/service.h"

namespace risveglio::service {

// The largest body a call takes: a ten-year game's record is well under half of it.
inline constexpr std::size_t kBodyLimit = 64 * 1024;

class HttpService {
 public:
  HttpService(Service& service, const Options& options);
  httplib::Server& server() { return server_; }

 private:
  void Route();
  bool Limited(const httplib::Request& request, httplib::Response& response);

  Service& service_;
  RateLimit perAddress_, perToken_;
  httplib::Server server_;
};

}  // namespace risveglio::service
