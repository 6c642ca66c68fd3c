// The composition root: which objects each scene holds, which component holds which
// reference, and which control calls which operation. It plays the part of a scene file.
#pragma once

#include <memory>

#include "core/partita_salvata.h"
#include "engine/recorder.h"
#include "engine/scene.h"
#include "platform/host.h"

namespace risveglio {

inline constexpr int kScenaTitolo = 0, kScenaGioco = 1;

// What the host's record of a game needs: the game scene, and the saved keys it reads.
inline constexpr engine::RecordedGame kPartitaRegistrata = {kScenaGioco, kChiaveRegistro,
                                                            kChiaveCasuale, kChiaveData};

// Scene 0 (title) or 1 (game); null for any other index.
std::unique_ptr<engine::Scene> CostruisciScena(int index, platform::Host& host);

std::unique_ptr<engine::Scene> CostruisciScenaGioco(platform::Host& host);
std::unique_ptr<engine::Scene> CostruisciScenaTitolo(platform::Host& host);

}  // namespace risveglio
