// The embedded database: one SQLite file, written through one connection that the service's
// threads take in turn (SQLite writes one transaction at a time anyway). Left out: several
// service processes on one file; that is what PostgreSQL is for.
#pragma once

#include <memory>
#include <string>

#include "apps/service/database.h"

namespace risveglio::service {

std::unique_ptr<Database> OpenSqlite(const std::string& path);

}  // namespace risveglio::service
