// CameraGioco and CameraMenu: the camera fitting of the game scene and of the title scene. The
// scenes are laid out for a screen of aspect 0.6 (720 by 1200); the fitting keeps the visible
// half-width the same on every screen and shows more or less height instead.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class CameraAdattata : public platform::Component {
 public:
  platform::Camera* camera = nullptr;  // the scene's main camera
  float DefaultWidth = 0;              // the visible half-width

  void Start() override;
  void Describe(platform::Fields& fields) override;
  void FieldsWritten() override;

 private:
  void AlProssimoFrame();
  void Adatta();

  // The screen and the width the camera was last fitted to (no screen has aspect 0).
  float aspettoVisto_ = 0, larghezzaVista_ = 0;
};

class CameraGioco final : public CameraAdattata {};
class CameraMenu final : public CameraAdattata {};

}  // namespace risveglio
