// A scene's life: wake, start and tick order; copies made at run time and destroyed after
// their delay; scene loads requested by the game; instances cleared with their scene.
#include "engine/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/motore.h"

namespace engine {
namespace {

using prova::Annotato;
using prova::Motore;
using ::testing::ElementsAre;

// Both components wake before either starts, so a Start may rely on the Awake of a component added
// after it.
TEST(Scena, AllComponentsWakeThenAllStartThenEachFrameTicksThemInOrder) {
  std::vector<std::string> registro;
  Motore m([&](Scene& s, int) {
    s.AddComponent<Annotato>("A", registro, "A");
    s.AddComponent<Annotato>("B", registro, "B");
  });
  m.game().Load(1);
  EXPECT_THAT(registro, ElementsAre("A awake", "B awake", "A start", "B start"));
  registro.clear();
  m.game().Frame();
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("A update", "B update", "A update", "B update"));
}

// A scene with two recording components and a template to copy from. The engine is the last
// member: the fields its builder fills are already initialised by then, and the list still exists
// when the components write their own destruction.
class Copie : public ::testing::Test {
 protected:
  Copie()
      : m([this](Scene& s, int) {
          a = &s.AddComponent<Annotato>("A", registro, "A");
          s.AddComponent<Annotato>("B", registro, "B");
          Node& originale = s.Add("T", NodeKind::kObject);
          // The original is hidden so that a copy's active state can be told from its template's.
          originale.SetActive(false);
          modello = &s.AddTemplate(originale, [this](Scene& scena, Node& copia) {
            // The copy gets a child and a grandchild, so its destruction has to go down more than
            // one level. The animator is added by name without a parent, and must go all the same.
            Node& figlio = scena.Add(copia.name() + ".figlio", NodeKind::kLabel, &copia);
            scena.Add(copia.name() + ".nipote", NodeKind::kLabel, &figlio);
            scena.AddAnimator(copia.name() + ".animator");
            copiato = &scena.AddComponent<Annotato>("copia", registro, "copia");
          });
          s.Bind("A.Copia", [this](std::string_view) { Copia(10); });
        }) {
    m.game().Load(1);
    registro.clear();
  }

  // Makes a copy and at once sets its end, in seconds. The builder has already run when
  // Instantiate returns, so copiato can be used straight after; the returned reference is good
  // only until the copy is destroyed.
  platform::Object& Copia(float secondi) {
    platform::Application& app = a->host().application;
    platform::Object& copia = app.Instantiate(*modello);
    app.Destroy(copia, secondi);
    return copia;
  }

  std::vector<std::string> registro;
  Annotato* a = nullptr;
  Annotato* copiato = nullptr;  // the last copy's component
  TemplateNode* modello = nullptr;
  Motore m;
};

// Started before the frame is shown, so the host never draws a copy its start has not set up.
TEST_F(Copie, ACopyMadeDuringAFrameWakesAtOnceStartsAsTheFrameEndsAndUpdatesFromTheNext) {
  a->ogniFrame = [this, fatto = false]() mutable {
    // exchange lets just the first update make a copy; otherwise the second frame would wake
    // another one and its lines would mix with those expected.
    if (!std::exchange(fatto, true)) Copia(10);
  };
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("A update", "copia awake", "B update", "copia start"));
  registro.clear();
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("A update", "B update", "copia update"));
}

TEST_F(Copie, ACopyMadeByAPressStartsBeforeThePressReturns) {
  ASSERT_TRUE(m.game().Press("A.Copia", ""));
  EXPECT_THAT(registro, ElementsAre("copia awake", "copia start"));
}

TEST_F(Copie, ACopyMadeBetweenFramesStartsBeforeTheNextFrame) {
  Copia(10);
  EXPECT_THAT(registro, ElementsAre("copia awake"));
  registro.clear();
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("copia start", "A update", "B update", "copia update"));
}

