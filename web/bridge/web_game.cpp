#include "web_game.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "changes.h"
#include "character/stilista.h"
#include "core/barra_alta.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "engine/json_writer.h"
#include "engine/save_format.h"
#include "frontend/inizio_partita.h"
#include "game/diario_json.h"
#include "game/scene.h"
#include "records.h"
#include "services/achievements.h"
#include "services/impostazioni.h"
#include "services/tabella_achievements.h"
#include "text/tabelle.h"

namespace web {

namespace {

constexpr double kTickMs = 1000.0 / 60;
// At most a quarter of a second of real time per call.
constexpr double kLongestGapMs = 250;
// The speeds the page offers; any other reads as 1.
constexpr int kSpeeds[] = {1, 2, 4};
constexpr const char* kSaveKey = "risveglio.save";
constexpr const char* kServiceKey = "risveglio.servizi";

// The game's language: the title menu's choice while it is up (saved only when a game starts),
// else the one saved for the game.
bool English(const platform::SettingsStore& store) {
  if (const risveglio::InizioPartita* menu = risveglio::InizioPartita::instance)
    return menu->l == 1;
  return store.GetString("LINGUA") == "ENG";
}

// Text that does not parse becomes 1 January 2026, so neither the constructor nor SetToday has a
// bad date to report.
platform::Date Parse(const std::string& today) {
  if (auto date = platform::ParseShortDate(today)) return *date;
  return platform::Date(std::chrono::year(2026) / std::chrono::January / 1);
}

}  // namespace

std::string SavedLanguage(int host) {
  const BrowserStore store(host, kSaveKey);
  if (!store.HasKey("LINGUA")) return {};
  return store.GetString("LINGUA", "ITA") == "ENG" ? "ENG" : "ITA";
}

std::string InstallTexts(const std::string& language, std::string file) {
  return text::InstallaLingua(language, std::move(file));
}

bool HasTexts(const std::string& language) {
  return text::LinguaPresente(language);
}

WebGame::WebGame(int host, double seed, const std::string& today)
    : store_(host, kSaveKey),
      service_store_(host, kServiceKey),
      random_(log_, std::uint64_t(seed)),
      date_(Parse(today)),
      games_(service_store_),
      game_(store_, random_, date_, log_, games_, videos_, [this](int index, platform::Host& host) {
        ++loads_;
        return risveglio::CostruisciScena(index, host);
      }) {
  // The page shows the unlocks and the best score only.
  games_.KeepHistory(false);
  videos_.DeliverThrough(game_);
  game_.RecordGame(risveglio::kPartitaRegistrata);
  videos_.Notify(game_.recorder());
  // Each info pop-up as it is asked for, with its own text and kind: its copy on the scene
  // shows the last request of its frame, as the rules say, but the page tells every one.
  game_.OnCopy([this](platform::Template& original) {
    const risveglio::Eventi* eventi = risveglio::Eventi::instance;
    if (eventi && &original == eventi->informazioni)
      popups_.push_back({eventi->Positivation, eventi->Information});
  });
  game_.Load(risveglio::kScenaTitolo);
}

// Time too short for a tick is carried over to the next call. With nothing pending, 40 ms gives 2
// ticks and leaves about 6.7 ms; at speed 2 that runs 4 frames. Speed multiplies the number of
// frames, not their length.
int WebGame::Advance(double milliseconds) {
  pending_ms_ += std::clamp(milliseconds, 0.0, kLongestGapMs);
  const int real = int(pending_ms_ / kTickMs);
  pending_ms_ -= real * kTickMs;
  int ran = 0;
  // A quit request ends the loop early, and the ticks not run are lost, as their time has already
  // been taken from pending_ms_.
  for (; ran < real * speed_ && !game_.quitRequested(); ++ran) game_.Frame();
  return ran;
}

void WebGame::SetSpeed(int speed) {
  speed_ =
      std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) != std::end(kSpeeds) ? speed : 1;
}

// The name chosen in the if is the language the button would switch to: ITA while the game is in
// English. It is never null, so the control's name and the missing texts decide.
std::string WebGame::Press(const std::string& control, const std::string& argument) {
  // The page installs the other language's texts before it lets the press through.
  if (const char* other = English(store_) ? "ITA" : "ENG";
      control == "InizioPartita.Lingua" && !text::LinguaPresente(other))
    return std::string("error: no texts of ") + other;
  std::string error;
  if (!game_.Press(control, argument, &error)) return "error: " + error;
  return {};
}

bool WebGame::HasControl(const std::string& control) const {
  const engine::Scene* scene = game_.scene();
  return scene && (scene->FindControl(control, nullptr) || scene->FindSlider(control));
}

