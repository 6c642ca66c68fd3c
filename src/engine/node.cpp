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
  if (textMirror_ != nullptr) textMirror_->Rouse();
  log_.Record(id_, Property::kText);
}

void Node::SetPicture(std::string_view picture) {
  if (Assign(picture_, picture)) log_.Record(id_, Property::kPicture);
}

void Node::SetMaterial(std::string_view material) {
  if (Assign(material_, material)) log_.Record(id_, Property::kMaterial);
}

// Angles stay within one turn: a globe that turns every frame would otherwise grow its angle
// until float steps are coarser than a frame's turn and it stops.
float Node::WithinOneTurn(float angle) {
  angle = std::fmod(angle, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

void Node::CatchUp() const {
  const long long now = turntable_.ticks();
  if (turned_ == now) return;
  if (spinning())
    for (; turned_ < now; ++turned_) Turn(spin_[0], spin_[1], spin_[2]);
  turned_ = now;
}

void Node::Spin(float x, float y, float z) {
  CatchUp();
  const bool was = spinning();
  spin_[0] = x;
  spin_[1] = y;
  spin_[2] = z;
  if (spinning()) {
    turntable_.Add(*this);
  } else if (was) {
    // Its last turns are told now: the turntable forgets it.
    turntable_.Remove(*this);
    log_.Record(id_, Property::kRotation);
  }
}

void Turntable::Record(ChangeLog& changeLog) {
  if (recorded_ == ticks_) return;
  recorded_ = ticks_;
  for (const Node* body : turning_) changeLog.Record(body->id(), Property::kRotation);
}

}  // namespace engine
