#include <string>

#include "game/gioco_pianeta.h"
#include "scene/camera_adattata.h"

namespace risveglio {

namespace {

// Laid out for a portrait phone screen; the host tells the real aspect.
constexpr float kAspettoIniziale = 0.6f;

template <class T>
void Camera(engine::Scene& scene, const std::string& nome) {
  scene.AddComponent<T>(nome).camera = &scene.AddCamera(nome, kAspettoIniziale);
}

}  // namespace

void CostruisciCameraGioco(engine::Scene& scene) {
  Camera<CameraGioco>(scene, "CameraGioco");
}
void CostruisciCameraMenu(engine::Scene& scene) {
  Camera<CameraMenu>(scene, "CameraMenu");
}

}  // namespace risveglio
