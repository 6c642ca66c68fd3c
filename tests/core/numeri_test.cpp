// Numbers as the labels show them.
#include "core/numeri.h"

#include <gtest/gtest.h>

namespace risveglio {
namespace {

TEST(Numeri, PlainDecimalDigitsWithoutSeparatorsOrExponent) {
  EXPECT_EQ(Numero(2026), "2026");
  EXPECT_EQ(Numero(-7), "-7");
  const std::pair<float, const char*> casi[] = {
      {2000, "2000"},       {19.95f, "19.95"},         {-4, "-4"},      {10000000, "10000000"},
      {-0.0f, "0"},         {1000000.5f, "1000000.5"}, {0.05f, "0.05"}, {1e-7f, "0.0000001"},
      {1e9f, "1000000000"}, {-2e10f, "-20000000000"},
  };
  // Numero and NumeroTesto must give the same digits. A float prints in its short form, 19.95 and
  // not the stored 19.9500007..., and negative zero loses its sign.
  for (const auto& [valore, testo] : casi) {
    EXPECT_EQ(Numero(valore), testo);
    EXPECT_EQ(NumeroTesto(valore).view(), testo);
  }
}

}  // namespace
}  // namespace risveglio
