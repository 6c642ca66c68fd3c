/*
 * Runs the service's transactions on PostgreSQL. A transaction takes an idle connection or opens
 * one, sends BEGIN, the caller's work and COMMIT, then puts the connection back; an exception
 * rolls it back instead. Queries go through statements prepared once per connection, and every
 * reply passes one check that turns failures into exceptions and marks those worth repeating.
 * Threads share the idle list, under a mutex, while a connection serves one transaction at a time.
 */
#include "apps/service/postgres_database.h"

#include <libpq-fe.h>

#include <mutex>
#include <unordered_map>

namespace risveglio::service {

namespace {

// The statement with `?` written as PostgreSQL's `$1`, `$2`, … (no statement of the service
// has a question mark inside a quoted text).
std::string Numbered(std::string_view sql) {
  // "a = ? AND b = ?" becomes "a = $1 AND b = $2": the numbers follow the order of the parameters.
  std::string out;
  int next = 1;
  for (char c : sql) {
    if (c == '?') {
      out += '$';
      out += std::to_string(next++);
    } else {
      out += c;
    }
  }
  return out;
}

// Deadlock and serialisation failure: the transaction is sound, run it again.
struct Retry : DatabaseError {
  using DatabaseError::DatabaseError;
};

// Owns a libpq result and clears it on every way out, including when Check throws. Copying is off
// because two owners would clear it twice.
class Result {
 public:
  explicit Result(PGresult* result) : result_(result) {}
  ~Result() { PQclear(result_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  PGresult* get() const { return result_; }

 private:
  PGresult* result_;
};

// One connection, with the names of the statements prepared on it and the row count of its last
// query.
class PostgresSession final : public Session {
 public:
  explicit PostgresSession(const std::string& url) : connection_(PQconnectdb(url.c_str())) {
    if (PQstatus(connection_) != CONNECTION_OK) {
      // The message belongs to the connection, so it is copied before PQfinish frees it. The
      // destructor does not run when the constructor throws, hence the explicit call.
      std::string error = PQerrorMessage(connection_);
      PQfinish(connection_);
      throw DatabaseError("postgresql: cannot connect: " + error);
    }
    // Silences notices such as the one CREATE TABLE IF NOT EXISTS gives for a table already there.
    Script("SET client_min_messages = warning");
  }
  ~PostgresSession() override { PQfinish(connection_); }
  PostgresSession(const PostgresSession&) = delete;
  PostgresSession& operator=(const PostgresSession&) = delete;

  bool Healthy() const { return PQstatus(connection_) == CONNECTION_OK; }

  std::vector<Row> Query(std::string_view sql, std::initializer_list<Param> params) override {
    const std::string& name = Prepared(sql);
    std::vector<std::string> texts;
    std::vector<const char*> values;
    texts.reserve(params.size());
    for (const Param& param : params) {
      if (const auto* number = std::get_if<std::int64_t>(&param)) {
        texts.push_back(std::to_string(*number));
      } else if (const auto* text = std::get_if<std::string>(&param)) {
        texts.push_back(*text);
      } else {
        // A null still takes a slot, which keeps the texts in step with the parameters.
        texts.emplace_back();
      }
    }
    // Pointers are taken only once all texts are in place: a short string lives inside its object,
    // so a vector that grew would leave them dangling.
    std::size_t i = 0;
    for (const Param& param : params) {
      values.push_back(std::holds_alternative<std::monostate>(param) ? nullptr : texts[i].c_str());
      ++i;
    }
    Result result(PQexecPrepared(connection_, name.c_str(), int(values.size()), values.data(),
                                 nullptr, nullptr, 0));
    Check(result.get(), sql);
    std::vector<Row> rows;
    int count = PQntuples(result.get()), columns = PQnfields(result.get());
    rows.reserve(std::size_t(count));
    for (int r = 0; r < count; ++r) {
      Row& row = rows.emplace_back();
      for (int c = 0; c < columns; ++c) {
        // PQgetvalue gives an empty string for a null as well, so only this test tells the two
        // apart.
        if (PQgetisnull(result.get(), r, c)) {
          row.columns.emplace_back();
        } else {
          row.columns.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                               std::size_t(PQgetlength(result.get(), r, c))));
        }
      }
    }
    // The count is empty text for commands that have none, which stoll would throw on.
    const char* tuples = PQcmdTuples(result.get());
    changed_ = *tuples ? std::stoll(tuples) : 0;
    return rows;
  }

