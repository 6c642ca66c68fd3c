/*
 * Carries HTTP calls to the service and its answers back as JSON. The constructor sets up the
 * server, its handlers and its routes; Bind comes after it and relies on the socket noted by the
 * callback set there. A request first passes the rate limits, then its route hands the token, the
 * body and any part of the path to one service method, and Send writes the result. Refusals made
 * here or by the library take the same JSON form through Refuse.
 */
#include "apps/service/http_routes.h"

#include <sys/socket.h>

#include <iostream>

#include "apps/service/json_out.h"

namespace risveglio::service {

namespace {

constexpr std::string_view kBearer = "Bearer ";

// The view points into the request's own header, so it must not outlive the request. A missing
// header and one of another scheme both give an empty token, which the callers treat as no token.
std::string_view TokenOf(const httplib::Request& request) {
  auto found = request.headers.find("Authorization");
  if (found == request.headers.end()) return {};
  std::string_view value = found->second;
  return value.starts_with(kBearer) ? value.substr(kBearer.size()) : std::string_view();
}

Request Of(const httplib::Request& request) {
  return {TokenOf(request), request.body};
}

void Send(httplib::Response& response, const Answer& answer) {
  response.status = answer.status;
  response.set_content(answer.body, "application/json");
}

void Refuse(httplib::Response& response, int status, std::string_view error) {
  Send(response, {status, JsonObject().Text("error", error).Done()});
}

// The page is served from its own origin and calls with a bearer token, never a cookie, so any
// origin may call; no page may frame the answers.
void Headers(httplib::Response& response) {
  static constexpr std::pair<const char*, const char*> kHeaders[] = {
      {"Access-Control-Allow-Origin", "*"},
      {"Access-Control-Allow-Headers", "Authorization, Content-Type"},
      {"Access-Control-Allow-Methods", "GET, POST, PUT, OPTIONS"},
      {"Access-Control-Max-Age", "86400"},
      {"Content-Security-Policy", "default-src 'none'; frame-ancestors 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", "no-store"},
  };
  // More than one handler can run this on the same response, and set_header adds a header instead
  // of replacing it; without the test a second pass would send the names twice.
  for (const auto& [name, value] : kHeaders)
    if (!response.has_header(name)) response.set_header(name, value);
}

std::string StatusReason(int status) {
  switch (status) {
    case 400:
      return "a malformed request (a POST or PUT needs a Content-Length, 0 for no body)";
    case 404:
      return "no such call";
    case 405:
      return "this call does not take that method";
    case 413:
      return "the body is larger than " + std::to_string(kBodyLimit) + " bytes";
    default:
      return "the request was refused (" + std::to_string(status) + ")";
  }
}

}  // namespace

HttpService::HttpService(Service& service, const Options& options)
    : service_(service), perAddress_(options.perAddress), perToken_(options.perToken) {
  server_.set_payload_max_length(kBodyLimit);
  // An answer's headers and body leave in separate writes: without this, each waits for the
  // caller's delayed acknowledgement (some 40 ms).
  server_.set_tcp_nodelay(true);
  // The server takes ownership of the pool and deletes it when it stops listening.
  server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // The library's default closes a connection after its fifth call: the caller then connects
  // again, and more connections wait in the listening queue.
  server_.set_keep_alive_max_count(1000);
  // The library calls this with a new socket before binding it, which is how its descriptor gets
  // out to Bind. A callback set here replaces the library's own options, so those are applied
  // first.
  server_.set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    listening_ = socket;
  });
  server_.set_read_timeout(10);
  server_.set_write_timeout(10);
  // Handled ends the call here with the response Limited has written; Unhandled lets it go on to
  // its route.
  server_.set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        return Limited(request, response) ? httplib::Server::HandlerResponse::Handled
                                          : httplib::Server::HandlerResponse::Unhandled;
      });
  server_.set_post_routing_handler(
      [](const httplib::Request&, httplib::Response& response) { Headers(response); });
  server_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // The library comes here for any status of 400 or more, including those the service answers
    // itself. A body already written is kept, so an unknown board keeps its own message and only a
    // bare status gets a general one.
    if (response.body.empty()) Refuse(response, response.status, StatusReason(response.status));
    Headers(response);
  });
  server_.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, const std::exception_ptr& error) {
        // Rethrowing is the way to read an exception_ptr. The reason goes to standard error only;
        // the caller gets a fixed text that shows nothing of the failure.
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& failure) {
          std::cerr << "risveglio-service: " << failure.what() << '\n';
        } catch (...) {
        }
        Refuse(response, 500, "the service failed; nothing was changed");
        Headers(response);
      });
  Route();
}

