// The schema's numbered migrations (migrations/NNN_name.sql, compiled in) and their runner:
// each process applies at start, in order, those the database has not yet had, one
// transaction each, under a lock so that processes starting together apply each once.
#pragma once

#include <span>
#include <string_view>

#include "apps/service/database.h"

namespace risveglio::service {

struct Migration {
  int number;
  std::string_view name;
  std::string_view sql;
};

// In number order, as the build found them.
extern const std::span<const Migration> kMigrations;

// Applies the missing migrations; returns the schema's version after them. A database whose
// version is newer than this build knows is refused (DatabaseError).
int Migrate(Database& database);

}  // namespace risveglio::service