  std::int64_t Changed() override { return changed_; }

  // PQexec takes several statements in one text, as a migration may need, where a prepared
  // statement holds just one. The count that Changed returns is left as it was.
  void Script(std::string_view sql) override {
    std::string text(sql);
    Result result(PQexec(connection_, text.c_str()));
    Check(result.get(), sql);
  }

  std::string_view ForUpdate() const override { return " FOR UPDATE"; }
  // Any number that every process of the service agrees on.
  void LockSchema() override { Script("SELECT pg_advisory_xact_lock(8740)"); }

 private:
  // Prepares a statement at its first use on this connection, naming them s0, s1 and so on. The
  // name is kept only after the server accepts it. Prepared statements outlive a rollback, so the
  // map stays right when the connection is used again.
  const std::string& Prepared(std::string_view sql) {
    auto found = names_.find(sql);
    if (found != names_.end()) return found->second;
    std::string name = "s" + std::to_string(names_.size());
    Result result(PQprepare(connection_, name.c_str(), Numbered(sql).c_str(), 0, nullptr));
    Check(result.get(), sql);
    return names_.emplace(std::string(sql), std::move(name)).first->second;
  }

  void Check(PGresult* result, std::string_view sql) const {
    ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    // The state is null when the failure did not come from the server, as with a lost connection;
    // that becomes a plain DatabaseError.
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    std::string message = "postgresql: " + std::string(PQerrorMessage(connection_)) + " (" +
                          std::string(sql.substr(0, 80)) + ")";
    std::string_view code = state ? state : "";
    if (code == "40001" || code == "40P01") throw Retry(message);
    throw DatabaseError(message);
  }

  // Lets names_ be searched by string_view without building a string for each query.
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  PGconn* connection_;
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> names_;
  std::int64_t changed_ = 0;
};

class PostgresDatabase final : public Database {
 public:
  explicit PostgresDatabase(std::string url) : url_(std::move(url)) {
    // Opens one connection at once, so that a wrong URL or a server that is down fails here and
    // not at the first request.
    Release(std::make_unique<PostgresSession>(url_));
  }

  std::string_view Kind() const override { return "postgresql"; }

  // The work may run up to five times, so whatever it changes outside the database must be
  // overwritten on each run, not added to. A COMMIT that fails with a Retry is repeated too.
  void Transaction(const std::function<void(Session&)>& work) override {
    for (int attempt = 1;; ++attempt) {
      std::unique_ptr<PostgresSession> session = Acquire();
      try {
        session->Script("BEGIN");
        work(*session);
        session->Script("COMMIT");
        Release(std::move(session));
        return;
      } catch (const Retry&) {
        Rollback(std::move(session));
        if (attempt == 5) throw;
      } catch (...) {
        Rollback(std::move(session));
        throw;
      }
    }
  }

 private:
  std::unique_ptr<PostgresSession> Acquire() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        std::unique_ptr<PostgresSession> session = std::move(idle_.back());
        idle_.pop_back();
        return session;
      }
    }
    // Connecting happens outside the lock, so a slow server does not hold up threads that could
    // use an idle connection.
    return std::make_unique<PostgresSession>(url_);
  }

  void Release(std::unique_ptr<PostgresSession> session) {
    // A broken connection is not put back; it closes as the pointer goes out of scope.
    if (!session->Healthy()) return;
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(session));
  }

  // A connection whose rollback fails is dropped; the next request opens a new one.
  void Rollback(std::unique_ptr<PostgresSession> session) {
    // A failure here is swallowed so that the caller rethrows the error that led to the rollback.
    try {
      session->Script("ROLLBACK");
      Release(std::move(session));
    } catch (const DatabaseError&) {
    }
  }

  std::string url_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<PostgresSession>> idle_;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& url) {
  return std::make_unique<PostgresDatabase>(url);
}

}  // namespace risveglio::service
