/*
 * Plays a recorded game again without a player and reports what it came to: days, ending, score,
 * achievements, answers and a digest of the final state. The record's text is decoded and checked
 * first; then a fresh local game gets the record's seed and start store, and frames are run up to
 * each input's tick before that input is handed over. Whatever cannot be followed ends the run
 * with an error and the day it was reached. A running game can be digested in the same way, so
 * that its state can be compared with a replay's.
 */
#include "replay/replay.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <variant>

#include "core/barra_alta.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/partita_salvata.h"
#include "core_version.h"
#include "engine/json.h"
#include "engine/record.h"
#include "game/partita_locale.h"
#include "game/scene.h"
#include "journal/diario.h"
#include "numbers/float_chars.h"
#include "platform/fields.h"
#include "services/achievements.h"
#include "services/impostazioni.h"
#include "services/tabella_achievements.h"

namespace risveglio::replay {

namespace {

using Kind = engine::RecordedInput::Kind;

// The fields that hold texts in the player's language rather than the world's state.
constexpr std::string_view kTesti[] = {"lingua", "Information", "Esclamazioni"};

// FNV-1a, 64 bits: the same on every platform.
class Digest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  // The length follows the bytes so that neighbouring texts cannot run together: "ab" then "c" and
  // "a" then "bc" give the same bytes but the lengths 2, 1 and 1, 2.
  void Add(std::string_view text) {
    Add(text.data(), text.size());
    Add(std::uint64_t(text.size()));
  }
  // The value goes in as it lies in memory, so its width is part of the digest. Sizes are
  // therefore cast to 64 bits first, since std::size_t is narrower on some platforms.
  template <class T>
  void Add(T value) requires std::is_arithmetic_v<T> {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    Add(bytes, sizeof value);
  }
  std::string Hex() const {
    std::string out(16, '0');
    std::uint64_t value = hash_;
    // Filled from the last digit back, four bits at a time, so leading zeros stay: 0x1f gives
    // fourteen zeros and then "1f".
    for (int i = 15; i >= 0; --i, value >>= 4) out[std::size_t(i)] = "0123456789abcdef"[value & 15];
    return out;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// A date's day count, of the same width everywhere (the standard libraries' differ).
std::int64_t DayNumber(platform::Date date) {
  return date.time_since_epoch().count();
}

// One overload for each type a field can point to; std::visit does not compile if a type has none.
struct DigestField {
  Digest& digest;
  void operator()(const float* v) const { digest.Add(*v); }
  void operator()(const int* v) const { digest.Add(*v); }
  void operator()(const bool* v) const { digest.Add(*v ? 1 : 0); }
  void operator()(const std::string* v) const { digest.Add(*v); }
  void operator()(const platform::Date* v) const { digest.Add(DayNumber(*v)); }
  // The count after the items keeps two lists in a row apart when an item moves from one to the
  // other. The array of ten below has a fixed length and needs none.
  void operator()(const std::vector<int>* v) const {
    for (int item : *v) digest.Add(item);
    digest.Add(std::uint64_t(v->size()));
  }
  void operator()(const std::vector<std::string>* v) const {
    for (const std::string& item : *v) digest.Add(item);
    digest.Add(std::uint64_t(v->size()));
  }
  void operator()(const std::array<std::string, 10>* v) const {
    for (const std::string& item : *v) digest.Add(item);
  }
};

// The order of the entries counts, so adding, removing or moving a described field changes the
// digest even of an unchanged game.
std::string Digested(const platform::Fields& fields, engine::Game& game) {
  Digest digest;
  for (const platform::Fields::Entry& entry : fields.entries()) {
    bool testo = false;
    for (std::string_view nome : kTesti) testo = testo || entry.name == nome;
    if (!testo) std::visit(DigestField{digest}, entry.field);
  }
  if (const BarraAltaScript* barra = BarraAltaScript::instance)
    digest.Add(DayNumber(barra->dataAttuale));
  // Two games that look alike but would draw differently from here on get different digests.
  digest.Add(game.host().random.State());
  return digest.Hex();
}

bool Continues(const engine::RecordedInput& input) {
  return input.kind == Kind::kContinued || input.kind == Kind::kContinuedInFrame;
}

class Replayer {
 public:
  // Keeps references to the record and the limits, so both must outlive the replayer.
  Replayer(const engine::Record& record, const Limits& limits)
      : record_(record), limits_(limits), partita_(record.seed, record.start) {}

  Result Run();

 private:
  // A false from PlayTo, Give or Continue means that Stop has already filled the result, and Run
  // returns at once.
  bool PlayTo(long long tick);
  bool Give(const engine::RecordedInput& input);
  void Answers();
  bool Continue(bool inFrame);
  void Frame();
  void Watch();
  bool Stop(std::string why);
  std::string State();
  void Finish();

  const engine::Record& record_;
  const Limits& limits_;
  PartitaLocale partita_;
  Result result_;
  // The loaded game scene: its world state's fields and the names of its controls and sliders.
  int watched_ = -1;  // the scene load it follows
  // Null while another scene than the game's is loaded; presses and slides are refused then.
  Eventi* eventi_ = nullptr;
  // The entries point at the loaded scene's own values, so they are taken again at each load.
  platform::Fields fields_;
  std::vector<std::string> controls_, sliders_;
  long long journalSeen_ = 0;  // the journal's entries already looked at
};

Result Replayer::Run() {
  result_.core = record_.core;
  platform::SettingsStore& store = partita_.store();
  // The start store is written before the scene loads, so that the scene starts from it.
  for (const auto& [key, value] : record_.store) {
    if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
  }
  partita_.KeepNoCalls();
  partita_.Load(kScenaGioco);
  // Only a continuation reads a save back: the saves between them are skipped.
  partita_.StoreUnread();
  Watch();
  const auto inputs = engine::ReadInputs(record_.inputs);
  if (!inputs) {
    Stop("the record's inputs do not read");
    return std::move(result_);
  }
  // Inputs with the same tick are given one after the other with no frame between them.
  for (std::size_t i = 0; i < inputs->size(); ++i) {
    const engine::RecordedInput& input = (*inputs)[i];
    if (!PlayTo(input.tick)) return std::move(result_);
    // The press before a continuation may be the one that saved and left (the menu).
    if (i + 1 < inputs->size() && Continues((*inputs)[i + 1])) partita_.StoreReadAgain();
    if (!Give(input)) return std::move(result_);
    Answers();
  }
  // A record taken during a frame: that frame is played out.
  if (!PlayTo(record_.ticks + (record_.inFrame ? 1 : 0))) return std::move(result_);
  Finish();
  return std::move(result_);
}

bool Replayer::PlayTo(long long tick) {
  const engine::Recorder& recorder = partita_.game().recorder();
  while (recorder.tick() < tick) {
    if (!recorder.recording()) return Stop("frames while the game scene is not loaded");
    // Tested before each frame: with a limit of 1000 ticks, a record of exactly 1000 passes and
    // the next frame is refused. The day limit itself may still be played.
    if (recorder.tick() >= limits_.ticks || result_.days > limits_.days)
      return Stop("over the work limit");
    Frame();
  }
  return true;
}

// Watch comes before the day is read, because the frame may have built the scene again and left
// eventi_ pointing at the old one. A daily state is taken only when the day differs from the last
// one seen.
void Replayer::Frame() {
  partita_.game().Frame();
  Watch();
  if (eventi_ == nullptr || eventi_->GiornoDiGioco == result_.days) return;
  result_.days = eventi_->GiornoDiGioco;
  if (limits_.daily) result_.daily.push_back(State());
}

// Follows the loaded scene: a press or a continuation may have built it again.
void Replayer::Watch() {
  engine::Scene* scene = partita_.scene();
  if (partita_.game().loads() == watched_) return;
  watched_ = partita_.game().loads();
  const bool game = scene != nullptr && scene->index() == kScenaGioco;
  eventi_ = game ? Eventi::instance : nullptr;
  fields_ = {};
  controls_.clear();
  sliders_.clear();
  // Outside the game scene the last day seen stays in the result.
  if (eventi_ == nullptr) return;
  eventi_->Describe(fields_);
  controls_ = scene->ControlNames();
  sliders_ = scene->SliderNames();
  // Taken here so that Frame does not count the load itself as a new day.
  result_.days = eventi_->GiornoDiGioco;
}

bool Replayer::Give(const engine::RecordedInput& input) {
  engine::Game& game = partita_.game();
  engine::LocalVideoService& videos = partita_.videos();
  switch (input.kind) {
    case Kind::kPress:
      if (eventi_ == nullptr) return Stop("a press while the game scene is not loaded");
      // The cast turns a negative index into a huge one, so this single test refuses both ends.
      if (std::size_t(input.index) >= controls_.size())
        return Stop("a press that names no control (" + std::to_string(input.index) + ")");
      game.Press(controls_[std::size_t(input.index)], input.argument);
      break;
    case Kind::kSlide: {
      if (eventi_ == nullptr) return Stop("a slide while the game scene is not loaded");
      const auto value = numbers::ParseNumber<float>(input.argument);
      if (std::size_t(input.index) >= sliders_.size() || !value)
        return Stop("a slide that names no slider (" + std::to_string(input.index) + ")");
      game.Slide(sliders_[std::size_t(input.index)], *value);
      break;
    }
    case Kind::kReward:
      // A reward with no amount, or one that does not read as a number, counts as 1.
      videos.NotifyReward(input.argument.empty()
                              ? 1.0
                              : numbers::ParseNumber<double>(input.argument).value_or(1.0));
      game.AfterHandler();
      break;
    case Kind::kClosed:
      videos.NotifyClosed();
      game.AfterHandler();
      break;
    case Kind::kFailed:
      videos.FailLoad();
      break;
    case Kind::kContinued:
    case Kind::kContinuedInFrame:
      // Continue looks at the new scene itself, so the Watch below is not needed here.
      return Continue(input.kind == Kind::kContinuedInFrame);
  }
  Watch();
  return true;
}

// As the device did: the game saved (during this frame, or now, unless it had left the game
// scene, saving as it left), then the game scene built again on that save.
bool Replayer::Continue(bool inFrame) {
  partita_.StoreReadAgain();
  if (inFrame) {
    if (eventi_ == nullptr) return Stop("a save during a frame while the game scene is not loaded");
    // The saved record's text serves as the mark of a save: if it is the same after the frame, the
    // frame took none.
    const std::string before = partita_.store().GetString(kChiaveRegistro);
    Frame();
    if (partita_.store().GetString(kChiaveRegistro) == before)
      return Stop("a continuation from a save the game did not take");
  } else if (GameManager* manager = eventi_ != nullptr ? GameManager::instance : nullptr) {
    manager->Salvataggio();
  }
  // The load has to come while the store can still be read, after the save and before the store is
  // marked unread again.
  partita_.Load(kScenaGioco);
  partita_.StoreUnread();
  Watch();
  if (const std::string& why = partita_.game().recorder().unplayable(); !why.empty())
    return Stop(why);
  return true;
}

// Returns false in every case, so that a caller can report and leave with one return statement.
bool Replayer::Stop(std::string why) {
  result_.error = std::move(why);
  result_.day = result_.days;
  result_.ticks = partita_.game().recorder().tick();
  return false;
}

std::string Replayer::State() {
  return Digested(fields_, partita_.game());
}

// The answers the journal took since the last look. Answers come only with presses, so a look
// after each input sees every one while the journal still keeps it in full.
void Replayer::Answers() {
  const Diario* diario = Diario::Attuale();
  if (diario == nullptr) return;
  // Entries are numbered from the journal's start, but only the latest are kept. With 120 taken
  // and 100 kept, first is 20; if 117 were seen, the loop reads 117 to 119, at places 97 to 99.
  const long long first = diario->numero() - static_cast<long long>(diario->voci().size());
  journalSeen_ = std::min(journalSeen_, diario->numero());  // a journal read back shorter
  for (long long n = std::max(journalSeen_, first); n < diario->numero(); ++n) {
    const Voce& voce = diario->voci()[static_cast<std::size_t>(n - first)];
    if (voce.genere == Genere::Risposta) result_.answers.emplace_back(voce.codice, voce.scelta);
  }
  journalSeen_ = diario->numero();
}

void Replayer::Finish() {
  Answers();
  result_.ticks = partita_.game().recorder().tick();
  if (eventi_ != nullptr) {
    result_.days = eventi_->GiornoDiGioco;
    result_.difficulty = eventi_->Difficult;
    // A game that is not over sets no ending. Toxicity at its maximum takes precedence over the
    // active event's name.
    if (eventi_->GameOver)
      result_.ending =
          eventi_->Toxic >= Eventi::kToxicMassima ? std::string("Toxic") : eventi_->EventoAttivo;
  }
  result_.state = State();
  result_.score = partita_.games().bestScore();
  const Achievements identificativi = Achievements::FromSettings(distribuzione::kAchievements);
  const auto& unlocked = partita_.games().unlocked();
  // The keys come out in the table's order, not in the order they were unlocked.
  for (const VoceAchievement& voce : kAchievements)
    if (unlocked.count(std::string(identificativi.Identificativo(voce.costante))) > 0)
      result_.achievements.emplace_back(voce.chiave);
}

}  // namespace

// Gives an empty text when no game scene is loaded. The fields are described afresh on each call,
// so nothing is kept between scenes.
std::string StateDigest(engine::Game& game) {
  const engine::Scene* scene = game.scene();
  Eventi* eventi = Eventi::instance;
  if (scene == nullptr || scene->index() != kScenaGioco || eventi == nullptr) return {};
  platform::Fields fields;
  eventi->Describe(fields);
  return Digested(fields, game);
}

namespace {

Result ReplayHere(std::string_view text, const Limits& limits) {
  const auto record = engine::DecodeRecord(text);
  Result refused;
  if (!record) {
    refused.error = "not a record of this game";
    return refused;
  }
  // Set before the checks below, so that a refusal still tells which core made the record.
  refused.core = record->core;
  if (!record->unplayable.empty()) {
    refused.error = "not replayable: " + record->unplayable;
    return refused;
  }
  if (record->core != engine::kCoreVersion) {
    refused.error = "another core version: " + record->core;
    return refused;
  }
  // Stops at the first key that a new game would not start with, which keeps out records that
  // begin from a saved game.
  if (limits.newGame)
    for (const auto& entry : record->store)
      if (std::find(std::begin(kChiaviNuovaPartita), std::end(kChiaviNuovaPartita), entry.first) ==
          std::end(kChiaviNuovaPartita)) {
        refused.error =
            "the record does not begin a new game: its start store holds " + entry.first;
        return refused;
      }
  return Replayer(*record, limits).Run();
}

}  // namespace

Result Replay(std::string_view text, const Limits& limits) {
#ifdef __EMSCRIPTEN__
  // One game at a time there: the page's or the replay's.
  return ReplayHere(text, limits);
#else
  // The components' instances are the thread's: a game the caller runs stays apart.
  Result result;
  // Joined at once: the thread is there for its own set of instances, not for speed, and the
  // captured references stay valid until it ends.
  std::thread([&] { result = ReplayHere(text, limits); }).join();
  return result;
#endif
}

// Gives a JSON object on success and plain text beginning with "error: day" otherwise, so a caller
// has to tell the two apart. Answers and daily states are left out of the JSON.
std::string ResultJson(const Result& result) {
  using engine::json::Quote;
  if (!result.error.empty()) {
    std::string answer = "error: day " + std::to_string(result.day) + ": " + result.error;
    // The error can carry text from the record, and this keeps it on one line. Without the
    // unsigned cast, bytes from 0x80 up could count as negative, and accented letters would be
    // replaced too.
    for (char& c : answer)
      if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return answer;
  }
  std::string achievements = "[";
  for (const std::string& key : result.achievements) {
    if (achievements.size() > 1) achievements += ',';
    achievements += Quote(key);
  }
  return "{\"days\":" + std::to_string(result.days) + ",\"ending\":" + Quote(result.ending) +
         ",\"score\":" + std::to_string(result.score) + ",\"achievements\":" + achievements +
         "],\"state\":" + Quote(result.state) + "}";
}

}  // namespace risveglio::replay
