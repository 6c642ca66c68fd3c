// What the page must redraw since it last asked: the scene's change log at the level of
// properties, as a JSON array of records, one per changed property of an object with its new
// value, in the order of the first change (so an object's "new" comes before its properties,
// and a parent before the children made with it). Two changes of one property in a frame are
// one record, with the value it ends with.
//
//   [[7,"new","Eventi.TitoloMultiplo","label",2],[7,"text","…"],[12,"rotation",0,359.9,0],
//    [41,"gone"]]
//
// The records and the kinds of object are listed in records.h. A material's colour is its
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
