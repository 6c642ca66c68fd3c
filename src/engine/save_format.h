// The text form of one saved game: the whole settings store as one document, so it can be
// written as one file (or one browser storage value) and read back all or nothing.
//
//   risveglio-save 1               the format and its version
//   "DataAttuale" string "2026-03-31"
//   "GIORNO" int 30                one line per key, in key order: the key as a JSON string,
//   "aria" float 20.5              its type, and its value (a JSON number or string; a float in
//   end 3                          the shortest text that reads back as the same float), then
//                                  "end" and the number of key lines.
//
// Reading forgives what it can: line ends of CR LF and a UTF-8 byte order mark first, as an
// editor may write the file again; a line whose value does not suit its type, an unknown type, a
// float that is not finite or a line longer than any the game writes (kLongestEntry) loses that
// key only, so a giant key is not carried into every later save. A document it cannot trust
// (another format or version, no end line, a count that does not match: a cut or damaged
// file; or one larger than kLargestSave, far beyond what the game writes) reads as nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace engine {

inline constexpr int kSaveFormatVersion = 1;
// The longest values the game writes are the journal's two texts (at most 512 KiB each, with
// their line breaks escaped); every other key is far shorter.
inline constexpr std::size_t kLongestEntry = 640 * 1024;
// Room for both journal texts at their longest and the rest of the game beside them.
inline constexpr std::size_t kLargestSave = 4 * kLongestEntry;

std::string EncodeSave(const platform::Settings& settings);
std::optional<platform::Settings> DecodeSave(std::string_view text);
// The version the first line of `text` names, when it opens as a save of this game at all:
// tells a later version's save (worth keeping) from something else.
std::optional<int> SaveVersion(std::string_view text);

}  // namespace engine