std::string WebGame::Slide(const std::string& slider, double value) {
  std::string error;
  if (!game_.Slide(slider, float(value), &error)) return "error: " + error;
  return {};
}

void WebGame::SetAspect(double aspect) {
  // Both comparisons are false for NaN, and the upper one turns away infinity and any double too
  // large to convert to float.
  if (aspect > 0 && aspect <= std::numeric_limits<float>::max())
    game_.SetScreenAspect(float(aspect));
}

void WebGame::SeedNextGame(double seed) {
  // A JavaScript number holds a whole number exactly up to 2^53.
  if (seed >= 0 && seed < 9007199254740992.0) random_.Seed(std::uint64_t(seed));
}

void WebGame::SetToday(const std::string& today) {
  date_.Set(Parse(today));
}

void WebGame::FollowWeek() {
  const risveglio::BarraAltaScript* barra = risveglio::BarraAltaScript::instance;
  const risveglio::Eventi* eventi = risveglio::Eventi::instance;
  if (barra == nullptr || eventi == nullptr) {
    now_.weekSpent = false;
    now_.weekOpens.clear();
    week_day_ = -1;
    return;
  }
  const int day = barra->dataAttuale.time_since_epoch().count();
  if (day == week_day_ && eventi->DataSettimanaProssima == week_key_) return;
  week_day_ = day;
  week_key_ = eventi->DataSettimanaProssima;
  const auto opens = platform::ParseShortDate(week_key_);
  now_.weekSpent = !barra->Datapiuvecchia();
  now_.weekOpens = opens ? platform::FormatLabelDate(*opens) : std::string();
}

std::string WebGame::TakeFrame() {
  engine::Scene* scene = game_.scene();
  // A new scene, or a change log that overflowed: the page starts again from a full snapshot.
  const bool full = drawn_load_ != loads_ || (scene && scene->changeLog().overflowed());
  drawn_load_ = loads_;
  now_.scene = scene ? scene->index() : -1;
  now_.quit = game_.quitRequested();
  now_.video = videos_.showing();
  now_.english = English(store_);
  now_.achievementScreens = games_.achievementScreens();
  now_.leaderboardScreens = games_.leaderboardScreens();
  now_.signedIn = games_.SignedIn();
  now_.unlocks = int(games_.unlocked().size());
  FollowWeek();
  const HostState& now = now_;
  frame_.clear();
  engine::json::Writer json(frame_);
  json.Array();
  // A host field's record, when it changed.
  const auto open = [&](HostRecord record) -> engine::json::Writer& {
    return json.Array().Value(-1).Value(RecordName(record));
  };
  const auto host = [&](HostRecord record, const auto& shown, const auto& value) {
    if (full || shown != value) open(record).Value(value).End();
  };
  host(HostRecord::kScene, shown_.scene, now.scene);
  host(HostRecord::kQuit, shown_.quit, now.quit);
  host(HostRecord::kVideo, shown_.video, now.video);
  if (full || shown_.english != now.english)
    open(HostRecord::kLanguage).Value(now.english ? "ENG" : "ITA").End();
  host(HostRecord::kAchievementScreens, shown_.achievementScreens, now.achievementScreens);
  host(HostRecord::kLeaderboardScreens, shown_.leaderboardScreens, now.leaderboardScreens);
  host(HostRecord::kSignedIn, shown_.signedIn, now.signedIn);
  host(HostRecord::kUnlocks, shown_.unlocks, now.unlocks);
  if (full || shown_.weekSpent != now.weekSpent || shown_.weekOpens != now.weekOpens)
    open(HostRecord::kWeek).Value(now.weekSpent).Value(now.weekOpens).End();
  shown_ = now;
  for (const Popup& popup : popups_)
    open(HostRecord::kPopup).Value(popup.kind).Value(popup.text).End();
  popups_.clear();
  for (const std::string& line : log_.Take()) open(HostRecord::kLog).Value(line).End();
  if (scene) changes_.Take(*scene, full, json);
  json.End();
  return frame_;
}

std::string WebGame::Again() {
  const risveglio::Eventi* eventi = risveglio::Eventi::instance;
  if (eventi == nullptr) return "error: no game to play again";
  const risveglio::Stilista* stilista = risveglio::Stilista::instance;
  // The title menu's sex buttons: 5 a man, 15 a woman.
  const std::string sesso = stilista && stilista->Donna() ? "15" : "5";
  const char* livello = eventi->Difficult == 2 ? "InizioPartita.NuovoGiocoDifficile"
                                               : "InizioPartita.NuovoGiocoFacile";
  for (const auto& [control, argument] :
       {std::pair<const char*, std::string>{"GameManager.Menu", ""},
        {"InizioPartita.NuovoGioco", ""},
        {"InizioPartita.AvanzamentoAMenu", sesso},
        {livello, ""}}) {
    if (std::string answer = Press(control, argument); !answer.empty()) return answer;
  }
  return {};
}

