/*
 * Implements the storage interface on one SQLite connection. SqliteDatabase opens the file, owns
 * the connection and hands its single session to the work passed to Transaction, one thread at a
 * time. SqliteSession runs the SQL, keeping each prepared statement for reuse, and reports
 * failures as DatabaseError, which makes Transaction roll back.
 */
#include "apps/service/sqlite_database.h"

#include <sqlite3.h>

#include <mutex>
#include <unordered_map>

namespace risveglio::service {

namespace {

class SqliteSession final : public Session {
 public:
  explicit SqliteSession(sqlite3* db) : db_(db) {}
  ~SqliteSession() override {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  }
  SqliteSession(const SqliteSession&) = delete;
  SqliteSession& operator=(const SqliteSession&) = delete;

  std::vector<Row> Query(std::string_view sql, std::initializer_list<Param> params) override {
    sqlite3_stmt* statement = Prepared(sql);
    // The statement may come from the cache, and a reset alone keeps its old bindings, so both
    // calls are needed before binding again.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLite numbers parameters from 1. A Param holding neither a number nor text stays unbound,
    // which SQLite reads as NULL.
    int index = 1;
    for (const Param& param : params) {
      int bound = SQLITE_OK;
      if (const auto* number = std::get_if<std::int64_t>(&param)) {
        bound = sqlite3_bind_int64(statement, index, *number);
      } else if (const auto* text = std::get_if<std::string>(&param)) {
        bound =
            sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
      }
      if (bound != SQLITE_OK) Fail("bind");
      ++index;
    }
    std::vector<Row> rows;
    for (;;) {
      int step = sqlite3_step(statement);
      if (step == SQLITE_DONE) break;
      if (step != SQLITE_ROW) {
        // Ends the failed run first, so the cached statement is not left active when the
        // transaction rolls back.
        sqlite3_reset(statement);
        Fail(std::string(sql));
      }
      Row& row = rows.emplace_back();
      int columns = sqlite3_column_count(statement);
      for (int c = 0; c < columns; ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
          row.columns.emplace_back();
        } else {
          // Numbers arrive as text too. The text call must come before sqlite3_column_bytes, which
          // then gives the length of the converted form.
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          row.columns.emplace_back(
              std::string(text, std::size_t(sqlite3_column_bytes(statement, c))));
        }
      }
    }
    // SQLite counts only INSERT, UPDATE and DELETE here: a SELECT leaves the earlier count
    // standing, and an insert skipped by DO NOTHING gives 0.
    changed_ = sqlite3_changes64(db_);
    sqlite3_reset(statement);
    return rows;
  }

  std::int64_t Changed() override { return changed_; }

  void Script(std::string_view sql) override {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail("script");
  }

  // No row-lock clause is needed, as BEGIN IMMEDIATE already holds the write lock for the whole
  // transaction.
  std::string_view ForUpdate() const override { return ""; }
  void LockSchema() override {}

 private:
  sqlite3_stmt* Prepared(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
      Fail(std::string(sql));
    statements_.emplace(std::string(sql), statement);
    return statement;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw DatabaseError("sqlite: " + std::string(sqlite3_errmsg(db_)) + " (" + what + ")");
  }

  // Lets the cache be searched by string_view without building a string for each query.
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  // Borrowed from SqliteDatabase, which closes it.
  sqlite3* db_;
  std::unordered_map<std::string, sqlite3_stmt*, Hash, std::equal_to<>> statements_;
  std::int64_t changed_ = 0;
};

class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(const std::string& path) {
    // NOMUTEX turns off SQLite's own locking of the connection, so after construction it must be
    // used only under mutex_.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // A failed open can still leave a handle to close, and its message must be copied before
      // that.
      std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw DatabaseError("sqlite: cannot open " + path + ": " + error);
    }
    sqlite3_busy_timeout(db_, 5000);
    session_ = std::make_unique<SqliteSession>(db_);
    // The write-ahead log lets a committed transaction survive a killed process with one
    // write; full sync makes it survive a lost machine too.
    session_->Script("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
  }
  ~SqliteDatabase() override {
    // The session goes first: sqlite3_close refuses a connection that still has unfinalized
    // statements.
    session_.reset();
    sqlite3_close(db_);
  }
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  std::string_view Kind() const override { return "sqlite"; }

  // The work must not call Transaction again, because mutex_ is not recursive.
  void Transaction(const std::function<void(Session&)>& work) override {
    std::lock_guard lock(mutex_);
    // Takes the write lock at once, so a read followed by a write cannot fail on upgrading midway.
    // It stands outside the try because a failed BEGIN leaves nothing to roll back.
    session_->Script("BEGIN IMMEDIATE");
    try {
      work(*session_);
      session_->Script("COMMIT");
    } catch (...) {
      // Called directly, with its result ignored, so that a failing rollback cannot replace the
      // original exception. A failed COMMIT lands here too.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::unique_ptr<SqliteSession> session_;
};

}  // namespace

std::unique_ptr<Database> OpenSqlite(const std::string& path) {
  return std::make_unique<SqliteDatabase>(path);
}

}  // namespace risveglio::service
