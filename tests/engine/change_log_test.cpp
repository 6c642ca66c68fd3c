// The change log: one entry per write that changes something, and never unbounded.
#include "engine/change_log.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/animator.h"
#include "engine/media.h"
#include "engine/node.h"
#include "engine/turntable.h"

namespace engine {
namespace {

// Nodes, a material, animators and audio write to a shared log, and the tests judge a write by how
// far that log grows. The setters tried here record only a difference, while a trigger records
// again even when it is repeated. Turns add to the angles, which wrap at 360. The last test fills
// the log directly past its capacity and reads its overflow flag.
TEST(ChangeLog, AWriteOfTheSameValueRecordsNothing) {
  ChangeLog changeLog;
  Turntable turntable;
  Node nodo(changeLog, turntable, 0, "nodo", NodeKind::kButton, nullptr);
  MaterialNode materiale(changeLog, 1, "materiale", platform::colors::kWhite);
  const long long ticks = 0;
  AnimatorNode animator(changeLog, ticks, 2, "animator", 60);
  AudioNode musica(changeLog, 3, "musica");

  // Each write twice: the first changes the value, the second is the same value again.
  const std::function<void()> scritture[] = {
      [&] { nodo.SetActive(false); },
      [&] { nodo.SetText("Ciao"); },
      [&] { nodo.SetColor(platform::colors::kRed); },
      [&] { nodo.SetFontSize(25); },
      [&] { nodo.SetValue(19.95f); },
      [&] { nodo.SetPicture("PausaSprite"); },
      [&] { nodo.SetTint(platform::colors::kRed); },
      [&] { nodo.SetInteractable(false); },
      [&] { nodo.SetMaterial("Putrida"); },
      [&] { nodo.SetParticleColor(platform::colors::kGreen); },
      [&] { materiale.SetColor(platform::colors::kRed); },
      [&] { animator.SetBool("Aperto", true); },
      [&] { musica.SetTrack("Tensione"); },
      [&] { musica.Play(); },
  };
  // The log is measured around each write, so the first call must really differ from the value a
  // new object starts with. Color and tint both become red on the same node and still count as two
  // separate changes.
  for (const auto& scrivi : scritture) {
    const std::size_t prima = changeLog.changes().size();
    scrivi();
    EXPECT_EQ(changeLog.changes().size(), prima + 1);
    scrivi();
    EXPECT_EQ(changeLog.changes().size(), prima + 1);
  }
  EXPECT_FALSE(changeLog.overflowed());
}

TEST(ChangeLog, TriggersAndTurnsAlwaysRecordAndATurnOfNothingDoesNot) {
  ChangeLog changeLog;
  Turntable turntable;
  Node corpo(changeLog, turntable, 0, "corpo", NodeKind::kBody, nullptr);
  const long long ticks = 0;
  AnimatorNode animator(changeLog, ticks, 1, "animator", 60);
  animator.SetTrigger("Scende");
  animator.SetTrigger("Scende");
  corpo.Rotate(0, 0.5f, 0);
  corpo.Rotate(0, 0.5f, 0);
  corpo.Rotate(0, 0, 0);
  // Two triggers and two turns make four entries; the fifth call, a turn of zero on every axis,
  // adds none.
  ASSERT_EQ(changeLog.changes().size(), 4u);
  EXPECT_EQ(changeLog.changes()[0].property, Property::kTrigger);
  EXPECT_EQ(changeLog.changes()[3].property, Property::kRotation);
  EXPECT_EQ(corpo.rotation()[1], 1.0f);
}

TEST(Node, AnglesStayWithinOneTurn) {
  ChangeLog changeLog;
  Turntable turntable;
  Node corpo(changeLog, turntable, 0, "corpo", NodeKind::kBody, nullptr);
  corpo.Rotate(0, 370, 0);
  EXPECT_FLOAT_EQ(corpo.rotation()[1], 10);
  // From 0 and 10 these turns give -30 and -10, which wrap upwards to 330 and 350.
  corpo.Rotate(-30, -20, 0);
  EXPECT_FLOAT_EQ(corpo.rotation()[0], 330);
  EXPECT_FLOAT_EQ(corpo.rotation()[1], 350);
  // Ten million frames of a turning globe still turn it.
  for (int i = 0; i < 10'000'000; ++i) corpo.Rotate(0, -0.1f, 0);
  // Just below 360 neighbouring floats lie about 0.00003 apart, so a step of 0.1 still registers;
  // an angle left to grow would lose that precision.
  const float prima = corpo.rotation()[1];
  corpo.Rotate(0, -0.1f, 0);
  EXPECT_NE(corpo.rotation()[1], prima);
}

TEST(ChangeLog, AFullLogForgetsAndSaysSoUntilRead) {
  ChangeLog changeLog;
  for (std::size_t i = 0; i < ChangeLog::kCapacity; ++i) changeLog.Record(int(i), Property::kText);
  EXPECT_FALSE(changeLog.overflowed());
  EXPECT_EQ(changeLog.changes().size(), ChangeLog::kCapacity);
  // The first extra entry already overflows. Going on for three more capacities checks that the
  // flag survives later refills and the size bound still holds.
  for (int i = 0; i < 3 * int(ChangeLog::kCapacity) + 5; ++i) changeLog.Record(i, Property::kValue);
  EXPECT_TRUE(changeLog.overflowed());
  EXPECT_LE(changeLog.changes().size(), ChangeLog::kCapacity);
  changeLog.Clear();
  EXPECT_FALSE(changeLog.overflowed());
  EXPECT_TRUE(changeLog.changes().empty());
}

}  // namespace
}  // namespace engine
