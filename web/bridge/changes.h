// What the page must redraw since it last asked: the change journal of the scene, coalesced to
// one entry per object with that object's whole state, as JSON. A full snapshot (every object)
// is sent for a newly loaded scene and when the journal overflowed.
//
//   {"full":true,"nodes":[{"id":3,"name":"Eventi.TitoloMultiplo","kind":"label","parent":2,
//     "active":true,"text":"…","color":[1,1,1,1],"fontSize":14}, …],"gone":[41]}
//
// Kinds and their members: object (active); label (text, color, fontSize); slider (value);
// image (picture, tint); button (the members of label and image, and interactable); body
// (material, rotation, particle); animator (trigger, triggers: how many so far, bools);
// material (color); audio (track, playing); camera (size). "gone" lists destroyed copies.
#pragma once

#include <string>

#include "engine/scene.h"

namespace web {

// Reads the journal and clears it.
std::string TakeChanges(engine::Scene& scene, bool full);

}  // namespace web
