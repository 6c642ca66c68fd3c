// The save document's reader on any bytes: it never fails, and whatever it reads writes back
// to a document that reads as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto settings =
      engine::DecodeSave(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!settings) return 0;
  if (engine::DecodeSave(engine::EncodeSave(*settings)) != settings) std::abort();
  return 0;
}
