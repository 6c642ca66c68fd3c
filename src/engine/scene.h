// A loaded scene: its retained objects by stable name, its components in the order they wake,
// start and tick, the controls bound to their operations, and the copies made at run time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/animator.h"
#include "engine/change_log.h"
#include "engine/media.h"
#include "engine/node.h"
#include "engine/turntable.h"
#include "platform/application.h"
#include "platform/component.h"
#include "platform/host.h"

namespace engine {

class Scene;

// A template object; copying it runs its recipe, which builds the copy's children and components.
class TemplateNode final : public platform::Template {
 public:
  using Recipe = std::function<void(Scene& scene, Node& copy)>;
  TemplateNode(Node& original, Recipe recipe) : original_(original), recipe_(std::move(recipe)) {}
  platform::Object& object() override { return original_; }
  Node& original() const { return original_; }
  const Recipe& recipe() const { return recipe_; }

 private:
  Node& original_;
  Recipe recipe_;
};

class Scene final : private platform::Roster {
 public:
  using Operation = std::function<void(std::string_view argument)>;
  using SliderOperation = std::function<void(float value)>;

  Scene(int index, platform::Host& host) : index_(index), host_(host) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int index() const { return index_; }
  // The change log as a renderer reads it: the bodies that turned since the last reading are
  // recorded now, once each, rather than on every tick.
  ChangeLog& changeLog() {
    turntable_.Record(changeLog_);
    return changeLog_;
  }

  // Building (the composition root).
  Node& Add(std::string name, NodeKind kind, Node* parent = nullptr);
  AnimatorNode& AddAnimator(std::string name, float ticksPerState = 60);
  MaterialNode& AddMaterial(std::string name, platform::Color color);
  AudioNode& AddAudio(std::string name);
  CameraNode& AddCamera(std::string name, float aspect);
  TemplateNode& AddTemplate(Node& original, TemplateNode::Recipe recipe);
  template <class T, class... Args>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the name is moved into Adopt
  T& AddComponent(std::string name, Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // A component that does not declare its own Update is left out of the frame's loop: its
    // &T::Update is then the base class's member.
    constexpr bool ticks = !std::is_same_v<decltype(&T::Update), void (platform::Component::*)()>;
    Adopt(std::move(name), std::move(component), building_owner_, ticks);
    return ref;
  }
  // A button's or a slider's operation, named "Component.Operation".
  void Bind(std::string control, Operation operation);
  void BindSlider(Node& slider, SliderOperation operation);

  // Life.
  void Wake();
  void Start();
  // Starts the components of the copies made since the last start (an info pop-up shows its
  // text when it starts).
  void StartCopies() {
    if (unstarted_) Start();
  }
  void Tick();
  // A step that runs once at the start of the next tick, unless the component that asked for it
  // goes first (with its copy or with the scene).
  void NextFrame(platform::Component& asker, std::function<void()> step) {
    next_frame_.push_back({&asker, std::move(step)});
  }
  // After a tool has written fields: every component may catch up.
  void FieldsWritten();
  platform::Object& Instantiate(TemplateNode& original);
  void SetScreenAspect(float aspect);
  void DestroyAfter(platform::Object& copy, float seconds);

