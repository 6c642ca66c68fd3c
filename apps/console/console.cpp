// The console's commands, as the README lists them: each answers its line with one line.
//
// Index:
//   reading the line      Error, Split, ReadValue, AsFloat, AsInt
//   fields and widgets    FieldJson, WriteField, NodeJson, OtherWidgetJson,
//                         NodeValueJson, WriteNode
//   the store             StoredJson, StoredType
//   achievements          Identificativi (the keys behind the identifiers reported)
//   the commands          Console::Execute, then one member per command in the order of the
//                         table: seed, roll, today, store, load, frame, press, slide, get, set,
//                         widget, popups, achievements, log, text, services, video, aspect,
//                         starts, journal, history, record, replay, explain
//                         (apps/console/explain.cpp)
#include "apps/console/console.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include "apps/console/explain.h"
#include "core/eventi.h"
#include "engine/json.h"
#include "game/campi.h"
#include "game/diario_json.h"
#include "numbers/float_chars.h"
#include "platform/fields.h"
#include "replay/replay.h"
#include "services/achievements.h"
#include "services/tabella_achievements.h"
#include "text/tabelle.h"

namespace risveglio::console {

namespace {

using engine::json::Number;
using engine::json::Quote;
using engine::json::Scalar;

// The answer of commands that act and have nothing to report. Commands that report something
// answer with JSON or a bare value instead.
const std::string kOk = "ok";

// An error may echo the line it refuses: its control characters must not break the one answer
// line in two.
std::string Error(std::string_view what) {
  // Each offending byte becomes one question mark, so the length is kept. The cast to unsigned
  // matters: where char is signed, the bytes of accented UTF-8 letters are negative, would compare
  // below 0x20 and would be wiped out too.
  std::string answer = "error: " + std::string(what);
  for (char& c : answer)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return answer;
}

// The first word, and the rest of the line after one blank run.
std::pair<std::string_view, std::string_view> Split(std::string_view text) {
  // Only the space counts as a blank, not the tab. "  set  Name  5" gives "set" and "Name  5":
  // blanks before and after the first word go, those further on stay in the rest. Both results are
  // views into the given text, which must outlive them.
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {{}, {}};
  text = text.substr(start);
  const auto end = text.find(' ');
  if (end == std::string_view::npos) return {text, {}};
  // When nothing but blanks follows the first word, this finds no position and the rest is empty,
  // so callers can test it with empty().
  const auto rest = text.find_first_not_of(' ', end);
  return {text.substr(0, end),
          rest == std::string_view::npos ? std::string_view{} : text.substr(rest)};
}

// A value given on the command line: JSON when it parses as JSON, else the raw text.
Scalar ReadValue(std::string_view text) {
  // 5 is read as a number, true as a bool and hello as text. Text that happens to look like a
  // number or a bool needs its JSON quotes: "5" stays a string.
  if (auto parsed = engine::json::ParseScalar(text)) return *parsed;
  return Scalar(std::string(text));
}

// Nothing comes back for a value that is not a number, is not finite or lies outside the range of
// float. The range is tested before the cast because converting a double such as 1e39, beyond the
// float maximum of about 3.4e38, is undefined behaviour.
std::optional<float> AsFloat(const Scalar& value) {
  const double* number = std::get_if<double>(&value);
  if (number == nullptr || !std::isfinite(*number) ||
      std::fabs(*number) > std::numeric_limits<float>::max())
    return std::nullopt;
  return float(*number);
}

// Accepts 3 and 3.0 but not 3.5. NaN fails the first comparison, as it differs even from itself;
// infinity equals its own truncation and is caught by the range tests instead. The cast is reached
// only with a value an int can hold.
std::optional<int> AsInt(const Scalar& value) {
  const double* number = std::get_if<double>(&value);
  if (number == nullptr || std::trunc(*number) != *number || *number < INT32_MIN ||
      *number > INT32_MAX)
    return std::nullopt;
  return int(*number);
}

std::string Color(platform::Color c) {
  return "[" + Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a) + "]";
}

std::string Bool(bool value) {
  return value ? "true" : "false";
}

// Serves both the lists of whole numbers and the lists of strings, which are quoted and escaped.
template <class List>
std::string Array(const List& items) {
  std::string out = "[";
  for (const auto& item : items) {
    // A size above 1 means that something already follows the opening bracket, so a comma is due.
    // This works because every item writes at least one character.
    if (out.size() > 1) out += ',';
    // The choice must be made at compile time: std::to_string does not take a string, so the
    // branch that does not fit the item's type may not be instantiated.
    if constexpr (std::is_same_v<std::decay_t<decltype(item)>, int>)
      out += std::to_string(item);
    else
      out += Quote(item);
  }
  return out + "]";
}

// One overload per type a field can have and no catch-all, so a new alternative in FieldRef needs
// its overload here and in WriteField before either compiles. The pointers are followed without a
// test and must not be null.
std::string FieldJson(const platform::FieldRef& field) {
  struct Visitor {
    std::string operator()(float* v) const { return Number(*v); }
    std::string operator()(int* v) const { return std::to_string(*v); }
    std::string operator()(bool* v) const { return Bool(*v); }
    std::string operator()(std::string* v) const { return Quote(*v); }
    std::string operator()(platform::Date* v) const { return Quote(platform::FormatShortDate(*v)); }
    std::string operator()(std::vector<int>* v) const { return Array(*v); }
    std::string operator()(std::vector<std::string>* v) const { return Array(*v); }
    std::string operator()(std::array<std::string, 10>* v) const { return Array(*v); }
  };
  return std::visit(Visitor{}, field);
}

// Writes a value into a field of the matching type; false when it does not suit.
bool WriteField(const platform::FieldRef& field, const Scalar& value) {
  // Each overload assigns only after the value has been converted, so a refusal leaves the field
  // as it was.
  struct Visitor {
    const Scalar& value;
    bool operator()(float* v) const {
      auto number = AsFloat(value);
      // The test is on whether the optional holds a number, not on the number itself, so writing 0
      // succeeds. The comma expression assigns and then yields true.
      return number && (*v = *number, true);
    }
    bool operator()(int* v) const {
      auto number = AsInt(value);
      return number && (*v = *number, true);
    }
    bool operator()(bool* v) const {
      const bool* flag = std::get_if<bool>(&value);
      // As with the numbers, the pointer is tested and not the flag, so writing false also counts
      // as a success.
      return flag && (*v = *flag, true);
    }
    bool operator()(std::string* v) const {
      const std::string* text = std::get_if<std::string>(&value);
      return text && (*v = *text, true);
    }
    // A date is given as text in the short form that FieldJson answers with. Text that does not
    // parse as a date is refused.
    bool operator()(platform::Date* v) const {
      const std::string* text = std::get_if<std::string>(&value);
      auto date = text ? platform::ParseShortDate(*text) : std::nullopt;
      return date && (*v = *date, true);
    }
    // Lists can be read with get but not written with set: a scalar has no way to carry one.
    bool operator()(std::vector<int>*) const { return false; }
    bool operator()(std::vector<std::string>*) const { return false; }
    bool operator()(std::array<std::string, 10>*) const { return false; }
  };
  return std::visit(Visitor{value}, field);
}

// Every kind reports its kind and whether it is active, then the members that only make sense for
// that kind. A plain object has nothing more to tell and falls out of the switch to the last line.
std::string NodeJson(const engine::Node& node) {
  const std::string active = "\"active\":" + Bool(node.active());
  switch (node.kind()) {
    case engine::NodeKind::kLabel:
      return "{\"kind\":\"label\"," + active + ",\"text\":" + Quote(node.text()) +
             ",\"color\":" + Color(node.color()) +
             ",\"fontSize\":" + std::to_string(node.fontSize()) + "}";
    case engine::NodeKind::kSlider:
      return "{\"kind\":\"slider\"," + active + ",\"value\":" + Number(node.value()) + "}";
    case engine::NodeKind::kImage:
      return "{\"kind\":\"image\"," + active + ",\"picture\":" + Quote(node.picture()) +
             ",\"color\":" + Color(node.tint()) + "}";
    case engine::NodeKind::kButton:
      return "{\"kind\":\"button\"," + active + ",\"interactable\":" + Bool(node.interactable()) +
             ",\"picture\":" + Quote(node.picture()) + ",\"text\":" + Quote(node.text()) + "}";
    case engine::NodeKind::kBody:
      return "{\"kind\":\"body\"," + active + ",\"material\":" + Quote(node.material()) +
             ",\"rotation\":[" + Number(node.rotation()[0]) + "," + Number(node.rotation()[1]) +
             "," + Number(node.rotation()[2]) +
             "],\"particleColor\":" + Color(node.particleColor()) + "}";
    case engine::NodeKind::kObject:
      break;
  }
  return "{\"kind\":\"object\"," + active + "}";
}

// Looks through what the scene holds besides its nodes. The order decides when a name is shared:
// an animator hides an audio source, which hides a camera, which hides a material. Nothing comes
// back when none of them has the name.
std::optional<std::string> OtherWidgetJson(const engine::Scene& scene, std::string_view name) {
  if (const auto* animator = scene.FindAnimator(name)) {
    std::string bools = "{";
    // Only the opening brace is written here; the closing one is in the literal that starts with
    // the text for progress, so the two must be changed together.
    for (const auto& [key, value] : animator->bools()) {
      if (bools.size() > 1) bools += ',';
      bools += Quote(key) + ":" + Bool(value);
    }
    return "{\"kind\":\"animator\",\"trigger\":" + Quote(animator->lastTrigger()) +
           ",\"triggers\":" + std::to_string(animator->triggerCount()) + ",\"bools\":" + bools +
           "},\"progress\":" + Number(animator->StateProgress()) + "}";
  }
  if (const auto* audio = scene.FindAudio(name))
    return "{\"kind\":\"audio\",\"track\":" + Quote(audio->track()) +
           ",\"playing\":" + Bool(audio->playing()) + "}";
  if (const auto* camera = scene.FindCamera(name))
    return "{\"kind\":\"camera\",\"orthographicSize\":" + Number(camera->orthographicSize()) +
           ",\"aspect\":" + Number(camera->aspect()) + "}";
  if (const auto* material = scene.FindMaterial(name))
    return "{\"kind\":\"material\",\"color\":" + Color(material->color()) + "}";
  return std::nullopt;
}

// The value a widget mostly stands for, for get and set.
std::string NodeValueJson(const engine::Node& node) {
  // A plain object has no value of its own, so it answers with its active flag. The other kinds
  // answer with the value that WriteNode changes when it is given text or a number.
  switch (node.kind()) {
    case engine::NodeKind::kLabel:
    case engine::NodeKind::kButton:
      return Quote(node.text());
    case engine::NodeKind::kSlider:
      return Number(node.value());
    case engine::NodeKind::kImage:
      return Quote(node.picture());
    case engine::NodeKind::kBody:
      return Quote(node.material());
    case engine::NodeKind::kObject:
      break;
  }
  return Bool(node.active());
}

// true or false shows or hides a widget of any kind, so a script can close a window.
bool WriteNode(engine::Node& node, const Scalar& value) {
  // This must come before the switch, as it applies to every kind. It also means that a label can
  // be given the word true as its text only in quotes, since the bare word hides or shows it.
  if (const bool* flag = std::get_if<bool>(&value)) {
    node.SetActive(*flag);
    return true;
  }
  // Null when the value is a number. A label therefore refuses 5 and accepts "5", and in each text
  // branch the returned result is simply whether there was text to set.
  const std::string* text = std::get_if<std::string>(&value);
  switch (node.kind()) {
    case engine::NodeKind::kLabel:
    case engine::NodeKind::kButton:
      if (text) node.SetText(*text);
      return text != nullptr;
    case engine::NodeKind::kSlider:
      if (auto number = AsFloat(value)) return node.SetValue(*number), true;
      return false;
    case engine::NodeKind::kImage:
      if (text) node.SetPicture(*text);
      return text != nullptr;
    case engine::NodeKind::kBody:
      if (text) node.SetMaterial(*text);
      return text != nullptr;
    case engine::NodeKind::kObject:
      // A plain object can only be shown or hidden, which was handled above, so any other value is
      // refused.
      break;
  }
  return false;
}

// The last line assumes a string once int and float are ruled out; std::get would throw on any
// further alternative.
std::string StoredJson(const engine::StoredValue& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return Number(*f);
  return Quote(std::get<std::string>(value));
}

// These words are the same ones that store set takes as its type, so what dump shows can be typed
// back.
std::string_view StoredType(const engine::StoredValue& value) {
  return std::holds_alternative<int>(value)     ? "int"
         : std::holds_alternative<float>(value) ? "float"
                                                : "string";
}

// The service's identifiers, read from the same deployment settings as the game scene's, so
// the keys it reported are still named once that scene is gone.
const Achievements& Identificativi() {
  // Built on the first call and kept for the rest of the process, so the reference handed out
  // stays valid between commands.
  static const Achievements identificativi =
      Achievements::FromSettings(distribuzione::kAchievements);
  return identificativi;
}

}  // namespace

