#include "changes.h"

#include <vector>

#include "engine/json.h"

namespace web {

namespace {

using engine::json::Number;
using engine::json::Quote;

const char* KindName(engine::NodeKind kind) {
  switch (kind) {
    case engine::NodeKind::kObject:
      return "object";
    case engine::NodeKind::kLabel:
      return "label";
    case engine::NodeKind::kSlider:
      return "slider";
    case engine::NodeKind::kImage:
      return "image";
    case engine::NodeKind::kButton:
      return "button";
    case engine::NodeKind::kBody:
      return "body";
  }
  return "object";
}

class Writer {
 public:
  std::string& out() { return out_; }
  void Head(int id, const std::string& name, const char* kind) {
    out_ += first_ ? "{\"id\":" : ",{\"id\":";
    first_ = false;
    out_ += std::to_string(id);
    Member("name", Quote(name));
    Member("kind", std::string("\"") + kind + '"');
  }
  void Member(const char* name, const std::string& json) {
    out_ += ",\"";
    out_ += name;
    out_ += "\":";
    out_ += json;
  }
  void Flag(const char* name, bool value) { Member(name, value ? "true" : "false"); }
  void Colour(const char* name, platform::Color c) {
    Member(name,
           '[' + Number(c.r) + ',' + Number(c.g) + ',' + Number(c.b) + ',' + Number(c.a) + ']');
  }
  void End() { out_ += '}'; }

 private:
  std::string out_;
  bool first_ = true;
};

void WriteNode(Writer& w, const engine::Node& node) {
  const engine::NodeKind kind = node.kind();
  w.Head(node.id(), node.name(), KindName(kind));
  w.Member("parent", std::to_string(node.parent() ? node.parent()->id() : -1));
  w.Flag("active", node.active());
  if (kind == engine::NodeKind::kLabel || kind == engine::NodeKind::kButton) {
    w.Member("text", Quote(node.text()));
    w.Colour("color", node.color());
    w.Member("fontSize", std::to_string(node.fontSize()));
  }
  if (kind == engine::NodeKind::kSlider) w.Member("value", Number(node.value()));
  if (kind == engine::NodeKind::kImage || kind == engine::NodeKind::kButton) {
    w.Member("picture", Quote(node.picture()));
    w.Colour("tint", node.tint());
  }
  if (kind == engine::NodeKind::kButton) w.Flag("interactable", node.interactable());
  if (kind == engine::NodeKind::kBody) {
    const float* r = node.rotation();
    w.Member("material", Quote(node.material()));
    w.Member("rotation", '[' + Number(r[0]) + ',' + Number(r[1]) + ',' + Number(r[2]) + ']');
    w.Colour("particle", node.particleColor());
  }
  w.End();
}

// Writes whatever the id names; false when it names nothing any more.
bool WriteId(Writer& w, const engine::Scene& scene, int id) {
  if (const engine::Node* node = scene.NodeById(id)) {
    WriteNode(w, *node);
  } else if (const engine::AnimatorNode* animator = scene.AnimatorById(id)) {
    w.Head(id, animator->name(), "animator");
    w.Member("trigger", Quote(animator->lastTrigger()));
    w.Member("triggers", std::to_string(animator->triggerCount()));
    std::string bools = "{";
    for (const auto& [name, value] : animator->bools())
      bools += (bools.size() > 1 ? "," : "") + Quote(name) + (value ? ":true" : ":false");
    w.Member("bools", bools + '}');
    w.End();
  } else if (const engine::MaterialNode* material = scene.MaterialById(id)) {
    w.Head(id, material->name(), "material");
    w.Colour("color", material->color());
    w.End();
  } else if (const engine::AudioNode* audio = scene.AudioById(id)) {
    w.Head(id, audio->name(), "audio");
    w.Member("track", Quote(audio->track()));
    w.Flag("playing", audio->playing());
    w.End();
  } else if (const engine::CameraNode* camera = scene.CameraById(id)) {
    w.Head(id, camera->name(), "camera");
    w.Member("size", Number(camera->orthographicSize()));
    w.End();
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string TakeChanges(engine::Scene& scene, bool full) {
  engine::Journal& journal = scene.journal();
  full = full || journal.overflowed();
  const int ids = scene.idCount();
  std::vector<int> changed;
  if (full) {
    for (int id = 0; id < ids; ++id) changed.push_back(id);
  } else {
    // One entry per object, in the order of its first change: parents come before the
    // children made with them.
    std::vector<bool> seen(ids, false);
    for (const engine::Change& change : journal.changes()) {
      if (change.node < 0 || change.node >= ids || seen[change.node]) continue;
      seen[change.node] = true;
      changed.push_back(change.node);
    }
  }
  journal.Clear();

  Writer w;
  std::string gone;
  w.out() = full ? "{\"full\":true,\"nodes\":[" : "{\"full\":false,\"nodes\":[";
  for (int id : changed)
    if (!WriteId(w, scene, id) && !full) gone += (gone.empty() ? "" : ",") + std::to_string(id);
  w.out() += "],\"gone\":[" + gone + "]}";
  return std::move(w.out());
}

}  // namespace web
