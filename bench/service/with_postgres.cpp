// Runs a command beside a throwaway PostgreSQL cluster, the address of one new database of it
// in RISVEGLIO_BENCH_DATABASE; the cluster goes when the command ends.
//   risveglio-service-bench postgres COMMAND [ARG …]   (the command's exit status)
#include <cstdlib>

#include "service/bench.h"
#include "service/support/postgres_cluster.h"
#include "service/support/process.h"

namespace risveglio::service::bench {

int WithPostgres(const std::vector<std::string>& command) {
  testing::PostgresCluster cluster;
  setenv("RISVEGLIO_BENCH_DATABASE", cluster.NewDatabase().c_str(), 1);
  int status = testing::Run(command, true);
  return status == 0 ? 0 : 1;
}

}  // namespace risveglio::service::bench