// Both constructors have to start the watch, or the popups command would never have anything to
// list.
Console::Console() {
  WatchPopups();
}

// Runs on the store given by the caller and starts the date at 1 March 2026, which the today
// command can change afterwards.
Console::Console(platform::SettingsStore& store)
    : partita_(store, 1, platform::Date(std::chrono::year(2026) / std::chrono::March / 1)) {
  WatchPopups();
}

void Console::WatchPopups() {
  // The callback holds this, so the Console must stay at its address for as long as the game may
  // call it.
  partita_.game().OnCopy([this](platform::Template& original) {
    const Eventi* eventi = Eventi::instance;
    // Templates are copied for other things as well, so only a copy made from this very original
    // counts as a pop-up. Without an Eventi instance there is nothing to compare with. The kind
    // and the text are taken at the moment of the copy, before a later pop-up can overwrite them.
    if (eventi && &original == eventi->informazioni)
      popups_.push_back({eventi->Positivation, eventi->Information});
  });
}

std::string Console::Execute(std::string_view line) {
  // A script with CRLF line ends leaves the carriage return behind once the line feed is gone.
  // Kept, it would stick to the last word, and a command without arguments would not be found in
  // the table.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto [command, args] = Split(line);
  using Handler = std::string (Console::*)(std::string_view);
  // The keys are views of string literals, which live as long as the program. A new command needs
  // its member function and a row here, and names are matched exactly, capitals included.
  static const std::map<std::string_view, Handler> kCommands = {
      {"seed", &Console::Seed},
      {"roll", &Console::Roll},
      {"today", &Console::Today},
      {"store", &Console::Store},
      {"load", &Console::Load},
      {"frame", &Console::Frame},
      {"press", &Console::Press},
      {"slide", &Console::Slide},
      {"get", &Console::Get},
      {"set", &Console::Set},
      {"widget", &Console::Widget},
      {"popups", &Console::Popups},
      {"achievements", &Console::Achievements},
      {"log", &Console::Log},
      {"text", &Console::Text},
      {"services", &Console::Services},
      {"video", &Console::Video},
      {"aspect", &Console::Aspect},
      {"starts", &Console::Starts},
      {"journal", &Console::Journal},
      {"history", &Console::History},
      {"record", &Console::Record},
      {"replay", &Console::Replay},
      {"explain", &Console::Explain},
  };
  // A blank line still gets an answer, which keeps a script's lines and the answers in step, one
  // for one.
  if (command.empty()) return Error("empty command");
  auto it = kCommands.find(command);
  if (it == kCommands.end()) return Error("unknown command: " + std::string(command));
  return (this->*it->second)(args);
}