TEST_F(Copie, ACopyAndEverythingUnderItGoAfterItsDelayAt60TicksASecond) {
  const platform::Object& copia = Copia(0.5f);
  const Node* radice = nullptr;
  for (const auto& nodo : m.scene().nodes())
    if (nodo && static_cast<const platform::Object*>(nodo.get()) == &copia) radice = nodo.get();
  ASSERT_NE(radice, nullptr);
  const int id = radice->id();
  EXPECT_EQ(radice->name(), "T(Clone)");
  EXPECT_TRUE(radice->active());  // a copy shows, whatever its template does
  EXPECT_NE(m.scene().FindNode("T(Clone).nipote"), nullptr);

  m.game().Frame();
  std::vector<Property> create;
  for (const Change& c : m.scene().changeLog().changes())
    if (c.node >= id) create.push_back(c.property);
  EXPECT_THAT(create, ElementsAre(Property::kCreated, Property::kCreated, Property::kCreated));

  for (int frame = 2; frame < 30; ++frame) m.game().Frame();
  EXPECT_NE(m.scene().FindNode("T(Clone)"), nullptr);
  registro.clear();
  m.scene().changeLog().Clear();
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("A update", "B update", "copia update", "copia destroyed"));
  for (const char* nome : {"T(Clone)", "T(Clone).figlio", "T(Clone).nipote"})
    EXPECT_EQ(m.scene().FindNode(nome), nullptr) << nome;
  EXPECT_EQ(m.scene().FindAnimator("T(Clone).animator"), nullptr);
  EXPECT_EQ(m.scene().changeLog().changes().size(), 3u);
  EXPECT_NE(m.scene().FindNode("T"), nullptr);

  registro.clear();
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("A update", "B update"));
}

TEST_F(Copie, CopiesGoInTheOrderOfTheirEndsWhateverTheOrderTheyWereMade) {
  // One second ends at frame 60 and a quarter at frame 15, so the copy made second goes first.
  Copia(1);
  Copia(0.25f);
  int rimaste[3] = {};
  for (int frame = 1; frame <= 60; ++frame) {
    m.game().Frame();
    int vive = 0;
    // The condition counts as 0 or 1, and an empty entry as 0. Read after frames 14, 15 and 60 it
    // gives 2, 1 and 0.
    for (const auto& nodo : m.scene().nodes()) vive += nodo && nodo->name() == "T(Clone)";
    if (frame == 14) rimaste[0] = vive;
    if (frame == 15) rimaste[1] = vive;
    if (frame == 60) rimaste[2] = vive;
  }
  EXPECT_THAT(rimaste, ElementsAre(2, 1, 0));
}

// Registers itself on waking, which is why two of them in one scene compete for the same instance.
struct Unico : platform::Component, platform::Registered<Unico> {
  void Awake() override { Register(); }
};

// The progress adds one step per tick of the scene since the last trigger, as a count kept tick
// by tick would, whether it is read every frame or after many.
TEST(Scena, AnAnimatorsProgressCountsTheScenesTicksSinceItsLastTrigger) {
  AnimatorNode* animator = nullptr;
  Motore m([&](Scene& s, int) { animator = &s.AddAnimator("Intro.animator", 60); });
  m.game().Load(1);
  auto dopo = [](int ticks) {
    // Adds the step once per tick instead of multiplying: float rounding builds up along the way,
    // and the results are compared exactly.
    float progress = 0;
    for (int i = 0; i < ticks; ++i) progress += 1.0f / 60;
    return progress;
  };
  // The animator was given 60, so each tick adds 1/60. Going on to 90 frames takes the progress to
  // about 1.5, which shows that it does not stop at 1.
  for (int frame = 1; frame <= 90; ++frame) {
    m.game().Frame();
    ASSERT_EQ(animator->StateProgress(), dopo(frame));
  }
  animator->SetTrigger("Via");
  EXPECT_EQ(animator->StateProgress(), 0);
  // Nothing reads the progress during these frames, so the ticks must be made up in one go and
  // still give the same float as adding them singly.
  for (int frame = 0; frame < 5000; ++frame) m.game().Frame();
  EXPECT_EQ(animator->StateProgress(), dopo(5000));
}

