// The world over the days: a game of ten thousand days stays within its bound and keeps its
// shape; the saved form reads back whole, and a damaged one reads as no history.
#include "journal/storia.h"

#include <gtest/gtest.h>

#include <string>

#include "core/eventi.h"

namespace risveglio {
namespace {

TEST(Storia, TenThousandDaysStayWithinTheBoundKeepingTheFirstAndTheLastDays) {
  Eventi ev;
  Storia storia;
  for (int giorno = 0; giorno <= 10000; ++giorno) {
    ev.aria = float(giorno % 100);
    ev.denaro = 2000.5f - float(giorno);
    storia.Aggiungi(giorno, ev);
    ASSERT_LE(storia.campioni().size(), Storia::kCapienza);
  }
  const auto campioni = storia.campioni();
  EXPECT_GT(campioni.size(), Storia::kCapienza / 2);
  EXPECT_EQ(campioni.front().giorno, 0);
  EXPECT_EQ(campioni.back().giorno, 10000);
  for (std::size_t i = 1; i < campioni.size(); ++i)
    EXPECT_LT(campioni[i - 1].giorno, campioni[i].giorno);
  // The last days day by day, the older ones no further apart than the step, which is no
  // coarser than the bound asks for.
  const std::size_t recenti = campioni.size() - std::size_t(Storia::kRecenti);
  for (std::size_t i = recenti; i < campioni.size(); ++i)
    EXPECT_EQ(campioni[i].giorno, campioni[i - 1].giorno + 1);
  for (std::size_t i = 1; i < recenti; ++i)
    EXPECT_LE(campioni[i].giorno - campioni[i - 1].giorno, storia.passo());
  EXPECT_LE(storia.passo(), 64);
  EXPECT_EQ(campioni.back().Valore(0), 0);  // aria on day 10000
  EXPECT_EQ(campioni.back().Valore(4), -7999.5);

  // The saved form kept in step with the thinning reads back as the same history.
  Storia letta;
  ASSERT_TRUE(letta.Leggi(storia.Testo()));
  EXPECT_EQ(letta.Testo(), storia.Testo());

  // A day that is not later is not sampled again.
  storia.Aggiungi(10000, ev);
  EXPECT_EQ(storia.campioni().size(), campioni.size());
}

TEST(Storia, ReadsBackWhatItWroteAndNothingOfADamagedText) {
  Eventi ev;
  Storia storia;
  for (int giorno = 0; giorno < 700; ++giorno) {
    ev.followers = float(giorno * 3);
    ev.Toxic = float(giorno % 7);
    storia.Aggiungi(giorno, ev);
  }
  const std::string testo(storia.Testo());
  Storia letta;
  ASSERT_TRUE(letta.Leggi(testo));
  EXPECT_EQ(letta.Testo(), testo);
  EXPECT_EQ(letta.passo(), storia.passo());

  const std::string senzaFine = testo.substr(0, testo.rfind("end"));
  const std::string danni[] = {
      "",
      "risveglio-storia 2 1\nend 0\n",
      testo.substr(0, testo.size() - 3),
      senzaFine,
      senzaFine + "end 1\n",
      senzaFine + "800 1 2 3 4 5 6\nend 513\n",  // a sample short of a series
      senzaFine + "5 1 2 3 4 5 6 7\nend 513\n",  // a day earlier than the last
      senzaFine + "800 1 2 3 4 x 6 7\nend 513\n",
      testo + "more\n",
  };
  for (const std::string& danno : danni) {
    EXPECT_FALSE(letta.Leggi(danno)) << danno.substr(0, 60);
    EXPECT_TRUE(letta.campioni().empty());
  }
}

}  // namespace
}  // namespace risveglio
