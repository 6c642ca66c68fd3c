// The service's storage: one interface over the two databases it runs on, SQLite (one file,
// the embedded default) and PostgreSQL (any number of service processes on one database). The
// statements are the same on both, written with `?` for each parameter; every value reaches
// the database as a parameter, never as text of the statement.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace risveglio::service {

using Param = std::variant<std::monostate, std::int64_t, std::string>;

// One row of an answer, each column as text (null as nothing).
struct Row {
  std::vector<std::optional<std::string>> columns;
  const std::string& Text(std::size_t column) const;
  std::int64_t Int(std::size_t column) const;
  bool IsNull(std::size_t column) const { return !columns.at(column); }
};

// A failure of the database itself (unreachable, full, a broken statement): a 5xx.
struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The statements of one transaction.
class Session {
 public:
  virtual ~Session() = default;
  virtual std::vector<Row> Query(std::string_view sql, std::initializer_list<Param> params) = 0;
  std::optional<Row> QueryOne(std::string_view sql, std::initializer_list<Param> params);
  // How many rows the last statement changed.
  virtual std::int64_t Changed() = 0;
  // Several statements with no parameters (a migration).
  virtual void Script(std::string_view sql) = 0;
  // The clause that locks the rows a SELECT reads until the transaction ends, and the lock a
  // starting process takes before it reads the schema's version (SQLite's write transactions
  // hold the whole file already).
  virtual std::string_view ForUpdate() const = 0;
  virtual void LockSchema() = 0;
};

class Database {
 public:
  virtual ~Database() = default;
  virtual std::string_view Kind() const = 0;  // "sqlite" or "postgresql"
  // Runs `work` in one transaction: committed when it returns, rolled back when it throws
  // (and run again when the database asks, after a deadlock or a serialisation failure).
  virtual void Transaction(const std::function<void(Session&)>& work) = 0;
};

// `sqlite:PATH` or `postgresql://…`; throws DatabaseError when it cannot open it.
std::unique_ptr<Database> OpenDatabase(std::string_view url);

}  // namespace risveglio::service
