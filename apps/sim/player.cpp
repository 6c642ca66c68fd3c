#include "apps/sim/player.h"

#include <algorithm>

#include "apps/sim/endings.h"
#include "apps/sim/state_fields.h"
#include "core/barra_alta.h"
#include "core/eventi.h"
#include "game/partita_locale.h"
#include "game/scene.h"
#include "journal/diario.h"
#include "services/achievement_management.h"
#include "services/tabella_achievements.h"

namespace risveglio::sim {

namespace {

constexpr int kIntroFrames = 60 * 60;   // a new game's intro plays well within a minute
constexpr int kStuckFrames = 100 * 60;  // sixty days' worth of frames without a day passing
constexpr int kPressesPerVisit = 32;    // more than any chain of follow-ups

bool IsEventCode(std::string_view line) {
  if (line.size() < 6 || line.size() > 9 || line.substr(0, 2) != "EV") return false;
  for (std::size_t i = 2; i < line.size(); ++i) {
    const char c = line[i];
    if (i < 5 ? !(c >= 'A' && c <= 'Z') : !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

// One game in progress: the game, what the player watches on screen, and the record.
class Session {
 public:
  Session(const Policy& policy, const Effects* learned, const std::vector<std::string>& tracked,
          const GameSettings& settings, std::uint64_t gameSeed, std::uint64_t whimSeed)
      : policy_(policy),
        learned_(learned),
        settings_(settings),
        partita_(gameSeed),
        whim_(whim_log_, whimSeed),
        tracked_(tracked),
        measured_(kNumeroCampi, kUnmeasured) {
    // What a press did is read from the game's journal, which records these fields.
    for (std::size_t i = 0; i < tracked.size(); ++i)
      if (const auto row = CampoPerNome(tracked[i])) measured_[*row] = i;
  }

  GameRecord Run();

 private:
  void Begin();
  bool BeginFromTitle();
  void Watch();
  bool Follow();
  bool NeedsAttention();
  void Attend();
  void TakeDecision();
  void WatchVideo();
  bool Press(std::string_view control, std::string_view argument = {});
  void Settle();
  void CountEvents();
  void TakeSample();
  void End(std::string_view ending);
  std::string_view GameOverEnding() const;

  const Policy& policy_;
  const Effects* learned_;
  const GameSettings& settings_;
  PartitaLocale partita_;
  engine::MemoryLog whim_log_;
  engine::ScriptedRandom whim_;
  StateFields tracked_;
  std::vector<double> state_;
  static constexpr std::size_t kUnmeasured = SIZE_MAX;
  std::vector<std::size_t> measured_;  // journal field row -> tracked index

  // What is on screen, for the scene being watched.
  engine::Scene* scene_ = nullptr;
  Eventi* eventi_ = nullptr;
  engine::Node* evento_ = nullptr;
  engine::Node* singolo_ = nullptr;
  engine::Node* descrizione_ = nullptr;
  engine::Node* scheda_ambizione_ = nullptr;
  bool can_choose_ = false, can_close_ = false, can_resume_ = false;
  Diario* diario_ = nullptr;
  long long read_ = 0;  // the journal's entries before this one are counted
  GameRecord record_;
  int day_ = 0;  // the last game day seen
  bool over_ = false;
};

GameRecord Session::Run() {
  Begin();
  Watch();
  if (eventi_ == nullptr) {
    End("left");
    return std::move(record_);
  }
  // The session ends when the game scene goes, so nothing loads the game's saves.
  partita_.StoreUnread();
  TakeSample();
  day_ = eventi_->GiornoDiGioco;
  int idle = 0;
  engine::Game& game = partita_.game();
  while (!over_) {
    game.Frame();
    if (!Follow()) break;
    const bool newDay = eventi_->GiornoDiGioco != day_;
    if (newDay) {
      day_ = eventi_->GiornoDiGioco;
      idle = 0;
      if (day_ % settings_.sampleEvery == 0) TakeSample();
      if (day_ >= settings_.maxDays) {
        End("dayCap");
        break;
      }
    } else if (++idle > kStuckFrames) {
      End("stuck");
      break;
    }
    if (NeedsAttention()) Attend();
    if (!Follow() || !newDay || over_ || NeedsAttention()) continue;
    TakeDecision();
    if (Follow() && !over_) WatchVideo();
  }
  return std::move(record_);
}

// Keeps watching the game scene after a press or a frame loaded a scene; false, with the game
// ended, when the game scene is gone.
bool Session::Follow() {
  if (partita_.scene() == scene_) return true;
  Watch();
  if (eventi_ != nullptr) return true;
  End("left");
  return false;
}

// A new game as a player begins it: the title menu's buttons when it has them; until then the
// store is cleared and the choices the menu would write are written, as it does.
void Session::Begin() {
  if (BeginFromTitle()) {
    record_.fromTitle = true;
    return;
  }
  platform::SettingsStore& store = partita_.store();
  store.DeleteAll();
  store.SetString("LINGUA", "ITA");
  store.SetInt("sesso", whim_.Range(0, 2) ? 15 : 5);
  store.SetInt("Difficolta", settings_.difficulty);
  partita_.Load(kScenaGioco);
}

bool Session::BeginFromTitle() {
  partita_.Load(kScenaTitolo);
  if (!Press("InizioPartita.NuovoGioco")) return false;
  Press("InizioPartita.AvanzamentoAMenu", whim_.Range(0, 2) ? "15" : "5");
  Press(settings_.difficulty == 2 ? "InizioPartita.NuovoGiocoDifficile"
                                  : "InizioPartita.NuovoGiocoFacile");
  for (int i = 0; i < kIntroFrames && partita_.scene() && partita_.scene()->index() != kScenaGioco;
       ++i)
    partita_.Frames(1);
  return partita_.scene() && partita_.scene()->index() == kScenaGioco;
}

// Looks at the loaded scene: its windows, which buttons it has, the fields to read.
void Session::Watch() {
  scene_ = partita_.scene();
  eventi_ = scene_ && scene_->index() == kScenaGioco ? Eventi::instance : nullptr;
  // What presses in another scene did can no longer be read; a loaded journal is not ours.
  diario_ = eventi_ ? Diario::Attuale() : nullptr;
  read_ = diario_ ? diario_->numero() : 0;
  if (eventi_ == nullptr) return;
  evento_ = scene_->FindNode("Eventi.Evento");
  singolo_ = scene_->FindNode("Eventi.EventoSingolo");
  descrizione_ = scene_->FindNode("Eventi.DescrizioneUnica");
  scheda_ambizione_ = scene_->FindNode("Eventi.SchedaAmbizione");
  can_choose_ = evento_ && scene_->FindControl("Eventi.Scelta1", nullptr) &&
                scene_->FindControl("Eventi.Scelta2", nullptr) &&
                scene_->FindControl("Eventi.Scelta3", nullptr);
  can_close_ = singolo_ && scene_->FindControl("Eventi.SceltaSola", nullptr);
  can_resume_ = scene_->FindControl("Eventi.PausaStart", nullptr) != nullptr;
  tracked_.Attach(*scene_);
}

bool Session::NeedsAttention() {
  return eventi_->GameOver || eventi_->Pausa || (can_choose_ && evento_->visible()) ||
         (can_close_ && singolo_->visible()) || partita_.videos().showing();
}

bool Session::Press(std::string_view control, std::string_view argument) {
  return partita_.Press(control, argument);
}

// Answers whatever is on screen until the game runs again.
void Session::Attend() {
  for (int press = 0; press < kPressesPerVisit && !over_; ++press) {
    CountEvents();
    if (partita_.scene() != scene_) return;  // a press loaded another scene: its fields are gone
    if (eventi_->GameOver) {
      End(GameOverEnding());
    } else if (partita_.videos().showing()) {
      partita_.videos().FinishShown(true);  // watched to the end
    } else if (can_choose_ && evento_->visible()) {
      const int choice = policy_.Choose(eventi_->EventoAttivo, learned_, whim_);
      Press("Eventi.Scelta" + std::to_string(choice));
    } else if (can_close_ && singolo_->visible()) {
      Press("Eventi.SceltaSola");
    } else if (eventi_->Pausa && can_resume_) {
      // Nothing to answer (or no button to answer it with): the player presses play.
      if ((evento_ && evento_->visible()) || (singolo_ && singolo_->visible()))
        ++record_.unanswered;
      Press("Eventi.PausaStart");
    } else {
      break;
    }
  }
  Settle();
}

void Session::TakeDecision() {
  // The week is free once the game date reaches the next-decision date the panel shows.
  const BarraAltaScript* barra = BarraAltaScript::instance;
  const auto next = platform::ParseShortDate(eventi_->DataSettimanaProssima);
  if (barra == nullptr || (next && barra->dataAttuale < *next)) return;
  tracked_.Read(state_);
  const std::string_view code = policy_.Decide(state_, learned_, whim_);
  if (code.empty()) return;
  const bool ambition = code == "AMINF" || code == "AMPOL";
  const bool panel = ambition && scheda_ambizione_ && !scheda_ambizione_->visible() &&
                     Press("SchedaAmbizioni.AppariScompari");
  if (!Press("Eventi.Decisione", code)) return;
  if (panel && scheda_ambizione_->visible()) Press("SchedaAmbizioni.AppariScompari");
  Attend();
}

void Session::WatchVideo() {
  tracked_.Read(state_);
  const std::string_view kind = policy_.Video(state_);
  if (!kind.empty() && Press("Ads.ShowRewardVideo", kind)) Attend();
}

// The presses since the game last ran are done: what each answer and decision led to is what
// the journal measured.
void Session::Settle() {
  if (diario_ == nullptr) return;
  diario_->Assesta(*eventi_);
  if (diario_->InAttesa()) return;  // read once the game runs again
  const auto& voci = diario_->voci();
  const long long first = diario_->numero() - static_cast<long long>(voci.size());
  std::vector<double> change(tracked_.names().size());
  for (long long n = std::max(read_, first); n < diario_->numero(); ++n) {
    const Voce& voce = voci[std::size_t(n - first)];
    if (voce.genere != Genere::Risposta && voce.genere != Genere::Decisione) continue;
    std::fill(change.begin(), change.end(), 0.0);
    for (const Effetto& effetto : voce.effetti)
      if (measured_[effetto.campo] != kUnmeasured)
        change[measured_[effetto.campo]] = effetto.variazione;
    if (voce.genere == Genere::Decisione)
      record_.effects.AddDecision(voce.codice, change);
    else
      record_.effects.AddChoice(voce.codice, voce.scelta, change);
  }
  read_ = diario_->numero();
}

void Session::CountEvents() {
  for (const std::string& line : partita_.log().Take())
    if (IsEventCode(line)) ++record_.events[line];
}

void Session::TakeSample() {
  tracked_.Read(state_);
  Sample sample;
  for (std::size_t i = 0; i < sample.size(); ++i) sample[i] = float(state_[i]);
  record_.samples.push_back(sample);
}

// A career ending is told by the text of its row in the window; otherwise by toxicity.
std::string_view Session::GameOverEnding() const {
  const bool shown = singolo_ && singolo_->visible() && descrizione_;
  for (const Ending& ending : kEndings) {
    if (ending.event.empty() || ending.event != eventi_->EventoAttivo) continue;
    if (ending.key.empty()) return ending.id;  // none of its rows was on screen
    if (!shown) continue;
    const std::string line = eventi_->Testo(ending.table, ending.key);
    if (!line.empty() && descrizione_->text().find(line) != std::string::npos) return ending.id;
  }
  return eventi_->Toxic >= Eventi::kToxicMassima ? "toxicity" : "over";
}

void Session::End(std::string_view ending) {
  Settle();
  CountEvents();
  over_ = true;
  record_.ending = ending;
  record_.days = eventi_ ? eventi_->GiornoDiGioco : day_;
  const AchievementManagement* management = AchievementManagement::instance;
  const auto& unlocked = partita_.games().unlocked();
  for (const VoceAchievement& voce : kAchievements) {
    const std::string_view id =
        management ? management->achievements().Identificativo(voce.costante) : voce.costante;
    if (unlocked.find(std::string(id)) != unlocked.end())
      record_.achievements.emplace_back(voce.chiave);
  }
}

}  // namespace

std::vector<std::string> TrackedFields(const Policy& policy) {
  std::vector<std::string> names(kSeries.begin(), kSeries.end());
  for (const std::string& name : policy.fields())
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

std::string UnknownField(const Policy& policy) {
  PartitaLocale partita;
  partita.Load(kScenaGioco);
  StateFields fields(policy.fields());
  std::string missing;
  if (partita.scene() == nullptr || fields.Attach(*partita.scene(), &missing)) return {};
  return missing;
}

GameRecord Player::Play(std::uint64_t gameSeed, std::uint64_t whimSeed) const {
  return Session(policy_, learned_, tracked_, settings_, gameSeed, whimSeed).Run();
}

}  // namespace risveglio::sim
