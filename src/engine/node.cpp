#include "engine/node.h"

#include <cmath>

namespace engine {

namespace {
// Assigning in place keeps the string's buffer, so a frame that rewrites a label allocates
// nothing once the text has been this long before.
bool Assign(std::string& field, std::string_view value) {
  if (field == value) return false;
  field.assign(value);
  return true;
}
}  // namespace

void Node::SetText(std::string_view text) {
  if (!Assign(text_, text)) return;
  ++textChanges_;
  journal_.Record(id_, Property::kText);
}

void Node::SetPicture(std::string_view picture) {
  if (Assign(picture_, picture)) journal_.Record(id_, Property::kPicture);
}

void Node::SetMaterial(std::string_view material) {
  if (Assign(material_, material)) journal_.Record(id_, Property::kMaterial);
}

void Node::Rotate(float x, float y, float z) {
  if (x == 0 && y == 0 && z == 0) return;
  // Angles stay within one turn: a globe that turns every frame would otherwise grow its angle
  // until float steps are coarser than a frame's turn and it stops.
  const float step[3] = {x, y, z};
  for (int axis = 0; axis < 3; ++axis) {
    float& angle = rotation_[axis];
    angle += step[axis];
    if (angle >= 0 && angle < 360) continue;
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360.0f;
  }
  journal_.Record(id_, Property::kRotation);
}

}  // namespace engine
