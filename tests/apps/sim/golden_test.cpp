#include <gtest/gtest.h>

#include <thread>

#include "apps/sim/golden.h"

namespace risveglio::sim {
namespace {

// The committed balance figures of a fixed study. When a change of the rules moves them on
// purpose, regenerate the file with scripts/update-golden.sh and commit it with the change.
TEST(BalanceGolden, IsUnchanged) {
  const std::string path = std::string(RISVEGLIO_GOLDEN_DIR) + "/careful-d1.json";
  const std::vector<std::string> moved =
      CheckGolden(path, int(std::max(1u, std::thread::hardware_concurrency())));
  std::string lines;
  for (const std::string& line : moved) lines += "\n  " + line;
  EXPECT_TRUE(moved.empty()) << "The balance moved against " << path << ":" << lines
                             << "\nIf the change is meant, run scripts/update-golden.sh and "
                                "commit the new file with it.";
}

}  // namespace
}  // namespace risveglio::sim
