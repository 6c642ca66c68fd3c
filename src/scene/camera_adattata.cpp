#include "scene/camera_adattata.h"

#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

namespace {
constexpr float kAspettoDellaScena = 0.6f;
}

// The size follows the screen and the width on the frame after either has changed, with no
// work on the frames between.
void CameraAdattata::Start() {
  if (camera == nullptr) return;
  DefaultWidth = camera->orthographicSize() * kAspettoDellaScena;
  camera->OnAspect([this] { AlProssimoFrame(); });
  AlProssimoFrame();
}

void CameraAdattata::FieldsWritten() {
  if (camera) AlProssimoFrame();
}

void CameraAdattata::AlProssimoFrame() {
  host().application.NextFrame(*this, [this] { Adatta(); });
}

// A screen with no width yet (a window still opening, a hidden tab) keeps the last size.
void CameraAdattata::Adatta() {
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