std::string Console::Seed(std::string_view args) {
  // Parsed directly as a 64-bit integer and not through ReadValue, whose double cannot hold every
  // whole number above 2^53: 9007199254740993 would become 9007199254740992.
  auto seed = numbers::ParseNumber<std::uint64_t>(args);
  if (!seed) return Error("seed takes a whole number");
  partita_.random().Seed(*seed);
  return kOk;
}

std::string Console::Roll(std::string_view args) {
  // All the words are read before the first one is forced, so "3 5 x" is an error that forces
  // nothing, rather than leaving 3 and 5 waiting for the next rolls.
  std::vector<int> values;
  for (auto [word, rest] = Split(args); !word.empty(); std::tie(word, rest) = Split(rest)) {
    auto value = numbers::ParseNumber<int>(word);
    if (!value) return Error("roll takes whole numbers: " + std::string(word));
    values.push_back(*value);
  }
  if (values.empty()) return Error("roll takes at least one value");
  // Forced in the order in which they were typed.
  for (int value : values) partita_.random().Force(value);
  return kOk;
}

std::string Console::Today(std::string_view args) {
  auto date = platform::ParseShortDate(args);
  if (!date) return Error("today takes a date as YYYY-MM-DD");
  partita_.date().Set(*date);
  return kOk;
}

