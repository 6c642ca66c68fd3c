#include "engine/node.h"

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
  if (Assign(text_, text)) journal_.Record(id_, Property::kText);
}

void Node::SetPicture(std::string_view picture) {
  if (Assign(picture_, picture)) journal_.Record(id_, Property::kPicture);
}

void Node::SetMaterial(std::string_view material) {
  if (Assign(material_, material)) journal_.Record(id_, Property::kMaterial);
}

void Node::Rotate(float x, float y, float z) {
  if (x == 0 && y == 0 && z == 0) return;
  rotation_[0] += x;
  rotation_[1] += y;
  rotation_[2] += z;
  journal_.Record(id_, Property::kRotation);
}

}  // namespace engine
