/*
 * Brings the database to this build's schema, giving each migration its own transaction that
 * locks, rereads the version and then runs and records the script.
 */
#include "apps/service/migrations.h"

#include <ctime>
#include <string>

namespace risveglio::service {

int Migrate(Database& database) {
  int version = 0;
  for (const Migration& migration : kMigrations) {
    database.Transaction([&](Session& session) {
      session.LockSchema();
      session.Script(
          "CREATE TABLE IF NOT EXISTS schema_migrations (number INTEGER PRIMARY KEY, "
          "name TEXT NOT NULL, applied BIGINT NOT NULL)");
      std::optional<Row> newest =
          session.QueryOne("SELECT coalesce(max(number), 0) FROM schema_migrations", {});
      // Read again under the lock for each migration, since another process may have applied some
      // meanwhile.
      version = int(newest->Int(0));
      // Compares the highest number with the count, which relies on numbers running from 1 without
      // gaps: with 3 migrations, a recorded 4 is refused.
      if (version > int(kMigrations.size()))
        throw DatabaseError("the database's schema is version " + std::to_string(version) +
                            ", newer than this build's " + std::to_string(kMigrations.size()));
      if (version >= migration.number) return;
      session.Script(migration.sql);
      session.Query("INSERT INTO schema_migrations (number, name, applied) VALUES (?, ?, ?)",
                    {std::int64_t(migration.number), std::string(migration.name),
                     std::int64_t(std::time(nullptr)) * 1000});
      version = migration.number;
    });
  }
  return version;
}

}  // namespace risveglio::service