// A slider shows a value within its range, and one without a range any value; a range set
// later brings the value shown within it.
TEST(Scena, ASliderShowsItsValueWithinItsRange) {
  Node* cursore = nullptr;
  Node* libero = nullptr;
  Motore m([&](Scene& s, int) {
    cursore = &s.Add("Pannello.cursore", NodeKind::kSlider);
    libero = &s.Add("Pannello.libero", NodeKind::kSlider);
  });
  m.game().Load(1);
  cursore->SetValue(-4);
  cursore->SetRange(0, 100);
  EXPECT_EQ(cursore->value(), 0);
  for (const auto& [dato, mostrato] :
       {std::pair{-4.f, 0.f}, {103.f, 100.f}, {51.5f, 51.5f}, {100.f, 100.f}, {0.f, 0.f}}) {
    cursore->SetValue(dato);
    libero->SetValue(dato);
    EXPECT_EQ(cursore->value(), mostrato) << dato;
    EXPECT_EQ(libero->value(), dato);
  }
}

// A body spun once turns on every frame by the same float steps, wrapped and recorded, as a
// body rotated by its component on every frame; spun by nothing it stays where it is.
TEST(Scena, ASpunBodyTurnsEachFrameAsARotationEveryFrameWould) {
  constexpr float kPasso = -0.1f;
  Node *girato = nullptr, *ruotato = nullptr;
  std::vector<std::string> registro;
  Motore m([&](Scene& s, int) {
    girato = &s.Add("girato", NodeKind::kBody);
    ruotato = &s.Add("ruotato", NodeKind::kBody);
    s.AddComponent<Annotato>("A", registro, "A").ogniFrame = [&] { ruotato->Rotate(0, kPasso, 0); };
  });
  m.game().Load(1);
  girato->Spin(0, kPasso, 0);
  auto giri = [&](const Node& corpo) {
    int n = 0;
    for (const Change& c : m.scene().changeLog().changes())
      n += c.node == corpo.id() && c.property == Property::kRotation;
    return n;
  };
  // Past a whole turn, so the wrap below 0 is crossed too.
  for (int frame = 0; frame < 4000; ++frame) {
    m.scene().changeLog().Clear();
    m.game().Frame();
    ASSERT_EQ(giri(*girato), 1) << "frame " << frame;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(girato->rotation()[1]),
              std::bit_cast<std::uint32_t>(ruotato->rotation()[1]))
        << "frame " << frame;
  }
  const float fermo = girato->rotation()[1];
  girato->Spin(0, 0, 0);
  m.scene().changeLog().Clear();
  m.game().Frame();
  EXPECT_EQ(girato->rotation()[1], fermo);
  EXPECT_EQ(giri(*girato), 0);
}

// Copies share their names: each is found by its place among those alive, oldest first, and the
// name alone goes on to the next copy when the oldest goes.
TEST_F(Copie, EachCopyAliveIsFoundByItsPlaceOldestFirst) {
  const auto& prima = dynamic_cast<const Node&>(Copia(0.25f));
  const auto& seconda = dynamic_cast<const Node&>(Copia(1));
  EXPECT_EQ(m.scene().FindNode("T(Clone).figlio"), m.scene().FindCopy("T(Clone).figlio", 1));
  EXPECT_EQ(m.scene().FindCopy("T(Clone)", 1), &prima);
  EXPECT_EQ(m.scene().FindCopy("T(Clone)", 2), &seconda);
  for (const int oltre : {0, -1, 3}) EXPECT_EQ(m.scene().FindCopy("T(Clone)", oltre), nullptr);

  for (int frame = 0; frame < 15; ++frame) m.game().Frame();
  EXPECT_EQ(m.scene().FindNode("T(Clone)"), &seconda);
  EXPECT_EQ(m.scene().FindCopy("T(Clone)", 1), &seconda);
  EXPECT_EQ(m.scene().FindCopy("T(Clone)", 2), nullptr);
  ASSERT_NE(m.scene().FindNode("T(Clone).nipote"), nullptr);
  EXPECT_EQ(m.scene().FindNode("T(Clone).nipote")->parent()->parent(), &seconda);
}

// A copy that spins stops with its destruction: the frames after it touch nothing of it.
TEST_F(Copie, ASpinningCopyStopsWhenItGoes) {
  auto& corpo = dynamic_cast<platform::Body&>(Copia(0.1f));
  corpo.Spin(1, 0, 0);
  for (int frame = 0; frame < 10; ++frame) m.game().Frame();
  EXPECT_EQ(m.scene().FindNode("T(Clone)"), nullptr);
  m.scene().changeLog().Clear();
  m.game().Frame();
  EXPECT_TRUE(m.scene().changeLog().changes().empty());
}

