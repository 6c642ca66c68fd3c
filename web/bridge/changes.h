// What the page must redraw since it last asked: the scene's change log at the level of
// properties, as a JSON array of records, one per changed property of an object with its new
// value, in the order of the first change (so an object's "new" comes before its properties,
// and a parent before the children made with it). Two changes of one property in a frame are
// one record, with the value it ends with.
//
//   [[7,"new","Eventi.TitoloMultiplo","label",2],[7,"text","…"],[12,"rotation",0,359.9,0],
//    [41,"gone"]]
//
// Records: new (name, kind, parent id or -1), active, text, color (r, g, b, a), fontSize,
// value, picture, tint (r, g, b, a), interactable, material, rotation (x, y, z), particle
// (r, g, b, a), trigger (the last trigger's name, how many so far), bools (an object of every
// boolean), track, playing, size (a camera's), gone (a copy destroyed). Kinds: object, label,
// slider, image, button, body, animator, material, audio, camera. A material's colour is its
// "color". A full snapshot (every object, then each of its properties) is written for a newly
// loaded scene and after the change log overflowed (the caller asks for it then).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json_writer.h"
#include "engine/scene.h"

namespace web {

class ChangeWriter {
 public:
  // Reads the change log, adds its records to `json` (in an array still open) and clears it.
  void Take(engine::Scene& scene, bool full, engine::json::Writer& json);

 private:
  void Snapshot(const engine::Scene& scene, int id, engine::json::Writer& json);
  void Write(const engine::Scene& scene, int id, engine::Property property,
             engine::json::Writer& json);

  // Which (object, property) pairs this call already wrote: the round they were written in.
  std::vector<std::uint32_t> written_;
  std::uint32_t round_ = 0;
};

}  // namespace web
