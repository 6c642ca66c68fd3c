/*
 * Checks the service's digests, secret comparison and random values. The digests are compared with
 * the published SHA-256 results, so stored ones can be matched by any other implementation.
 */
#include "apps/service/secrets.h"

#include <gtest/gtest.h>

#include <set>

namespace risveglio::service {
namespace {

TEST(Secrets, Sha256IsTheStandardDigest) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Secrets, SecretsAreComparedWhole) {
  EXPECT_TRUE(SameSecret("abcd", "abcd"));
  EXPECT_FALSE(SameSecret("abcd", "abce"));
  EXPECT_FALSE(SameSecret("abcd", "abc"));
}

TEST(Secrets, RandomValuesDifferAndSeedsFitAPagesNumbers) {
  std::set<std::string> tokens;
  for (int i = 0; i < 100; ++i) tokens.insert(RandomHex(32));
  // A set drops repeats, so 100 entries mean no two values were equal.
  EXPECT_EQ(tokens.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    std::uint64_t seed = RandomSeed();
    EXPECT_GT(seed, 0u);
    // Below 2^53 a JavaScript number holds every integer exactly, so a seed survives the page.
    EXPECT_LT(seed, std::uint64_t(1) << 52);
  }
}

}  // namespace
}  // namespace risveglio::service
