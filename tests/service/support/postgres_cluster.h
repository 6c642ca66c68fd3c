// A throwaway PostgreSQL 15 cluster (Debian's server binaries) in a temporary folder, reached
// only through a socket in that folder; each test takes a fresh database of it.
#pragma once

#include <string>

namespace risveglio::service::testing {

class PostgresCluster {
 public:
  PostgresCluster();
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // A new empty database, as a postgresql:// address.
  std::string NewDatabase();

 private:
  std::string Url(const std::string& database) const;
  std::string folder_;
  int databases_ = 0;
};

}  // namespace risveglio::service::testing
