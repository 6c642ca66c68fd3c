// PostgreSQL through libpq, for a deployment where several service processes share one
// database: each process keeps a few connections, one per request in flight, and the
// transactions lock the rows they change so that processes never count a result twice.
#pragma once

#include <memory>
#include <string>

#include "apps/service/database.h"

namespace risveglio::service {

std::unique_ptr<Database> OpenPostgres(const std::string& url);

}  // namespace risveglio::service