void WebGame::SetMenuLanguage(const std::string& language) {
  risveglio::InizioPartita* menu = risveglio::InizioPartita::instance;
  const int l = language == "ENG" ? 1 : 0;
  if (menu && menu->l != l && (language == "ITA" || language == "ENG") &&
      text::LinguaPresente(language))
    menu->Lingua();
}

void WebGame::FinishVideo(bool watched) {
  videos_.FinishShown(watched);
}

bool WebGame::Flush() {
  // Kept in a variable so that the second store is flushed even when the first one fails; joining
  // the two calls with && would skip it.
  const bool game = store_.Flush();
  return service_store_.Flush() && game;
}

bool WebGame::SaveNow() {
  const risveglio::Eventi* eventi = risveglio::Eventi::instance;
  // A game that is over keeps its last autosave, as it would on a phone.
  if (risveglio::GameManager* manager = risveglio::GameManager::instance;
      manager && eventi && !eventi->GameOver)
    manager->Salvataggio();
  // Runs even when nothing was saved just now, as with no game manager or a finished game, so an
  // earlier write still pending gets another try.
  return Flush();
}

std::string WebGame::ExportSave() const {
  // The title menu's own test for a game to continue.
  if (!store_.HasKey("LINGUA")) return {};
  // Encodes what the store holds, without saving the running game first.
  return engine::EncodeSave(store_.values());
}

namespace {

// What ImportSave answers for `document`, with the settings it holds when it is taken.
std::string Importable(const std::string& document, std::optional<platform::Settings>& settings) {
  settings = engine::DecodeSave(document);
  if (!settings) {
    const std::optional<int> version = engine::SaveVersion(document);
    return version && *version > engine::kSaveFormatVersion ? "later" : "foreign";
  }
  // A document of ours without a language holds no game the title menu could continue.
  const auto language = settings->find("LINGUA");
  if (language == settings->end()) return "foreign";
  // A save in a language whose texts are not installed waits until they are.
  if (const std::string* code = std::get_if<std::string>(&language->second);
      code && (*code == "ITA" || *code == "ENG") && !text::LinguaPresente(*code))
    return *code;
  return {};
}

}  // namespace

std::string WebGame::CheckSave(const std::string& document) const {
  std::optional<platform::Settings> settings;
  return Importable(document, settings);
}

std::string WebGame::ImportSave(const std::string& document) {
  std::optional<platform::Settings> settings;
  if (std::string answer = Importable(document, settings); !answer.empty()) return answer;
  store_.Replace(std::move(*settings));
  store_.Save();
  game_.Load(risveglio::kScenaTitolo);
  return {};
}

std::string WebGame::SaveFound() const {
  switch (store_.found()) {
    case BrowserStore::Found::kLatest:
      return "latest";
    case BrowserStore::Found::kPrevious:
      return "previous";
    case BrowserStore::Found::kUnreadable:
      return "unreadable";
    case BrowserStore::Found::kDropped:
      return "dropped";
    case BrowserStore::Found::kLaterVersion:
      return "later";
    case BrowserStore::Found::kNothing:
      break;
  }
  return "nothing";
}

std::string WebGame::Achievements() const {
  const auto identifiers =
      risveglio::Achievements::FromSettings(risveglio::distribuzione::kAchievements);
  std::string out;
  engine::json::Writer json(out);
  json.Object().Key("achievements").Array();
  for (const risveglio::VoceAchievement& voce : risveglio::kAchievements) {
    const bool unlocked =
        games_.unlocked().count(std::string(identifiers.Identificativo(voce.costante))) > 0;
    json.Object().Member("key", voce.chiave).Member("constant", voce.costante);
    json.Member("unlocked", unlocked).End();
  }
  json.End().Member("best", games_.bestScore()).End();
  return out;
}

std::string WebGame::Journal() const {
  const risveglio::Diario* diario = risveglio::Diario::Attuale();
  const risveglio::Eventi* eventi = risveglio::Eventi::instance;
  std::string out;
  engine::json::Writer json(out);
  if (diario == nullptr || eventi == nullptr) {
    json.Null();
    return out;
  }
  json.Object();
  risveglio::MembriDelDiario(json, *diario, *eventi);
  // The closing text the ending's window shows, for the story to open with.
  const bool finale = eventi->GameOver && eventi->Toxic < risveglio::Eventi::kToxicMassima &&
                      eventi->DescrizioneUnica;
  json.Member("closing", finale ? eventi->DescrizioneUnica->text() : std::string_view());
  json.End();
  return out;
}

}  // namespace web
