// The records of a frame (changes.h) and the kinds of object they name: each record's name and
// the values after its id and name, as the page's type of a record reads them (the contract,
// web/contract/write_contract.cpp, writes that type from these tables).
#pragma once

#include <cstddef>
#include <iterator>

#include "engine/change_log.h"
#include "engine/node.h"

namespace web {

struct Record {
  const char* name;
  const char* values;  // the values' names and the page's types; empty: none
};

// An object's records, one per property of the change log, in its order.
inline constexpr Record kObjectRecords[] = {
    {"active", "value: boolean"},
    {"text", "value: string"},
    {"color", "r: number, g: number, b: number, a: number"},
    {"fontSize", "value: number"},
    {"value", "value: number"},
    {"picture", "value: string"},
    {"tint", "r: number, g: number, b: number, a: number"},
    {"interactable", "value: boolean"},
    {"material", "value: string"},
    {"rotation", "x: number, y: number, z: number"},
    {"particle", "r: number, g: number, b: number, a: number"},
    // The last trigger's name, and how many so far.
    {"trigger", "name: string, count: number"},
    // Every boolean of an animator.
    {"bools", "values: Record<string, boolean>"},
    {"track", "value: string"},
    {"playing", "value: boolean"},
    // A camera's.
    {"size", "value: number"},
    {"new", "name: string, kind: Kind, parent: number"},
    // A copy destroyed.
    {"gone", ""},
};
static_assert(std::size(kObjectRecords) == std::size_t(engine::Property::kDestroyed) + 1,
              "one record per property");

constexpr const char* RecordName(engine::Property property) {
  return kObjectRecords[std::size_t(property)].name;
}

// The host's own records, with the id -1.
enum class HostRecord {
  kScene,  // a new scene: the records of every object follow
  kQuit,
  kVideo,
  kLanguage,
  kAchievementScreens,
  kLeaderboardScreens,
  kUnlocks,  // how many achievements are unlocked
  kSignedIn,
  kWeek,
  kPopup,
  kLog,  // a diagnostic line
};

inline constexpr Record kHostRecords[] = {
    {"scene", "value: number"},
    {"quit", "value: boolean"},
    {"video", "value: boolean"},
    {"language", "value: 'ITA' | 'ENG'"},
    {"achievementScreens", "value: number"},
    {"leaderboardScreens", "value: number"},
    {"unlocks", "value: number"},
    {"signedIn", "value: boolean"},
    // Whether this week's decision is spent, and the day the next opens.
    {"week", "spent: boolean, opens: string"},
    // An info pop-up: its kind and its text.
    {"popup", "kind: number, text: string"},
    {"log", "value: string"},
};
static_assert(std::size(kHostRecords) == std::size_t(HostRecord::kLog) + 1,
              "one name per host record");

constexpr const char* RecordName(HostRecord record) {
  return kHostRecords[std::size_t(record)].name;
}

// The kinds a "new" record names: the widgets' (engine::NodeKind, in its order), then the
// scene's other objects.
enum class Kind { kAnimator = int(engine::NodeKind::kBody) + 1, kMaterial, kAudio, kCamera };

inline constexpr const char* kKindNames[] = {"object", "label",    "slider",   "image", "button",
                                             "body",   "animator", "material", "audio", "camera"};
static_assert(std::size(kKindNames) == std::size_t(Kind::kCamera) + 1, "one name per kind");

constexpr const char* KindName(engine::NodeKind kind) {
  return kKindNames[std::size_t(kind)];
}
constexpr const char* KindName(Kind kind) {
  return kKindNames[std::size_t(kind)];
}

}  // namespace web