// What a component asks for the next frame runs once, at that frame's start; what a copy's
// component asked for on its last frame goes with it.
TEST_F(Copie, AStepAskedForTheNextFrameRunsOnceBeforeItsUpdatesIfItsAskerLives) {
  platform::Application& app = a->host().application;
  app.NextFrame(*a, [this] { registro.push_back("step"); });
  EXPECT_TRUE(registro.empty());
  m.game().Frame();
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("step", "A update", "B update", "A update", "B update"));

  // With no delay the copy still starts and updates once before it goes at the end of that frame.
  // The step it asks for in that update would be due on the next frame, when its asker is gone, so
  // "orfano" never appears.
  Copia(0);
  copiato->ogniFrame = [&] { app.NextFrame(*copiato, [this] { registro.push_back("orfano"); }); };
  registro.clear();
  m.game().Frame();
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("copia start", "A update", "B update", "copia update",
                                    "copia destroyed", "A update", "B update"));
}

TEST(Scena, AnInstanceIsTheFirstRegisteredAndGoesWithItsScene) {
  std::vector<Unico*> fatti;
  {
    Motore m([&](Scene& s, int index) {
      // Emptied on each load, because the pointers from the scene before are dead by then.
      fatti.clear();
      if (index == 1)
        for (int i = 0; i < 2; ++i) fatti.push_back(&s.AddComponent<Unico>("Unico"));
    });
    m.game().Load(1);
    EXPECT_EQ(Unico::instance, fatti.front());
    m.game().Load(0);
    // Scene 0 has no Unico, so nothing could have taken the old one's place: the null comes from
    // the first scene's end.
    EXPECT_EQ(Unico::instance, nullptr);
    m.game().Load(1);
    ASSERT_EQ(fatti.size(), 2u);
    EXPECT_EQ(Unico::instance, fatti.front());
  }
  // The engine's own end clears the instance too, so no dead pointer reaches the next test.
  EXPECT_EQ(Unico::instance, nullptr);
}

TEST(Scena, ASceneLoadAskedDuringAFrameWaitsForTheFrameToEnd) {
  std::vector<std::string> registro;
  Annotato* primo = nullptr;
  Motore m([&](Scene& s, int index) {
    if (index != 1) return;
    primo = &s.AddComponent<Annotato>("A", registro, "A");
    s.AddComponent<Annotato>("B", registro, "B");
  });
  m.game().Load(1);
  // A asks for the load before B has had its turn. B still updates, and only then does the old
  // scene go; primo is dead after this frame.
  primo->ogniFrame = [&] { primo->host().application.LoadScene(0); };
  registro.clear();
  m.game().Frame();
  EXPECT_THAT(registro, ElementsAre("A update", "B update", "A destroyed", "B destroyed"));
  EXPECT_EQ(m.scene().index(), 0);
}

TEST(Scena, ControlsAreFoundByTheirFullNameOrAnOperationOnlyOneComponentHas) {
  Motore m([](Scene& s, int) {
    // PausaStart is bound under two components and Scelta1 under one, so only the second can be
    // found by its short name.
    for (const char* nome : {"Eventi.Scelta1", "Eventi.PausaStart", "Audio.PausaStart"})
      s.Bind(nome, [](std::string_view) {});
  });
  m.game().Load(1);
  std::string errore;
  EXPECT_NE(m.scene().FindControl("Eventi.Scelta1", &errore), nullptr);
  EXPECT_NE(m.scene().FindControl("Scelta1", &errore), nullptr);
  EXPECT_NE(m.scene().FindControl("Audio.PausaStart", &errore), nullptr);
  EXPECT_EQ(m.scene().FindControl("PausaStart", &errore), nullptr);
  EXPECT_EQ(errore, "ambiguous control: PausaStart");
  // Names must match in case: Scelta1 was found above, scelta1 is not.
  EXPECT_EQ(m.scene().FindControl("scelta1", &errore), nullptr);
  EXPECT_EQ(errore, "unknown control: scelta1");
  EXPECT_EQ(m.scene().FindControl("", &errore), nullptr);
}

}  // namespace
}  // namespace engine