std::string Console::Store(std::string_view args) {
  platform::SettingsStore& store = partita_.store();
  // The first word chooses the action and the rest belongs to it. Clear and set change the store
  // and save it; get and dump only read.
  const auto [verb, rest] = Split(args);
  if (verb == "clear") {
    if (!rest.empty()) return Error("store clear takes nothing more");
    store.DeleteAll();
    store.Save();
    return kOk;
  }
  if (verb == "dump") {
    std::string out = "{";
    for (const auto& [key, value] : store.Entries()) {
      if (out.size() > 1) out += ',';
      // The type is written beside the value because JSON has one kind of number and could not
      // tell an int from a float.
      out += Quote(key) + ":{\"type\":\"" + std::string(StoredType(value)) +
             "\",\"value\":" + StoredJson(value) + "}";
    }
    return out + "}";
  }
  if (verb == "get") {
    if (rest.empty()) return Error("store get takes a key");
    // Kept in a local so that find and end below refer to the same map.
    const platform::Settings values = store.Entries();
    auto it = values.find(rest);
    // A missing key answers the bare word absent. A stored string with that content would come
    // back in quotes, so the two cannot be confused.
    return it == values.end() ? "absent" : StoredJson(it->second);
  }
  if (verb == "set") {
    // The rest is split twice: "Volume float 0.5" gives the key Volume, then the type float and
    // the raw value 0.5. A key therefore cannot contain a blank, while the value can.
    const auto [key, typed] = Split(rest);
    const auto [type, raw] = Split(typed);
    if (key.empty() || type.empty()) return Error("store set takes KEY int|float|string VALUE");
    const Scalar value = ReadValue(raw);
    if (type == "int") {
      // In each of the three branches the value is converted first and the store touched only if
      // that worked, so an error leaves the old entry and skips the save.
      auto number = AsInt(value);
      if (!number) return Error("not an int: " + std::string(raw));
      store.SetInt(key, *number);
    } else if (type == "float") {
      auto number = AsFloat(value);
      if (!number) return Error("not a float: " + std::string(raw));
      store.SetFloat(key, *number);
    } else if (type == "string") {
      const std::string* text = std::get_if<std::string>(&value);
      if (text == nullptr) return Error("not a string: " + std::string(raw));
      store.SetString(key, *text);
    } else {
      return Error("store set type is int, float or string");
    }
    // What the console writes is kept at once, as a save would.
    store.Save();
    return kOk;
  }
  return Error("store takes set, get, clear or dump");
}

