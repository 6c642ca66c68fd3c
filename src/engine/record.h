// The text form of a game's record: one line of JSON, as the save keeps it, the console prints
// it and the game service takes it.
//
//   {"record":1,"core":"0.1.0+4269cc332e60","seed":7,"start":"2026-03-01","store":"…",
//    "inputs":"312p14 5p3=DEBAR 900r c 40k","ticks":1234,"taken":"between"}
//
// `record` is the format's version; `core` the version of the rules that played it (the
// project's version and a digest of the rules' sources, engine::kCoreVersion); `seed` and
// `start` the random source's seed and the device's date when the game scene first started;
// `store` the saved keys the game began with (a save document, save_format.h); `ticks` the
// frames of the game scene played so far; `taken` whether the record was taken during a frame
// (`frame`, as the game's own save is) or between two (`between`). `inputs` holds one token per
// input, space between: the frames since the input before it (left out when none), a letter for
// its kind, then what it carries:
//   p<control>[=argument]  a press of the game scene's control number <control>, in name order
//   s<slider>=value        a slider moved (the sliders with an operation, in name order)
//   r[=amount]             the video service's reward (amount 1 when left out)
//   c                      the video closed
//   f                      the video, loaded or loading, failed
//   k                      the game was continued from its save, taken between two frames
//   K                      the same, from a save taken during the frame on this tick
// An argument keeps its bytes outside ! to ~, and % " \, as %XX.
// A game that cannot be replayed (it was begun before records were kept, or its record was
// lost) has the record {"record":1,"core":"…","seed":null,"inputs":"","replayable":false,
// "reason":"…"}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"
#include "platform/settings_store.h"

namespace engine {

inline constexpr int kRecordFormatVersion = 1;

struct RecordedInput {
  enum class Kind : char {
    kPress = 'p',
    kSlide = 's',
    kReward = 'r',
    kClosed = 'c',
    kFailed = 'f',
    kContinued = 'k',
    kContinuedInFrame = 'K',
  };
  long long tick = 0;
  Kind kind = Kind::kPress;
  int index = 0;              // the control or the slider
  std::string argument = {};  // a press's argument, a slider's value, a reward's amount
};

struct Record {
  std::string core;
  std::uint64_t seed = 0;
  platform::Date start{};
  platform::Settings store;
  std::string inputs;  // as the text form holds them
  long long ticks = 0;
  bool inFrame = false;
  std::string unplayable;  // why the game cannot be replayed; empty when it can
};

std::string EncodeRecord(const Record& record);
// The same, taken on frame `ticks`, during it or not.
std::string EncodeRecord(const Record& record, long long ticks, bool inFrame);
// Nothing when the text is not a record of this format, or is damaged.
std::optional<Record> DecodeRecord(std::string_view text);
// A record's inputs, in order, with their ticks; nothing when the text is damaged.
std::optional<std::vector<RecordedInput>> ReadInputs(std::string_view inputs);
// Adds an input to a record's inputs, `since` frames after the one before it.
void AppendInput(std::string& inputs, long long since, RecordedInput::Kind kind, int index,
                 std::string_view argument);

}  // namespace engine