// For port 0 the result is the port the system chose, which the caller needs in order to announce
// it. Both ways of binding report failure as a negative port.
int HttpService::Bind(const std::string& host, int port) {
  if (port == 0) {
    port = server_.bind_to_any_port(host);
  } else if (!server_.bind_to_port(host, port)) {
    port = -1;
  }
  // The library listens with a queue of 5 connections: a burst of callers overflows it, and
  // each caller left out tries again only a second later. Listening again lengthens it.
  if (port >= 0 && listening_ >= 0) ::listen(listening_, SOMAXCONN);
  return port;
}

// Returns true when the call is refused, with the 429 already written. The address is charged
// first: once its allowance is gone the token is not charged, and a call without a token counts
// against the address alone. OPTIONS is charged to neither, so a browser's preflight does not use
// up the allowance of the call it precedes.
bool HttpService::Limited(const httplib::Request& request, httplib::Response& response) {
  if (request.method == "OPTIONS") return false;
  std::string_view token = TokenOf(request);
  if (perAddress_.Take(request.remote_addr) && (token.empty() || perToken_.Take(token)))
    return false;
  Refuse(response, 429, "too many requests; try again in a minute");
  response.set_header("Retry-After", "60");
  Headers(response);
  return true;
}

// Inside this method Request means the library's type, and Of turns it into the service's. A
// pattern must match the whole path, and ([^/]+) takes exactly one non-empty segment, handed on as
// matches[1].
void HttpService::Route() {
  using httplib::Request, httplib::Response;
  // Answers a preflight with no body; the headers the browser looks for are added by the
  // post-routing handler.
  server_.Options(R"(/v1/.*)", [](const Request&, Response& response) { response.status = 204; });
  server_.Post("/v1/players", [this](const Request&, Response& response) {
    Send(response, service_.NewPlayer());
  });
  server_.Post("/v1/games", [this](const Request& request, Response& response) {
    Send(response, service_.NewGame(Of(request)));
  });
  server_.Put(R"(/v1/achievements/([^/]+))", [this](const Request& request, Response& response) {
    Send(response, service_.Unlock(Of(request), request.matches[1].str()));
  });
  server_.Post(R"(/v1/games/([^/]+)/result)", [this](const Request& request, Response& response) {
    Send(response, service_.Result(Of(request), request.matches[1].str()));
  });
  server_.Post("/v1/results", [this](const Request& request, Response& response) {
    Send(response, service_.OfflineResult(Of(request)));
  });
  server_.Get(R"(/v1/boards/([^/]+))", [this](const Request& request, Response& response) {
    // A parameter that is absent reads as an empty string, so `around=` counts as not asked. Any
    // value but "me" is refused before the service is called.
    std::string around = request.get_param_value("around");
    if (!around.empty() && around != "me") {
      Refuse(response, 400, "around takes only me");
      return;
    }
    Send(response, service_.Leaderboard(Of(request), request.matches[1].str(),
                                        request.get_param_value("limit"), around == "me"));
  });
  server_.Get("/v1/players/me", [this](const Request& request, Response& response) {
    Send(response, service_.Me(Of(request)));
  });
  server_.Get("/v1/daily",
              [this](const Request&, Response& response) { Send(response, service_.Daily()); });
  server_.Get("/v1/choices",
              [this](const Request&, Response& response) { Send(response, service_.Choices()); });
  server_.Get("/v1/health",
              [this](const Request&, Response& response) { Send(response, service_.Health()); });
}

}  // namespace risveglio::service