std::string Console::Load(std::string_view args) {
  // Compared as text, so forms such as 01 or +1 are refused along with every other scene number.
  if (args != "0" && args != "1") return Error("load takes 0 or 1");
  partita_.Load(args == "0" ? 0 : 1);
  return kOk;
}

std::string Console::Frame(std::string_view args) {
  // Without an argument one frame runs. A given count may be 0 but not negative.
  int count = 1;
  if (!args.empty()) {
    auto parsed = numbers::ParseNumber<int>(args);
    if (!parsed || *parsed < 0) return Error("frame takes a count of frames");
    count = *parsed;
  }
  partita_.Frames(count);
  return kOk;
}

std::string Console::Press(std::string_view args) {
  engine::Scene* scene = partita_.scene();
  if (scene == nullptr) return Error("no scene loaded");
  // The first word names the control; whatever follows goes to the game as the argument of the
  // press and may be empty.
  const auto [name, argument] = Split(args);
  if (name.empty()) return Error("press takes a control");
  std::string error;
  // The game itself says why a press was refused, and that reason becomes the answer.
  if (!partita_.game().Press(name, argument, &error)) return Error(error);
  return kOk;
}

std::string Console::Slide(std::string_view args) {
  const auto [name, raw] = Split(args);
  std::string error;
  // The slider is looked up before the number is read, so a wrong name is reported as such even
  // when the number is wrong too. Slide is called only after both have passed.
  if (partita_.game().FindSliderNode(name, &error) == nullptr) return Error(error);
  auto value = AsFloat(ReadValue(raw));
  if (!value) return Error("slide takes a number");
  partita_.game().Slide(name, *value);
  return kOk;
}

