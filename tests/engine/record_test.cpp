// A game's record as text: what it writes reads back the same, and a damaged text reads as no
// record at all.
#include "engine/record.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using Kind = RecordedInput::Kind;

// One sample record, with three types of stored value and nine inputs, feeds both tests. The first
// encodes and decodes it, compares the fields, encodes it again to get the same text, and expands
// the packed inputs into absolute ticks. The second makes one edit at a time to the good text, and
// each edit must make the whole decoding fail.
Record UnRegistro() {
  Record record;
  record.core = "0.1.0";
  // The largest unsigned 64-bit value: a reader that went through a double would round it to 2^64
  // and lose it.
  record.seed = 18446744073709551615ULL;
  record.start = platform::Date(std::chrono::year(2026) / std::chrono::March / 1);
  record.store = {{"LINGUA", std::string("ITA")}, {"Difficolta", 2}, {"peso", 0.5f}};
  // The number after the string counts ticks since the previous input and is no absolute tick; the
  // nine gaps here add up to 731.
  AppendInput(record.inputs, 0, Kind::kPress, 3, {});
  AppendInput(record.inputs, 120, Kind::kPress, 11, "DE BAR%\"\\è");
  AppendInput(record.inputs, 0, Kind::kSlide, 1, "0.25");
  AppendInput(record.inputs, 7, Kind::kReward, 0, {});
  AppendInput(record.inputs, 0, Kind::kReward, 0, "2.5");
  AppendInput(record.inputs, 1, Kind::kClosed, 0, {});
  AppendInput(record.inputs, 0, Kind::kFailed, 0, {});
  AppendInput(record.inputs, 600, Kind::kContinuedInFrame, 0, {});
  AppendInput(record.inputs, 3, Kind::kContinued, 0, {});
  // Has to reach at least the last input's tick, 731, for the record to decode.
  record.ticks = 800;
  record.inFrame = true;
  return record;
}

TEST(Record, WhatItWritesReadsBackTheSame) {
  const Record record = UnRegistro();
  const std::string text = EncodeRecord(record);
  EXPECT_EQ(text.find('\n'), std::string::npos);  // one line
  const auto read = DecodeRecord(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->core, record.core);
  EXPECT_EQ(read->seed, record.seed);
  EXPECT_EQ(read->start, record.start);
  EXPECT_EQ(read->store, record.store);
  EXPECT_EQ(read->inputs, record.inputs);
  EXPECT_EQ(read->ticks, 800);
  EXPECT_TRUE(read->inFrame);
  EXPECT_EQ(EncodeRecord(*read), text);

  const auto inputs = ReadInputs(record.inputs);
  ASSERT_TRUE(inputs);
  ASSERT_EQ(inputs->size(), 9U);
  struct Atteso {
    long long tick;
    Kind kind;
    int index;
    std::string argument;
  };
  // Each tick is the running sum of the gaps: 0, 120, 120 + 0 = 120, 120 + 7 = 127, and at the end
  // 128 + 600 = 728 and 728 + 3 = 731.
  const Atteso attesi[] = {
      {0, Kind::kPress, 3, ""},       {120, Kind::kPress, 11, "DE BAR%\"\\è"},
      {120, Kind::kSlide, 1, "0.25"}, {127, Kind::kReward, 0, ""},
      {127, Kind::kReward, 0, "2.5"}, {128, Kind::kClosed, 0, ""},
      {128, Kind::kFailed, 0, ""},    {728, Kind::kContinuedInFrame, 0, ""},
      {731, Kind::kContinued, 0, ""},
  };
  for (std::size_t i = 0; i < std::size(attesi); ++i) {
    EXPECT_EQ((*inputs)[i].tick, attesi[i].tick) << i;
    EXPECT_EQ((*inputs)[i].kind, attesi[i].kind) << i;
    EXPECT_EQ((*inputs)[i].index, attesi[i].index) << i;
    EXPECT_EQ((*inputs)[i].argument, attesi[i].argument) << i;
  }

  // A record may carry a reason why it cannot be played and no inputs; that reason must survive
  // the round trip.
  Record perso;
  perso.core = "0.1.0";
  perso.unplayable = "the save holds no record of its game";
  const auto letto = DecodeRecord(EncodeRecord(perso));
  ASSERT_TRUE(letto);
  EXPECT_EQ(letto->unplayable, perso.unplayable);
}

TEST(Record, ADamagedTextIsNoRecord) {
  const std::string buono = EncodeRecord(UnRegistro());
  // Replaces only the first match. If the fragment is absent, the expectation reports it and
  // replace then throws, because npos lies past the end of the text.
  auto con = [&](std::string_view da, std::string_view a) {
    std::string text = buono;
    const auto at = text.find(da);
    EXPECT_NE(at, std::string::npos) << da;
    return text.replace(at, da.size(), a);
  };
  // One more than the largest seed no longer fits 64 bits, 700 ticks end before the last input at
  // 731, p alone lacks its index, and %G0 is no hexadecimal escape. The doubled space leaves an
  // empty input between two separators.
  const std::string guasti[] = {
      "",
      buono.substr(0, buono.size() - 1),
      con("\"record\":1", "\"record\":2"),
      con("\"seed\":18446744073709551615", "\"seed\":18446744073709551616"),
      con("\"seed\":18446744073709551615", "\"seed\":-1"),
      con("\"start\":\"2026-03-01\"", "\"start\":\"2026-02-30\""),
      con("\"ticks\":800", "\"ticks\":700"),  // an input after the record was taken
      con("\"taken\":\"frame\"", "\"taken\":\"now\""),
      con("\"inputs\":\"p3 ", "\"inputs\":\"x3 "),
      con("\"inputs\":\"p3 ", "\"inputs\":\"p "),
      con("\"inputs\":\"p3 ", "\"inputs\":\"-1p3 "),
      con("\"inputs\":\"p3 ", "\"inputs\":\"p3=%G0 "),
      con("\"inputs\":\"p3 ", "\"inputs\":\"c=1 "),
      con("\"inputs\":\"p3 ", "\"inputs\":\"s3 "),
      con("\"inputs\":\"p3 ", "\"inputs\":\"r=many "),
      con("\"inputs\":\"p3 ", "\"inputs\":\"p3  "),
      con("\"core\":\"0.1.0\",", ""),
      buono + "x",
      con("{\"record\":1,", "{\"record\":1,\"record\":1,"),
  };
  for (const std::string& guasto : guasti) EXPECT_FALSE(DecodeRecord(guasto)) << guasto;
}

}  // namespace
}  // namespace engine
