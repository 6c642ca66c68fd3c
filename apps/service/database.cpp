/*
 * Turns the text columns of a row into checked values, and picks the database to open from the
 * start of its URL.
 */
#include "apps/service/database.h"

#include <charconv>

#include "apps/service/postgres_database.h"
#include "apps/service/sqlite_database.h"

namespace risveglio::service {

const std::string& Row::Text(std::size_t column) const {
  const std::optional<std::string>& value = columns.at(column);
  if (!value) throw DatabaseError("a column read as text is null");
  return *value;
}

// The whole text must be a number: "12" is read, while "12a", an empty text and a value past 64
// bits throw, as a null does in Text.
std::int64_t Row::Int(std::size_t column) const {
  const std::string& text = Text(column);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw DatabaseError("a column read as a number is not one: " + text);
  return value;
}

std::optional<Row> Session::QueryOne(std::string_view sql, std::initializer_list<Param> params) {
  // Fetches every row the statement gives and keeps the first, so a statement that can match
  // several needs its own ORDER BY.
  std::vector<Row> rows = Query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::unique_ptr<Database> OpenDatabase(std::string_view url) {
  if (url.starts_with("sqlite:")) return OpenSqlite(std::string(url.substr(7)));
  if (url.starts_with("postgresql://") || url.starts_with("postgres://"))
    return OpenPostgres(std::string(url));
  throw DatabaseError("a database is sqlite:PATH or postgresql://…, not " + std::string(url));
}

}  // namespace risveglio::service