std::string Console::Get(std::string_view args) {
  engine::Scene* scene = partita_.scene();
  if (scene == nullptr) return Error("no scene loaded");
  if (args.empty()) return Error("get takes a name");
  // Fields come before widgets, so a field hides a node of the same name; Set searches in the same
  // order and thus reaches the same thing. The name here is the whole argument, blanks included,
  // whereas Set must end it at the first blank because a value follows.
  if (auto field = TrovaCampo(*scene, args)) return FieldJson(*field);
  if (const engine::Node* node = scene->FindNode(args)) return NodeValueJson(*node);
  return Error("unknown name: " + std::string(args));
}

std::string Console::Set(std::string_view args) {
  engine::Scene* scene = partita_.scene();
  if (scene == nullptr) return Error("no scene loaded");
  const auto [name, raw] = Split(args);
  if (name.empty()) return Error("set takes a name and a value");
  if (raw.empty()) return Error("set takes a value");
  const Scalar value = ReadValue(raw);
  // Once a field of this name is found the node is not tried, even if the value does not suit the
  // field.
  if (auto field = TrovaCampo(*scene, name)) {
    if (!WriteField(*field, value)) return Error("value does not suit " + std::string(name));
    // The value was written through a bare pointer, which the scene cannot notice by itself, so it
    // is told here. Widgets are changed through their own setters and need no such call.
    scene->FieldsWritten();
    return kOk;
  }
  if (engine::Node* node = scene->FindNode(name)) {
    if (!WriteNode(*node, value)) return Error("value does not suit " + std::string(name));
    return kOk;
  }
  return Error("unknown name: " + std::string(name));
}

std::string Console::Widget(std::string_view args) {
  engine::Scene* scene = partita_.scene();
  if (scene == nullptr) return Error("no scene loaded");
  // NAME#N: the N-th copy alive of that name, oldest first.
  if (const auto hash = args.rfind('#'); hash != std::string_view::npos) {
    // The count passes through the same number reading as other values, so 2 is good while 0, 1.5,
    // a word or nothing after the # is refused.
    const auto n = AsInt(ReadValue(args.substr(hash + 1)));
    if (!n || *n < 1) return Error("a copy is counted from 1: " + std::string(args));
    if (const engine::Node* node = scene->FindCopy(args.substr(0, hash), *n))
      return NodeJson(*node);
    return Error("no such copy: " + std::string(args));
  }
  // Nodes are tried first and hide an animator, audio source, camera or material of the same name.
  if (const engine::Node* node = scene->FindNode(args)) return NodeJson(*node);
  if (auto other = OtherWidgetJson(*scene, args)) return *other;
  return Error("unknown widget: " + std::string(args));
}

