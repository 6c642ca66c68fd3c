#include "scene/camera_adattata.h"

#include "platform/fields.h"

namespace risveglio {

namespace {
constexpr float kAspettoDellaScena = 0.6f;
}

void CameraAdattata::Start() {
  if (camera) DefaultWidth = camera->orthographicSize() * kAspettoDellaScena;
}

// A screen with no width yet (a window still opening, a hidden tab) keeps the last size; the
// size is worked out again only when the screen's shape has changed.
void CameraAdattata::Update() {
  if (camera == nullptr) return;
  const float aspect = camera->aspect();
  if ((aspect == aspettoVisto_ && DefaultWidth == larghezzaVista_) || aspect <= 0) return;
  aspettoVisto_ = aspect;
  larghezzaVista_ = DefaultWidth;
  camera->SetOrthographicSize(DefaultWidth / aspect);
}

void CameraAdattata::Describe(platform::Fields& fields) {
  fields.Add("DefaultWidth", DefaultWidth);
}

}  // namespace risveglio
