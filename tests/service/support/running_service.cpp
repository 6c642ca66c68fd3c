/*
 * Runs the service's binary as a child process and talks to it over HTTP. NewDatabase makes the
 * address that RunningService passes on as --database; the constructor then learns the real host
 * and port from the first line the service prints, and Call opens a new client on them for each
 * request. ServiceTest joins these steps before each test.
 */
#include "service/support/running_service.h"

#include <httplib.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>

#include "service/support/postgres_cluster.h"

namespace risveglio::service::testing {

std::string Reply::operator[](std::string_view member) const {
  // Strings come back without quotes and numbers are cut to whole ones, so 12.9 reads "12". A
  // missing member and an empty string look the same.
  const sim::Value* value = json.Find(member);
  if (!value) return "";
  if (const std::string* text = value->text()) return *text;
  if (const double* number = value->number()) return std::to_string(std::int64_t(*number));
  if (const bool* flag = value->flag()) return *flag ? "true" : "false";
  std::string written = value->Write();
  while (!written.empty() && written.back() == '\n') written.pop_back();
  return written;
}

RunningService::RunningService(const std::string& database,
                               const std::vector<std::string>& environment) {
  process_ =
      std::make_unique<Process>(std::vector<std::string>{RISVEGLIO_SERVICE_BINARY, "--listen",
                                                         "127.0.0.1:0", "--database", database},
                                environment);
  // Port 0 lets the system pick a free port, so the line must be read to know it. A service that
  // exits early gives "", which fails the prefix check.
  std::string line = process_->ReadLine();
  constexpr std::string_view kListening = "listening on http://";
  if (!line.starts_with(kListening)) throw std::runtime_error("the service did not start");
  std::string address = line.substr(kListening.size());
  address = address.substr(0, address.find(' '));
  host_ = address.substr(0, address.rfind(':'));
  port_ = std::stoi(address.substr(address.rfind(':') + 1));
}

Reply RunningService::Call(const std::string& method, const std::string& path,
                           const std::string& body, const std::string& token) const {
  httplib::Client client(host_, port_);
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  // GET and OPTIONS drop `body`; a method not named here goes out as POST.
  httplib::Result result = method == "GET"       ? client.Get(path, headers)
                           : method == "OPTIONS" ? client.Options(path, headers)
                           : method == "PUT" ? client.Put(path, headers, body, "application/json")
                                             : client.Post(path, headers, body, "application/json");
  Reply reply;
  // When no answer arrives the status stays 0, which a test can tell from an HTTP status.
  if (!result) return reply;
  reply.status = result->status;
  reply.body = result->body;
  for (const auto& [name, value] : result->headers) reply.headers[name] = value;
  reply.json = sim::Value::Parse(result->body).value_or(sim::Value());
  return reply;
}

std::string RunningService::NewPlayer() const {
  return Call("POST", "/v1/players")["token"];
}

void RunningService::Kill() {
  // SIGKILL cannot be caught, so the service gets no chance to tidy up; Stop also waits, so it is
  // gone on return.
  process_->Stop(SIGKILL);
}

std::string PrintStorage(const ::testing::TestParamInfo<Storage>& info) {
  return info.param == Storage::kSqlite ? "Sqlite" : "Postgres";
}

std::string NewDatabase(Storage storage) {
  if (storage == Storage::kPostgres) {
    static PostgresCluster cluster;
    return cluster.NewDatabase();
  }
  static int count = 0;
  // The process id keeps test programs running side by side apart, and the count keeps this
  // program's databases apart. A leftover folder of an earlier process with the same id is cleared
  // first.
  auto folder = std::filesystem::temp_directory_path() /
                ("risveglio-service-" + std::to_string(getpid()) + "-" + std::to_string(++count));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The folders go when the program ends, not with the test, so a database can be opened again
  // after its service was killed.
  static struct Cleanup {
    std::vector<std::filesystem::path> folders;
    ~Cleanup() {
      for (const auto& made : folders) std::filesystem::remove_all(made);
    }
  } cleanup;
  cleanup.folders.push_back(folder);
  return "sqlite:" + (folder / "service.sqlite").string();
}

void ServiceTest::SetUp() {
  database_ = NewDatabase(GetParam());
  service_ = std::make_unique<RunningService>(database_);
}

}  // namespace risveglio::service::testing
