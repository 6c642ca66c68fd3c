// risveglio-soak FRAMES [SEED]: plays FRAMES frames with a monkey at the controls. Now and then
// it presses any control of the loaded scene, whatever state the game is in, with any of the
// arguments the buttons pass and a few no button passes, moves a slider anywhere, watches or
// closes a video, and restarts the application when the game quits. After every bounds check
// (and every 600 frames in any scene) it checks what must hold in a running game; the first
// fault stops it with the frame, the fault and the monkey's last moves. Build it with the
// sanitizers (scripts/soak.sh) so undefined behaviour stops it too.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/eventi.h"
#include "engine/memory_store.h"
#include "game/partita_locale.h"
#include "support/invarianti.h"

namespace {

using risveglio::Eventi;
using risveglio::PartitaLocale;

// What the scenes' buttons pass (decision and ambition codes, sexes, ambitions, rewards), and
// what none does.
constexpr std::string_view kArgomenti[] = {
    "",          "DEBAR",   "DECOM", "DEVER", "DECOR", "DEMOV",      "DEIND", "DELEG",
    "DEINQ",     "DEPOS",   "DELIV", "DELAV", "DESPO", "DEVUO",      "AMINF", "AMPOL",
    "1",         "2",       "5",     "15",    "0",     "-1",         "3",     "soldi",
    "followers", "sponsor", "DEXXX", "x",     " ",     "99999999999"};

// About one move a second of play; the controls that leave the game are pressed a twentieth as
// often as the others, so that games get played between them.
constexpr std::size_t kFramePerMossa = 60, kRaritaUscite = 20;

bool Uscita(std::string_view controllo) {
  return controllo.ends_with(".Exit") || controllo.ends_with(".Menu");
}

class Scimmia {
 public:
  explicit Scimmia(std::uint64_t seme) : caso_(seme), seme_(seme) { Avvia(); }

  // Plays `frames` frames; false at the first fault.
  bool Gioca(long long frames) {
    for (long long frame = 0; frame < frames; ++frame) {
      if (Caso(kFramePerMossa) == 0) Mossa();
      if (partita_->game().quitRequested()) Avvia();
      const Eventi* eventi = Eventi::instance;
      const bool limite = eventi && risveglio::prova::LimiteInArrivo(*eventi);
      partita_->Frames(1);
      if ((limite || frame % 600 == 0) && !Controlla(frame, limite)) return false;
    }
    return true;
  }

  long long mosse() const { return mosse_; }
  long long limiti() const { return limiti_; }
  long long riavvii() const { return riavvii_; }

 private:
  // A new run of the application on the same store, from the title menu.
  void Avvia() {
    partita_ = std::make_unique<PartitaLocale>(
        store_, seme_ + std::uint64_t(riavvii_),
        platform::Date(std::chrono::year(2026) / std::chrono::March / 1));
    partita_->Load(0);
    ++riavvii_;
  }

  std::size_t Caso(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(caso_);
  }

  void Mossa() {
    ++mosse_;
    engine::Scene* scena = partita_->scene();
    if (scena == nullptr) return;
    const int indice = scena->index();  // a press may load the other scene
    const std::size_t scelta = Caso(20);
    std::string mossa;
    if (scelta == 0) {
      const bool guardato = Caso(2) == 0;
      partita_->videos().FinishShown(guardato);
      mossa = guardato ? "video watched" : "video closed";
    } else if (scelta == 1 && !scena->SliderNames().empty()) {
      const auto nomi = scena->SliderNames();
      const std::string& nome = nomi[Caso(nomi.size())];
      const float valore = std::uniform_real_distribution<float>(-5, 10)(caso_);
      if (const auto* slider = scena->FindSlider(nome)) (*slider)(valore);
      partita_->game().AfterHandler();
      mossa = "slide " + nome + " " + std::to_string(valore);
    } else {
      const auto nomi = scena->ControlNames();
      if (nomi.empty()) return;
      const std::string& nome = nomi[Caso(nomi.size())];
      if (Uscita(nome) && Caso(kRaritaUscite) != 0) return;
      const std::string_view argomento = kArgomenti[Caso(std::size(kArgomenti))];
      partita_->Press(nome, argomento);
      mossa = "press " + nome + " " + std::string(argomento);
    }
    ultime_.push_back(std::to_string(indice) + ": " + mossa);
    if (ultime_.size() > 40) ultime_.pop_front();
  }

  bool Controlla(long long frame, bool limite) {
    limiti_ += limite;
    const auto violazioni = risveglio::prova::Violazioni(*partita_->scene(), limite);
    if (violazioni.empty()) return true;
    std::printf("fault at frame %lld:\n", frame);
    for (const auto& violazione : violazioni) std::printf("  %s\n", violazione.c_str());
    std::printf("the monkey's last moves:\n");
    for (const auto& mossa : ultime_) std::printf("  %s\n", mossa.c_str());
    return false;
  }

  std::mt19937_64 caso_;
  std::uint64_t seme_;
  engine::MemoryStore store_;
  std::unique_ptr<PartitaLocale> partita_;
  std::deque<std::string> ultime_;
  long long mosse_ = 0, limiti_ = 0, riavvii_ = 0;
};

template <class T>
bool Numero(const char* testo, T& valore) {
  const std::string_view vista(testo);
  const auto fine = vista.data() + vista.size();
  return std::from_chars(vista.data(), fine, valore).ptr == fine;
}

}  // namespace

int main(int argc, char** argv) {
  long long frames = 0;
  std::uint64_t seme = 1;
  if (argc < 2 || argc > 3 || !Numero(argv[1], frames) || (argc == 3 && !Numero(argv[2], seme))) {
    std::fprintf(stderr, "usage: risveglio-soak FRAMES [SEED]\n");
    return 2;
  }
  const auto inizio = std::chrono::steady_clock::now();
  Scimmia scimmia(seme);
  const bool bene = scimmia.Gioca(frames);
  const double secondi =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
  std::printf("%s: %lld frames, %lld moves, %lld bounds checks, %lld runs, %.1f s\n",
              bene ? "ok" : "FAULT", frames, scimmia.mosse(), scimmia.limiti(), scimmia.riavvii(),
              secondi);
  return bene ? 0 : 1;
}