std::string Console::Popups(std::string_view) {
  std::string out = "[";
  for (const Popup& popup : popups_) {
    if (out.size() > 1) out += ',';
    out += "{\"kind\":" + std::to_string(popup.kind) + ",\"text\":" + Quote(popup.text) + "}";
  }
  // Each pop-up is reported once: the next call lists only those opened since this one.
  popups_.clear();
  return out + "]";
}

std::string Console::Achievements(std::string_view) {
  const auto& games = partita_.games();
  std::vector<std::string> keys;
  // The index is a member and survives the call, so only what is new is answered. With three
  // reports of which one was seen, this handles positions 1 and 2 and leaves the mark at 3. It
  // relies on the list of reports only ever growing.
  for (; reports_seen_ < games.reports().size(); ++reports_seen_) {
    const std::string& id = games.reports()[reports_seen_].id;
    // Translates the reported identifier back into the key of the table. There is no early exit,
    // so every row with that identifier is named, and an identifier without a row is left out.
    for (const VoceAchievement& voce : kAchievements)
      if (Identificativi().Identificativo(voce.costante) == id) keys.emplace_back(voce.chiave);
  }
  std::string scores = "[";
  // Scores have a mark of their own because they arrive independently of the reports.
  for (; scores_seen_ < games.scores().size(); ++scores_seen_) {
    if (scores.size() > 1) scores += ',';
    scores += std::to_string(games.scores()[scores_seen_]);
  }
  return "{\"keys\":" + Array(keys) + ",\"scores\":" + scores + "]}";
}

std::string Console::Log(std::string_view) {
  return Array(partita_.log().Take());
}

std::string Console::Text(std::string_view args) {
  const auto [table, key] = Split(args);
  auto tabella = text::TabellaPerNome(table);
  if (!tabella) return Error("text takes Dizionario, DiscorsiTraduzione or ScelteTraduzione");
  // With a live instance the text comes in the language the game is using at that moment.
  if (const Eventi* eventi = Eventi::instance) return Quote(eventi->Testo(*tabella, key));
  Eventi fresh;
  // Without one, a temporary object takes its place, set to the stored language or, when none is
  // stored, to the language it starts with.
  fresh.lingua = partita_.store().GetString("LINGUA", fresh.lingua);
  return Quote(fresh.Testo(*tabella, key));
}

std::string Console::Services(std::string_view args) {
  if (!args.empty()) return Error("services takes nothing more");
  std::string out = "[";
  for (const engine::ServiceCall& call : partita_.serviceCalls().Take()) {
    if (out.size() > 1) out += ',';
    out += "{\"service\":" + Quote(call.service) + ",\"call\":" + Quote(call.call);
    // The optional members appear only when the call carried them. Progress and score are tested
    // for being present, so a value of 0 is still written.
    if (!call.id.empty()) out += ",\"id\":" + Quote(call.id);
    if (call.progress) out += ",\"progress\":" + Number(*call.progress);
    if (call.score) out += ",\"score\":" + std::to_string(*call.score);
    out += '}';
  }
  return out + "]";
}

std::string Console::Video(std::string_view args) {
  engine::LocalVideoService& videos = partita_.videos();
  if (args == "reward")
    videos.NotifyReward();
  else if (args == "close")
    videos.NotifyClosed();
  else if (args == "fail")
    videos.FailLoad();
  else
    return Error("video takes reward, close or fail");
  // Reached only after one of the three notifications was delivered, since an unknown word returns
  // before it. Whatever the notification changed is in place when the game runs this step.
  partita_.game().AfterHandler();
  return kOk;
}

