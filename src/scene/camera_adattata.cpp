#include "scene/camera_adattata.h"

#include "platform/fields.h"

namespace risveglio {

namespace {
constexpr float kAspettoDellaScena = 0.6f;
}

void CameraAdattata::Start() {
  if (camera) DefaultWidth = camera->orthographicSize() * kAspettoDellaScena;
}

// A screen with no width yet (a window still opening, a hidden tab) keeps the last size.
void CameraAdattata::Update() {
  if (camera && camera->aspect() > 0) camera->SetOrthographicSize(DefaultWidth / camera->aspect());
}

void CameraAdattata::Describe(platform::Fields& fields) {
  fields.Add("DefaultWidth", DefaultWidth);
}

}  // namespace risveglio
