#include "changes.h"

#include "engine/json.h"

namespace web {

namespace {

using engine::Property;
using engine::json::AppendNumber;
using engine::json::AppendQuoted;

constexpr int kProperties = int(Property::kDestroyed) + 1;

// The record's name of each property of the change log, in its order.
constexpr const char* kRecordNames[kProperties] = {
    "active", "text",         "color",    "fontSize", "value",    "picture",
    "tint",   "interactable", "material", "rotation", "particle", "trigger",
    "bools",  "track",        "playing",  "size",     "new",      "gone",
};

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

// The properties each kind of widget has, in the order a snapshot writes them.
std::vector<Property> PropertiesOf(engine::NodeKind kind) {
  std::vector<Property> properties = {Property::kActive};
  const bool label = kind == engine::NodeKind::kLabel || kind == engine::NodeKind::kButton;
  const bool image = kind == engine::NodeKind::kImage || kind == engine::NodeKind::kButton;
  if (label)
    properties.insert(properties.end(), {Property::kText, Property::kColor, Property::kFontSize});
  if (kind == engine::NodeKind::kSlider) properties.push_back(Property::kValue);
  if (image) properties.insert(properties.end(), {Property::kPicture, Property::kTint});
  if (kind == engine::NodeKind::kButton) properties.push_back(Property::kInteractable);
  if (kind == engine::NodeKind::kBody)
    properties.insert(properties.end(),
                      {Property::kMaterial, Property::kRotation, Property::kParticleColor});
  return properties;
}

void Open(std::string& out, int id, Property property) {
  OpenRecord(out, id, kRecordNames[int(property)]);
}

void Numbers(std::string& out, std::initializer_list<float> values) {
  for (const float value : values) {
    out += ',';
    AppendNumber(out, value);
  }
}

void Colour(std::string& out, platform::Color c) {
  Numbers(out, {c.r, c.g, c.b, c.a});
}

void Text(std::string& out, std::string_view text) {
  out += ',';
  AppendQuoted(out, text);
}

void Flag(std::string& out, bool value) {
  out += value ? ",true" : ",false";
}

void NodeValue(std::string& out, const engine::Node& node, Property property) {
  switch (property) {
    case Property::kActive:
      return Flag(out, node.active());
    case Property::kText:
      return Text(out, node.text());
    case Property::kColor:
      return Colour(out, node.color());
    case Property::kFontSize:
      out += ',';
      out += std::to_string(node.fontSize());
      return;
    case Property::kValue:
      return Numbers(out, {node.value()});
    case Property::kPicture:
      return Text(out, node.picture());
    case Property::kTint:
      return Colour(out, node.tint());
    case Property::kInteractable:
      return Flag(out, node.interactable());
    case Property::kMaterial:
      return Text(out, node.material());
    case Property::kRotation: {
      const float* r = node.rotation();
      return Numbers(out, {r[0], r[1], r[2]});
    }
    case Property::kParticleColor:
      return Colour(out, node.particleColor());
    default:
      return;
  }
}

void AnimatorValue(std::string& out, const engine::AnimatorNode& animator, Property property) {
  if (property == Property::kTrigger) {
    Text(out, animator.lastTrigger());
    out += ',';
    out += std::to_string(animator.triggerCount());
    return;
  }
  out += ",{";
  bool first = true;
  for (const auto& [name, value] : animator.bools()) {
    if (!first) out += ',';
    first = false;
    AppendQuoted(out, name);
    out += value ? ":true" : ":false";
  }
  out += '}';
}

}  // namespace

void OpenRecord(std::string& out, int id, const char* name) {
  out += out.size() > 1 ? ",[" : "[";
  out += std::to_string(id);
  out += ",\"";
  out += name;
  out += '"';
}

void ChangeWriter::Take(engine::Scene& scene, bool full, std::string& out) {
  engine::ChangeLog& changeLog = scene.changeLog();
  ++round_;
  const std::size_t pairs = std::size_t(scene.idCount()) * kProperties;
  if (written_.size() < pairs) written_.resize(pairs, 0);
  if (full) {
    for (int id = 0; id < scene.idCount(); ++id) Snapshot(scene, id, out);
  } else {
    for (const engine::Change& change : changeLog.changes()) {
      if (change.node < 0 || change.node >= scene.idCount()) continue;
      std::uint32_t& written =
          written_[std::size_t(change.node) * kProperties + int(change.property)];
      const bool created =
          written_[std::size_t(change.node) * kProperties + int(Property::kCreated)] == round_;
      if (written == round_ || created) continue;
      written = round_;
      if (change.property == Property::kCreated)
        Snapshot(scene, change.node, out);
      else
        Write(scene, change.node, change.property, out);
    }
  }
  changeLog.Clear();
}

// The object's "new" record, then each of its properties.
void ChangeWriter::Snapshot(const engine::Scene& scene, int id, std::string& out) {
  std::string_view name, kind;
  int parent = -1;
  std::vector<Property> properties;
  if (const engine::Node* node = scene.NodeById(id)) {
    name = node->name();
    kind = KindName(node->kind());
    parent = node->parent() ? node->parent()->id() : -1;
    properties = PropertiesOf(node->kind());
  } else if (const engine::AnimatorNode* animator = scene.AnimatorById(id)) {
    name = animator->name();
    kind = "animator";
    properties = {Property::kTrigger, Property::kBool};
  } else if (const engine::MaterialNode* material = scene.MaterialById(id)) {
    name = material->name();
    kind = "material";
    properties = {Property::kColor};
  } else if (const engine::AudioNode* audio = scene.AudioById(id)) {
    name = audio->name();
    kind = "audio";
    properties = {Property::kTrack, Property::kPlayback};
  } else if (const engine::CameraNode* camera = scene.CameraById(id)) {
    name = camera->name();
    kind = "camera";
    properties = {Property::kCameraSize};
  } else {
    return;
  }
  Open(out, id, Property::kCreated);
  Text(out, name);
  Text(out, kind);
  out += ',';
  out += std::to_string(parent);
  out += ']';
  for (const Property property : properties) Write(scene, id, property, out);
}

void ChangeWriter::Write(const engine::Scene& scene, int id, engine::Property property,
                         std::string& out) {
  if (property == Property::kDestroyed) {
    Open(out, id, property);
    out += ']';
    return;
  }
  const std::size_t before = out.size();
  Open(out, id, property);
  const std::size_t opened = out.size();
  if (const engine::Node* node = scene.NodeById(id)) {
    NodeValue(out, *node, property);
  } else if (const engine::AnimatorNode* animator = scene.AnimatorById(id)) {
    AnimatorValue(out, *animator, property);
  } else if (const engine::MaterialNode* material = scene.MaterialById(id)) {
    Colour(out, material->color());
  } else if (const engine::AudioNode* audio = scene.AudioById(id)) {
    if (property == Property::kTrack)
      Text(out, audio->track());
    else
      Flag(out, audio->playing());
  } else if (const engine::CameraNode* camera = scene.CameraById(id)) {
    Numbers(out, {camera->orthographicSize()});
  }
  // A property of nothing (an object gone since) is left out.
  if (out.size() == opened)
    out.resize(before);
  else
    out += ']';
}

}  // namespace web
