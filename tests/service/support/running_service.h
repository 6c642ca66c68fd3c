// The real risveglio-service, started by a test on SQLite in a temporary folder or on a fresh
// database of the tests' PostgreSQL cluster, and called over HTTP.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/sim/json_value.h"
#include "service/support/process.h"

namespace risveglio::service::testing {

struct Reply {
  int status = 0;
  std::string body;
  std::map<std::string, std::string> headers;
  sim::Value json;
  // A member of the answer's object, as text (numbers as their digits), or "".
  std::string operator[](std::string_view member) const;
};

class RunningService {
 public:
  // Starts the service on `database`, with `environment` added ("NAME=VALUE").
  explicit RunningService(const std::string& database,
                          const std::vector<std::string>& environment = {});
  Reply Call(const std::string& method, const std::string& path, const std::string& body = "",
             const std::string& token = "") const;
  // A new player's token.
  std::string NewPlayer() const;
  void Kill();  // kill -9

 private:
  std::unique_ptr<Process> process_;
  std::string host_;
  int port_ = 0;
};

enum class Storage { kSqlite, kPostgres };
std::string PrintStorage(const ::testing::TestParamInfo<Storage>& info);

// A new empty database of the kind: an SQLite file in a fresh temporary folder, or a new
// database of the tests' one PostgreSQL cluster (started on first use).
std::string NewDatabase(Storage storage);

// A test run on both databases, with one service started on a new database.
class ServiceTest : public ::testing::TestWithParam<Storage> {
 protected:
  void SetUp() override;
  std::string database_;
  std::unique_ptr<RunningService> service_;
};

}  // namespace risveglio::service::testing
