// An engine game on the in-memory host, built from scenes a test describes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/local_hosts.h"
#include "engine/memory_store.h"
#include "engine/scripted_random.h"

namespace engine::prova {

class Motore {
 public:
  using Costruttore = std::function<void(Scene& scene, int index)>;

  explicit Motore(Costruttore costruisci)
      : game_(store_, random_, date_, log_, games_, videos_,
              [costruisci = std::move(costruisci)](int index, platform::Host& host) {
                auto scene = std::make_unique<Scene>(index, host);
                costruisci(*scene, index);
                return scene;
              }) {}

  Game& game() { return game_; }
  Scene& scene() { return *game_.scene(); }

 private:
  // The game holds on to these hosts, so they are declared before it and destroyed after it; log_
  // also comes before random_, which takes it.
  MemoryStore store_;
  MemoryLog log_;
  ScriptedRandom random_{log_};
  FixedDate date_{platform::Date(std::chrono::year(2026) / 3 / 1)};
  LocalGameService games_;
  LocalVideoService videos_;
  Game game_;
};

// A component that writes down what the engine does with it.
class Annotato : public platform::Component {
 public:
  Annotato(std::vector<std::string>& registro, std::string nome)
      : registro_(registro), nome_(std::move(nome)) {}
  // Writes into the test's own list, so that list must be declared before the Motore and outlive
  // it.
  ~Annotato() override { registro_.push_back(nome_ + " destroyed"); }
  void Awake() override { registro_.push_back(nome_ + " awake"); }
  void Start() override { registro_.push_back(nome_ + " start"); }
  void Update() override {
    registro_.push_back(nome_ + " update");
    // Runs after the update is written down, so whatever it causes appears later in the list than
    // this component's own "update".
    if (ogniFrame) ogniFrame();
  }

  std::function<void()> ogniFrame;

 private:
  std::vector<std::string>& registro_;
  std::string nome_;
};

}  // namespace engine::prova