std::string Console::Aspect(std::string_view args) {
  const auto [width, height] = Split(args);
  const auto w = AsFloat(ReadValue(width)), h = AsFloat(ReadValue(height));
  // One failure value covers a missing number and a height that is zero or negative: all give 0,
  // which the next test refuses. 1920 and 1080 give about 1.78, while 16 and 0 never reach the
  // division.
  const float aspect = w && h && *h > 0 ? *w / *h : 0;
  // Also refuses a quotient too large for a float, which is infinite, and one so small that it
  // becomes 0. The search for a blank turns away anything after the height.
  if (!(aspect > 0) || !std::isfinite(aspect) || height.find(' ') != std::string_view::npos)
    return Error("aspect takes the screen's width and height");
  partita_.game().SetScreenAspect(aspect);
  return kOk;
}

std::string Console::Starts(std::string_view args) {
  engine::Scene* scene = partita_.scene();
  if (scene == nullptr) return Error("no scene loaded");
  const engine::AudioNode* audio = scene->FindAudio(args);
  if (audio == nullptr) return Error("unknown music source: " + std::string(args));
  return std::to_string(audio->starts());
}

std::string Console::Journal(std::string_view args) {
  // The current Diario is asked for on every call and not kept, because it comes and goes with the
  // game scene.
  const Diario* diario = Diario::Attuale();
  if (diario == nullptr) return Error("journal needs the game scene");
  // Asking for as many entries as there are gives the whole journal.
  if (args.empty()) return VociJson(*diario, diario->voci().size());
  auto ultime = numbers::ParseNumber<std::size_t>(args);
  if (!ultime) return Error("journal takes a whole number of entries");
  return VociJson(*diario, *ultime);
}

std::string Console::History(std::string_view args) {
  if (!args.empty()) return Error("history takes nothing");
  const Diario* diario = Diario::Attuale();
  if (diario == nullptr) return Error("history needs the game scene");
  return StoriaJson(diario->storia());
}

std::string Console::Record(std::string_view args) {
  if (!args.empty()) return Error("record takes nothing");
  // The recorder's text is the answer itself, neither quoted nor wrapped.
  return partita_.game().recorder().Record();
}

std::string Console::Replay(std::string_view args) {
  if (args.empty()) return Error("replay takes the path of a record");
  // Far more than any record the game writes: a larger file is not one.
  constexpr std::streamsize kLargestRecord = 4 << 20;
  // A regular file only: a device or a pipe could hold the console's answer back for good.
  std::error_code error;
  // The file stays closed unless the path is a regular file, and the test below reports that as
  // unreadable. With an error_code the check answers false for a missing path instead of throwing.
  std::ifstream file;
  if (std::filesystem::is_regular_file(std::filesystem::path(args), error))
    file.open(std::filesystem::path(args), std::ios::binary);
  // One byte more than the limit, so that a file that is too large shows itself: exactly 4194304
  // bytes are accepted, while anything longer fills the extra byte and is refused below.
  std::string text(std::size_t(kLargestRecord) + 1, '\0');
  // A file shorter than the buffer ends the read with the end and fail flags set, which is the
  // normal case here. Only bad() tells of a real read error.
  if (!file.is_open() || file.read(text.data(), kLargestRecord + 1).bad())
    return Error("cannot read " + std::string(args));
  // Cuts the buffer to the bytes really read; the rest is still zero filling. The size test and
  // the removal of trailing line breaks both depend on this.
  text.resize(std::size_t(file.gcount()));
  if (text.size() > std::size_t(kLargestRecord))
    return Error("not a record: the file is too large");
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return replay::ResultJson(replay::Replay(text));
}

std::string Console::Explain(std::string_view args) {
  // The namespace must be written out: the plain name would find this member first, and it would
  // call itself without end.
  return console::Explain(args);
}

}  // namespace risveglio::console
