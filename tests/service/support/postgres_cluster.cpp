/*
 * Starts a private PostgreSQL server for the tests and removes it afterwards. The constructor
 * makes a folder, runs initdb and pg_ctl on it and returns once the server is up; NewDatabase then
 * connects to the server's own postgres database to create numbered ones. The folder is the shared
 * state: it holds the data, the log and the socket, and its path is the host in the addresses
 * handed out. The destructor stops the server before it deletes the folder.
 */
#include "service/support/postgres_cluster.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "service/support/process.h"

namespace risveglio::service::testing {

namespace {

constexpr const char* kBin = "/usr/lib/postgresql/15/bin/";

// The server refuses to run as root: there it runs as Debian's postgres user.
std::vector<std::string> AsServerUser(std::vector<std::string> argv) {
  if (geteuid() != 0) return argv;
  argv.insert(argv.begin(), {"runuser", "-u", "postgres", "--"});
  return argv;
}

}  // namespace

PostgresCluster::PostgresCluster() {
  std::string pattern = (std::filesystem::temp_directory_path() / "risveglio-pg-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  folder_ = pattern;
  // mkdtemp makes the folder for its owner alone, so as root it must change hands before the
  // postgres user can write in it.
  if (geteuid() == 0) {
    passwd* user = getpwnam("postgres");
    if (!user || chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0)
      throw std::runtime_error("cannot give the cluster's folder to the postgres user");
  }
  std::string data = folder_ + "/data";
  // A cluster that does not start leaves nothing behind but its log, shown in the failure.
  auto failed = [&](const std::string& what) {
    // The log lies inside the folder, so it is read before the removal. When initdb fails there is
    // no log yet and the text is just empty.
    std::ifstream log(folder_ + "/log");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    return std::runtime_error(what + "\n" + text);
  };
  if (Run(AsServerUser({std::string(kBin) + "initdb", "-D", data, "-U", "risveglio", "--auth=trust",
                        "-E", "UTF8", "--no-sync"})) != 0)
    throw failed("initdb failed");
  // -w waits until the server takes connections, so NewDatabase can connect at once. Going without
  // fsync costs nothing here, as the data never outlives the cluster.
  if (Run(AsServerUser(
          {std::string(kBin) + "pg_ctl", "-D", data, "-l", folder_ + "/log", "-w", "-s", "-o",
           "-k " + folder_ + " -c listen_addresses='' -c max_connections=200 -c fsync=off",
           "start"})) != 0)
    throw failed("the PostgreSQL server did not start");
}

PostgresCluster::~PostgresCluster() {
  Run(AsServerUser(
      {std::string(kBin) + "pg_ctl", "-D", folder_ + "/data", "-s", "-m", "immediate", "stop"}));
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string PostgresCluster::Url(const std::string& database) const {
  // The host before the slash is left empty, so libpq takes it from the query, where a path means
  // a socket folder.
  return "postgresql://risveglio@/" + database + "?host=" + folder_;
}

std::string PostgresCluster::NewDatabase() {
  std::string name = "game" + std::to_string(++databases_);
  PGconn* connection = PQconnectdb(Url("postgres").c_str());
  PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
  bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
  // The message is copied because PQfinish frees the connection that owns it.
  std::string error = PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
  if (!made) throw std::runtime_error("CREATE DATABASE failed: " + error);
  return Url(name);
}

}  // namespace risveglio::service::testing
