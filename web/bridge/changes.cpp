/*
 * Turns the scene's change log into JSON records for the page, either as differences or as a full
 * snapshot. Take() walks the log, or every id, and passes each object to Snapshot() or each single
 * property to Write(); Snapshot() itself ends in Write(), so a value has one form on both paths.
 * The log says only what changed: values are read from the scene at the time of writing. The round
 * numbers in written_ persist between calls and keep a property from being written twice in one.
 */
#include "changes.h"

#include "records.h"

namespace web {

namespace {

using engine::Property;

// kDestroyed must stay the last property: this count is the width of an object's block in
// written_.
constexpr int kProperties = int(Property::kDestroyed) + 1;

// The properties each kind of widget has, in the order a snapshot writes them.
std::vector<Property> PropertiesOf(engine::NodeKind kind) {
  std::vector<Property> properties = {Property::kActive};
  // A button counts as both label and image, so it gets active, text, color, fontSize, picture,
  // tint and interactable, in that order.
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

using engine::json::Writer;

void Colour(Writer& json, platform::Color c) {
  json.Value(c.r).Value(c.g).Value(c.b).Value(c.a);
}

// Writes the property's value; nothing when the object has no such property.
void NodeValue(Writer& json, const engine::Node& node, Property property) {
  switch (property) {
    case Property::kActive:
      json.Value(node.active());
      return;
    case Property::kText:
      json.Value(node.text());
      return;
    case Property::kColor:
      return Colour(json, node.color());
    case Property::kFontSize:
      json.Value(node.fontSize());
      return;
    case Property::kValue:
      json.Value(node.value());
      return;
    case Property::kPicture:
      json.Value(node.picture());
      return;
    case Property::kTint:
      return Colour(json, node.tint());
    case Property::kInteractable:
      json.Value(node.interactable());
      return;
    case Property::kMaterial:
      json.Value(node.material());
      return;
    case Property::kRotation: {
      const float* r = node.rotation();
      json.Value(r[0]).Value(r[1]).Value(r[2]);
      return;
    }
    case Property::kParticleColor:
      return Colour(json, node.particleColor());
    // Writing nothing is the signal Write() looks for to withdraw the record it has begun.
    default:
      return;
  }
}

void AnimatorValue(Writer& json, const engine::AnimatorNode& animator, Property property) {
  // Only the trigger is told apart; for any other property the whole set of booleans is written,
  // since the log's entry does not say which one changed.
  if (property == Property::kTrigger) {
    json.Value(animator.lastTrigger()).Value(animator.triggerCount());
    return;
  }
  json.Object();
  for (const auto& [name, value] : animator.bools()) json.Member(name, value);
  json.End();
}

}  // namespace

void ChangeWriter::Take(engine::Scene& scene, bool full, Writer& json) {
  engine::ChangeLog& changeLog = scene.changeLog();
  // A new round makes every old mark stale at once, with no need to clear written_. The first
  // round is 1, so the zeros of fresh entries never match it.
  ++round_;
  const std::size_t pairs = std::size_t(scene.idCount()) * kProperties;
  // Scenes differ in size and copies add ids, so the table grows when needed and never shrinks.
  // Object 2's last property sits at 2 * 18 + 17 = 53, and object 3's block starts at 54.
  if (written_.size() < pairs) written_.resize(pairs, 0);
  if (full) {
    for (int id = 0; id < scene.idCount(); ++id) Snapshot(scene, id, json);
  } else {
    for (const engine::Change& change : changeLog.changes()) {
      // An id outside the current scene would index beyond written_.
      if (change.node < 0 || change.node >= scene.idCount()) continue;
      std::uint32_t& written =
          written_[std::size_t(change.node) * kProperties + int(change.property)];
      // An object announced in this round had its current values written by Snapshot(), so its
      // later entries add nothing. If it is already gone by then, Snapshot() finds no object and
      // its "gone" is skipped too: the page never hears of it.
      const bool created =
          written_[std::size_t(change.node) * kProperties + int(Property::kCreated)] == round_;
      if (written == round_ || created) continue;
      written = round_;
      if (change.property == Property::kCreated)
        Snapshot(scene, change.node, json);
      else
        Write(scene, change.node, change.property, json);
    }
  }
  // After a full snapshot the log is dropped unread, since the values just written already include
  // its changes.
  changeLog.Clear();
}

// The object's "new" record, then each of its properties.
void ChangeWriter::Snapshot(const engine::Scene& scene, int id, Writer& json) {
  std::string_view name, kind;
  int parent = -1;
  std::vector<Property> properties;
  // Nodes, animators, materials, audio and cameras share one range of ids, so the lookups are
  // tried in turn until one knows the id. Objects other than nodes keep the parent -1, as does a
  // node at the root.
  if (const engine::Node* node = scene.NodeById(id)) {
    name = node->name();
    kind = KindName(node->kind());
    parent = node->parent() ? node->parent()->id() : -1;
    properties = PropertiesOf(node->kind());
  } else if (const engine::AnimatorNode* animator = scene.AnimatorById(id)) {
    name = animator->name();
    kind = KindName(Kind::kAnimator);
    properties = {Property::kTrigger, Property::kBool};
  } else if (const engine::MaterialNode* material = scene.MaterialById(id)) {
    name = material->name();
    kind = KindName(Kind::kMaterial);
    properties = {Property::kColor};
  } else if (const engine::AudioNode* audio = scene.AudioById(id)) {
    name = audio->name();
    kind = KindName(Kind::kAudio);
    properties = {Property::kTrack, Property::kPlayback};
  } else if (const engine::CameraNode* camera = scene.CameraById(id)) {
    name = camera->name();
    kind = KindName(Kind::kCamera);
    properties = {Property::kCameraSize};
  } else {
    return;
  }
  json.Array().Value(id).Value(RecordName(Property::kCreated));
  json.Value(name).Value(kind).Value(parent).End();
  for (const Property property : properties) Write(scene, id, property, json);
}

void ChangeWriter::Write(const engine::Scene& scene, int id, engine::Property property,
                         Writer& json) {
  // Marks the place before the record, so that the id and name can be taken back if no value
  // follows.
  const Writer::Mark before = json.Here();
  json.Array().Value(id).Value(RecordName(property));
  // This comes before the lookups because a destroyed object may no longer be found, and its
  // record, having no values, would otherwise be withdrawn as empty.
  if (property == Property::kDestroyed) {
    json.End();
    return;
  }
  const Writer::Mark opened = json.Here();
  if (const engine::Node* node = scene.NodeById(id)) {
    NodeValue(json, *node, property);
  } else if (const engine::AnimatorNode* animator = scene.AnimatorById(id)) {
    AnimatorValue(json, *animator, property);
  } else if (const engine::MaterialNode* material = scene.MaterialById(id)) {
    Colour(json, material->color());
  } else if (const engine::AudioNode* audio = scene.AudioById(id)) {
    if (property == Property::kTrack)
      json.Value(audio->track());
    else
      json.Value(audio->playing());
  } else if (const engine::CameraNode* camera = scene.CameraById(id)) {
    json.Value(camera->orthographicSize());
  }
  // A property of nothing (an object gone since) is left out.
  if (json.Here().size == opened.size)
    json.Back(before);
  else
    json.End();
}

}  // namespace web
