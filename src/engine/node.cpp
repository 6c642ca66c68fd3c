#include "engine/node.h"

#include <cmath>

#include "engine/turntable.h"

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

// Angles stay within one turn: a globe that turns every frame would otherwise grow its angle
// until float steps are coarser than a frame's turn and it stops.
float Node::WithinOneTurn(float angle) {
  angle = std::fmod(angle, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

void Node::Spin(float x, float y, float z) {
  turntable_.Set(*this, x, y, z);
}

}  // namespace engine
