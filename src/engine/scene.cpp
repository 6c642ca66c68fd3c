/*
 * Keeps a scene's objects and components and plays them frame by frame. The Add functions number
 * the objects from one shared counter; Wake and then Start bring the components to life, and each
 * Tick updates those that are not resting. What a template's recipe builds is marked with the
 * copy's id as owner, and DestroyCopy later uses that mark and the parent chain to take the copy
 * apart. Several lists hold bare pointers or places in other lists, so they have to be put right
 * whenever components or nodes go.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float kTicksPerSecond = 60;

template <class T>
T* FindById(const std::vector<std::unique_ptr<T>>& items, int id) {
  for (const auto& item : items)
    if (item->id() == id) return item.get();
  return nullptr;
}

// Where names repeat, the one added first is found.
template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& items, std::string_view name) {
  for (const auto& item : items)
    if (item->name() == name) return item.get();
  return nullptr;
}
}  // namespace

Scene::~Scene() {
  // Components go first: they may still point at the objects below.
  components_.clear();
}

Node& Scene::Add(std::string name, NodeKind kind, Node* parent) {
  const int id = NextId();
  auto node = std::make_unique<Node>(changeLog_, turntable_, id, std::move(name), kind, parent);
  Node& ref = *node;
  // Ids are shared with animators, materials, audio and cameras, so the list has gaps: after nodes
  // 0 and 1 and an animator 2, node 3 makes it four long with a null at 2.
  if (nodes_.size() <= std::size_t(id)) nodes_.resize(id + 1);
  nodes_[id] = std::move(node);
  // An older object of the same name keeps its entry. The key is a view of the node's own name, so
  // the entry must go before the node does.
  by_name_.try_emplace(ref.name(), &ref);
  // The owner is set while a recipe runs, so a copy's children are recorded and the objects built
  // with the scene are not.
  if (building_owner_ >= 0) changeLog_.Record(id, Property::kCreated);
  return ref;
}

// Animators note their owner because they go with their copy; materials, audio and cameras have
// none and last as long as the scene. The returned reference survives later additions, as the list
// holds pointers.
AnimatorNode& Scene::AddAnimator(std::string name, float ticksPerState) {
  animators_.push_back(
      {std::make_unique<AnimatorNode>(changeLog_, ticks_, NextId(), std::move(name), ticksPerState),
       building_owner_});
  return *animators_.back().animator;
}

MaterialNode& Scene::AddMaterial(std::string name, platform::Color color) {
  materials_.push_back(
      std::make_unique<MaterialNode>(changeLog_, NextId(), std::move(name), color));
  return *materials_.back();
}

AudioNode& Scene::AddAudio(std::string name) {
  audio_.push_back(std::make_unique<AudioNode>(changeLog_, NextId(), std::move(name)));
  return *audio_.back();
}

CameraNode& Scene::AddCamera(std::string name, float aspect) {
  cameras_.push_back(std::make_unique<CameraNode>(changeLog_, NextId(), std::move(name), aspect));
  return *cameras_.back();
}

void Scene::SetScreenAspect(float aspect) {
  for (const auto& camera : cameras_) camera->SetAspect(aspect);
}

TemplateNode& Scene::AddTemplate(Node& original, TemplateNode::Recipe recipe) {
  templates_.push_back(std::make_unique<TemplateNode>(original, std::move(recipe)));
  return *templates_.back();
}

void Scene::Adopt(std::string name, std::unique_ptr<platform::Component> component, int owner,
                  bool ticks) {
  // Host and roster are joined before Awake can run, so a component may use both from its first
  // call on.
  component->AttachHost(host_);
  component->JoinRoster(*this);
  components_.push_back({std::move(name), std::move(component), owner, false, ticks});
  // A copy made while the scene runs wakes at once and starts before its first frame.
  if (started_) {
    components_.back().component->Awake();
    unstarted_ = true;
  }
}

// Binding a name again replaces its operation in place, so a pointer from FindControl stays good
// and then leads to the new one.
void Scene::Bind(std::string control, Operation operation) {
  controls_[std::move(control)] = std::move(operation);
}

void Scene::BindSlider(Node& slider, SliderOperation operation) {
  sliders_[slider.name()] = std::move(operation);
}

// No component may be added during this loop, as a growing list would invalidate its iterators.
void Scene::Wake() {
  for (auto& owned : components_) owned.component->Awake();
}

void Scene::Start() {
  // Both flags are set before any component starts: a copy made by a starting component is then
  // woken by Adopt, and the loop below, which reads the size anew each time, starts it as well.
  started_ = true;
  unstarted_ = false;
  // The components not yet started are the last ones added: a copy's few, not the whole scene.
  std::size_t first = components_.size();
  while (first > 0 && !components_[first - 1].started) --first;
  // Indexing, because a component may make copies (and so add components) while it starts.
  bool ticks = false;
  // With 40 components started and a copy's 2 added, only places 40 and 41 are visited.
  for (std::size_t i = first; i < components_.size(); ++i) {
    // Marked before the call, because Start may add components and so move the whole list in
    // memory.
    components_[i].started = true;
    ticks = ticks || components_[i].ticks;
    components_[i].component->Start();
  }
  // A copy's components mostly have no Update (an info pop-up): the frame's list stays.
  if (ticks) CollectTicking();
}

// Rebuilds both lists together, since awake_ holds places in ticking_ and means nothing beside a
// changed one. The places go in ascending, which the search in Roused relies on.
void Scene::CollectTicking() {
  ticking_.clear();
  for (const Owned& owned : components_)
    if (owned.started && owned.ticks) ticking_.push_back(owned.component.get());
  awake_.clear();
  // Room for every one, so rousing never allocates.
  awake_.reserve(ticking_.size());
  for (std::size_t place = 0; place < ticking_.size(); ++place)
    if (!ticking_[place]->resting()) awake_.push_back(place);
}

// Roused during a tick, it still updates in its place: on this tick if that place is still to
// come, as it would had it looked for itself.
void Scene::Roused(platform::Component& component) {
  const auto found = std::find(ticking_.begin(), ticking_.end(), &component);
  // A component without an Update has no place here. One not yet started has none either, but
  // CollectTicking will ask it whether it rests.
  if (found == ticking_.end()) return;
  const auto place = std::size_t(found - ticking_.begin());
  const auto at = std::lower_bound(awake_.begin(), awake_.end(), place);
  if (at != awake_.end() && *at == place) return;  // rested on this tick, not let go yet
  // Keeps updating_ on the component now running when the new place goes in at or before it. With
  // awake_ 0, 2, 5 and place 2 running, rousing 1 moves updating_ from 1 to 2, and 1 waits for the
  // next tick; rousing 3 changes nothing and 3 still runs on this one. Outside the loop the value
  // does not matter, as Tick sets it to 0 first.
  if (std::size_t(at - awake_.begin()) <= updating_ && updating_ < awake_.size()) ++updating_;
  awake_.insert(at, place);
}

void Scene::FieldsWritten() {
  for (auto& owned : components_) owned.component->FieldsWritten();
}

// The order matters: copies start before anything updates, and rouses and next-frame steps come
// before the updates they may affect. The count goes up before the destroy check, so a rouse for
// tick 130 comes at the start of the tick that begins with 130, and a destroy for 130 at the end
// of the one before. Both lists are kept soonest first, so looking at the front is enough.
void Scene::Tick() {
  StartCopies();  // components of copies made since the last frame
  if (!pending_rouse_.empty() && pending_rouse_.front().tick <= ticks_) [[unlikely]]
    RouseDue();
  if (!next_frame_.empty()) [[unlikely]]
    RunNextFrameSteps();
  // A copy made during this loop starts once the frame's updates are done (Game::Frame).
  for (updating_ = 0; updating_ < awake_.size(); ++updating_) ticking_[awake_[updating_]]->Update();
  // Resting components leave the list only after the loop, since erasing during it would shift the
  // places still to come.
  if (rested_) [[unlikely]]
    LetRestingGo();
  turntable_.Tick();
  ++ticks_;
  if (!pending_destroy_.empty() && pending_destroy_.front().tick <= ticks_) [[unlikely]]
    DestroyDue();
}

void Scene::RouseAt(platform::Component& component, long long tick) {
  // A component has one pending rouse at most; a new request replaces the old, even if it is
  // later.
  std::erase_if(pending_rouse_, [&](const PendingRouse& p) { return p.component == &component; });
  auto where =
      std::upper_bound(pending_rouse_.begin(), pending_rouse_.end(), tick,
                       [](long long at, const PendingRouse& pending) { return at < pending.tick; });
  pending_rouse_.insert(where, {tick, &component});
}

void Scene::RouseDue() {
  while (!pending_rouse_.empty() && pending_rouse_.front().tick <= ticks_) {
    platform::Component* component = pending_rouse_.front().component;
    // The entry is taken out before the call, because Rouse may lead back to RouseAt and change
    // this list.
    pending_rouse_.erase(pending_rouse_.begin());
    component->Rouse();
  }
}

void Scene::RunNextFrameSteps() {
  // The list is emptied before the steps run, so a step that asks for another puts it in the new
  // list, for the next tick.
  for (NextStep& next : std::exchange(next_frame_, {})) next.step();
}

void Scene::LetRestingGo() {
  // Asks each component again, so one that rested and was roused within the same tick stays.
  std::erase_if(awake_, [this](std::size_t place) { return ticking_[place]->resting(); });
  rested_ = false;
}

void Scene::DestroyDue() {
  while (!pending_destroy_.empty() && pending_destroy_.front().tick <= ticks_) {
    const int node = pending_destroy_.front().node;
    pending_destroy_.erase(pending_destroy_.begin());
    DestroyCopy(node);
  }
}

platform::Object& Scene::Instantiate(TemplateNode& original) {
  // A recipe may itself make copies; the outer copy's id is put back afterwards so that the rest
  // of its parts are marked as its own.
  const int saved_owner = building_owner_;
  Node& copy = Add(original.original().name() + "(Clone)", original.original().kind(),
                   original.original().parent());
  // Recorded here because an outermost copy's root is added while no owner is set, and Add then
  // records nothing.
  changeLog_.Record(copy.id(), Property::kCreated);
  building_owner_ = copy.id();
  original.recipe()(*this, copy);
  building_owner_ = saved_owner;
  return copy;
}

void Scene::DestroyAfter(platform::Object& copy, float seconds) {
  // The copy's own node, newest first: a copy is destroyed soon after it is made, and the list
  // of nodes grows with every copy.
  auto found = std::find_if(nodes_.rbegin(), nodes_.rend(), [&](const std::unique_ptr<Node>& node) {
    // Both sides are compared as platform::Object, since a base part need not share its object's
    // address.
    return node != nullptr && static_cast<const platform::Object*>(node.get()) == &copy;
  });
  // An object that is not a live node of this scene is ignored.
  if (found == nodes_.rend()) return;
  const Node* node = found->get();
  // Half a second is 30 ticks. Zero or a negative time becomes 1, so a copy destroyed during an
  // update goes at the end of that same tick.
  const long long at = ticks_ + std::max(1LL, std::llround(seconds * kTicksPerSecond));
  auto where = std::upper_bound(
      pending_destroy_.begin(), pending_destroy_.end(), at,
      [](long long tick, const PendingDestroy& pending) { return tick < pending.tick; });
  // The id is kept, not the pointer: ids are never reused, so an entry whose node is already gone
  // matches no other node.
  pending_destroy_.insert(where, {at, node->id()});
}

void Scene::DestroyCopy(int root) {
  // Steps and rouses point at components and are matched to the copy through components_, so both
  // lists must be cleared before the components are erased.
  std::erase_if(next_frame_, [&](const NextStep& next) {
    return std::any_of(components_.begin(), components_.end(), [&](const Owned& owned) {
      return owned.owner == root && owned.component.get() == next.asker;
    });
  });
  std::erase_if(pending_rouse_, [&](const PendingRouse& pending) {
    return std::any_of(components_.begin(), components_.end(), [&](const Owned& owned) {
      return owned.owner == root && owned.component.get() == pending.component;
    });
  });
  // Asked before the erasing, while the copy's components can still tell. The rebuild right after
  // it then drops their pointers from ticking_; a copy without an Update never had any there.
  const bool ticked = std::any_of(components_.begin(), components_.end(), [&](const Owned& owned) {
    return owned.owner == root && owned.ticks;
  });
  std::erase_if(components_, [&](const Owned& owned) { return owned.owner == root; });
  if (ticked) CollectTicking();
  std::erase_if(animators_, [&](const OwnedAnimator& owned) { return owned.owner == root; });
  // Children come after their parent, so going backwards frees a node only once no node left
  // to check has it on its parent chain.
  for (std::size_t id = nodes_.size(); id-- > std::size_t(root);) {
    // With root 7 and ten slots this visits 9, 8 and 7, the root last. Lower ids cannot be inside,
    // as a parent exists before its children.
    std::unique_ptr<Node>& node = nodes_[id];
    if (node == nullptr) continue;
    bool inside = false;
    for (const Node* at = node.get(); at != nullptr; at = at->parent())
      if (at->id() == root) inside = true;
    if (!inside) continue;
    auto named = by_name_.find(node->name());
    // The name goes on to the next copy alive, if any: one made after this node, as this was
    // the oldest of that name (the list of nodes grows with every copy, so not from the start).
    // The key is the named node's own name, so it is written anew.
    if (named != by_name_.end() && named->second == node.get()) {
      by_name_.erase(named);
      if (Node* next = FindNamedFrom(node->name(), id + 1)) by_name_.emplace(next->name(), next);
    }
    // The turntable and the log are told while the node still exists. Its slot then stays as a
    // null, so the other ids keep their places.
    turntable_.Remove(*node);
    changeLog_.Record(node->id(), Property::kDestroyed);
    node.reset();
  }
}

Node* Scene::FindNode(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

Node* Scene::FindCopy(std::string_view name, int n) const {
  // The count goes down only on a matching name, so an n of 0 or less finds nothing.
  for (const auto& node : nodes_)
    if (node != nullptr && node->name() == name && --n == 0) return node.get();
  return nullptr;
}

Node* Scene::FindNamedFrom(std::string_view name, std::size_t id) const {
  for (; id < nodes_.size(); ++id)
    if (nodes_[id] != nullptr && nodes_[id]->name() == name) return nodes_[id].get();
  return nullptr;
}

Node* Scene::NodeById(int id) const {
  // The sign is checked before the cast, which would turn -1 into a huge index. Null also comes
  // back for a destroyed node or an id of another kind.
  return id >= 0 && std::size_t(id) < nodes_.size() ? nodes_[id].get() : nullptr;
}

AnimatorNode* Scene::FindAnimator(std::string_view name) const {
  for (const auto& owned : animators_)
    if (owned.animator->name() == name) return owned.animator.get();
  return nullptr;
}

AnimatorNode* Scene::AnimatorById(int id) const {
  for (const auto& owned : animators_)
    if (owned.animator->id() == id) return owned.animator.get();
  return nullptr;
}
MaterialNode* Scene::MaterialById(int id) const {
  return FindById(materials_, id);
}
AudioNode* Scene::AudioById(int id) const {
  return FindById(audio_, id);
}
CameraNode* Scene::CameraById(int id) const {
  return FindById(cameras_, id);
}

AudioNode* Scene::FindAudio(std::string_view name) const {
  return FindNamed(audio_, name);
}
CameraNode* Scene::FindCamera(std::string_view name) const {
  return FindNamed(cameras_, name);
}
MaterialNode* Scene::FindMaterial(std::string_view name) const {
  return FindNamed(materials_, name);
}

// Gets from the platform's view of a template back to the scene's own entry by address; a template
// of another scene gives null.
TemplateNode* Scene::FindTemplate(platform::Template& original) const {
  for (const auto& item : templates_)
    if (item.get() == &original) return item.get();
  return nullptr;
}

// Components of copies are passed over, so a copy's component cannot be taken for the scene's own.
platform::Component* Scene::FindComponent(std::string_view name) const {
  for (const auto& owned : components_)
    if (owned.owner < 0 && owned.name == name) return owned.component.get();
  return nullptr;
}

const Scene::Operation* Scene::FindControl(std::string_view name, std::string* error) const {
  // The full name wins before any short form is tried: with "Clock.Stop" and "Music.Stop" bound,
  // "Stop" is ambiguous but "Clock.Stop" is found.
  if (auto it = controls_.find(name); it != controls_.end()) return &it->second;
  const Operation* found = nullptr;
  int matches = 0;
  for (const auto& [control, operation] : controls_) {
    // Only the first dot splits, so "A.B.C" answers to "B.C" and not to "C".
    const auto dot = control.find('.');
    if (dot != std::string::npos && std::string_view(control).substr(dot + 1) == name) {
      found = &operation;
      ++matches;
    }
  }
  if (matches > 1) {
    if (error) *error = "ambiguous control: " + std::string(name);
    return nullptr;
  }
  if (matches == 0 && error) *error = "unknown control: " + std::string(name);
  return found;
}

const Scene::SliderOperation* Scene::FindSlider(std::string_view name) const {
  auto it = sliders_.find(name);
  return it == sliders_.end() ? nullptr : &it->second;
}

namespace {
// Compares addresses, so the pointer must come from this very map; a copy of the operation gives
// -1. The number is the place in name order, so binding another name may shift it.
template <class Map, class Value>
int IndexOf(const Map& map, const Value* value) {
  int index = 0;
  for (const auto& [name, bound] : map) {
    if (&bound == value) return index;
    ++index;
  }
  return -1;
}
}  // namespace

int Scene::ControlIndex(const Operation* operation) const {
  return IndexOf(controls_, operation);
}

int Scene::SliderIndex(const SliderOperation* operation) const {
  return IndexOf(sliders_, operation);
}

std::vector<std::string> Scene::ComponentNames() const {
  std::vector<std::string> names;
  // The same filter as in FindComponent, so every name listed here can be found there.
  for (const auto& owned : components_)
    if (owned.owner < 0) names.push_back(owned.name);
  return names;
}

std::vector<std::string> Scene::ControlNames() const {
  std::vector<std::string> names;
  for (const auto& [name, operation] : controls_) names.push_back(name);
  return names;
}

std::vector<std::string> Scene::SliderNames() const {
  std::vector<std::string> names;
  for (const auto& [name, operation] : sliders_) names.push_back(name);
  return names;
}

}  // namespace engine