  // Tools.
  // The oldest live object of that name.
  Node* FindNode(std::string_view name) const;
  // The n-th live object of that name, oldest first, from 1: the copies of one template share
  // their names.
  Node* FindCopy(std::string_view name, int n) const;
  Node* NodeById(int id) const;
  AnimatorNode* FindAnimator(std::string_view name) const;
  AudioNode* FindAudio(std::string_view name) const;
  CameraNode* FindCamera(std::string_view name) const;
  MaterialNode* FindMaterial(std::string_view name) const;
  TemplateNode* FindTemplate(platform::Template& original) const;
  platform::Component* FindComponent(std::string_view name) const;
  // Finds "Component.Operation", or a bare operation that only one component has.
  const Operation* FindControl(std::string_view name, std::string* error) const;
  const SliderOperation* FindSlider(std::string_view name) const;
  // An operation's number in ControlNames (a slider's in SliderNames); -1 when it is none.
  int ControlIndex(const Operation* operation) const;
  int SliderIndex(const SliderOperation* operation) const;
  std::vector<std::string> ComponentNames() const;
  // Every bound control ("Component.Operation") and every slider with an operation, by name.
  std::vector<std::string> ControlNames() const;
  std::vector<std::string> SliderNames() const;
  // Renderers: what an id of the change log names (null when it is not of that kind), and the
  // number of ids handed out so far.
  AnimatorNode* AnimatorById(int id) const;
  MaterialNode* MaterialById(int id) const;
  AudioNode* AudioById(int id) const;
  CameraNode* CameraById(int id) const;
  int idCount() const { return next_id_; }
  // The frames played since the scene was built.
  long long ticks() const { return ticks_; }
  const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }

 private:
  struct Owned {
    std::string name;
    std::unique_ptr<platform::Component> component;
    int owner;  // the copy it belongs to, or -1 for the scene's own
    bool started;
    bool ticks;  // has an Update of its own
  };
  struct PendingDestroy {
    long long tick;
    int node;
  };

  void Adopt(std::string name, std::unique_ptr<platform::Component> component, int owner,
             bool ticks);
  int NextId() { return next_id_++; }
  void DestroyCopy(int node);
  // The first live object of that name with an id of at least `id`.
  Node* FindNamedFrom(std::string_view name, std::size_t id) const;
  // The frame's rare work, kept out of its loop (cold: no registers saved for it per tick).
  [[gnu::cold]] void RunNextFrameSteps();
  [[gnu::cold]] void LetRestingGo();
  [[gnu::cold]] void DestroyDue();
  void CollectTicking();
  void Rested(platform::Component&) override { rested_ = true; }
  void Roused(platform::Component& component) override;
  long long Ticks() const override { return ticks_; }
  void RouseAt(platform::Component& component, long long tick) override;
  [[gnu::cold]] void RouseDue();

  int index_;
  platform::Host& host_;
  ChangeLog changeLog_;
  Turntable turntable_;
  int next_id_ = 0;
  int building_owner_ = -1;
  long long ticks_ = 0;
  bool started_ = false;
  bool unstarted_ = false;                    // a copy's components wait for their start
  std::vector<std::unique_ptr<Node>> nodes_;  // by id; null once destroyed
  // The oldest live object of each name, keyed by that object's own name.
  std::unordered_map<std::string_view, Node*> by_name_;
  struct OwnedAnimator {
    std::unique_ptr<AnimatorNode> animator;
    int owner;
  };
  std::vector<OwnedAnimator> animators_;
  std::vector<std::unique_ptr<MaterialNode>> materials_;
  std::vector<std::unique_ptr<AudioNode>> audio_;
  std::vector<std::unique_ptr<CameraNode>> cameras_;
  std::vector<std::unique_ptr<TemplateNode>> templates_;
  std::vector<Owned> components_;
  // The started components that have an Update, in order, and the places among them of those
  // not resting: a dense list, as the frame's loop runs sixty times a second and most
  // components have nothing to do in it.
  std::vector<platform::Component*> ticking_;
  std::vector<std::size_t> awake_;
  std::size_t updating_ = 0;  // the place in awake_ of the Update running now
  bool rested_ = false;       // some component rested during this tick
  std::map<std::string, Operation, std::less<>> controls_;
  std::map<std::string, SliderOperation, std::less<>> sliders_;
  std::vector<PendingDestroy> pending_destroy_;
  struct PendingRouse {
    long long tick;
    platform::Component* component;
  };
  std::vector<PendingRouse> pending_rouse_;  // soonest first
  struct NextStep {
    const platform::Component* asker;
    std::function<void()> step;
  };
  std::vector<NextStep> next_frame_;
};

}  // namespace engine
