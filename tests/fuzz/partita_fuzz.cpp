// Any bytes as the key lines of a save document, framed by its first and last lines so that
// nearly every input reads as a save, then the title menu and the game scene loaded on it and
// played past the first event block (a save, an event draw and a bounds check), with what must
// hold in a running game checked on the way.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/eventi.h"
#include "engine/memory_store.h"
#include "engine/save_format.h"
#include "game/partita_locale.h"
#include "support/invarianti.h"

namespace {

void Controlla(const engine::Scene& scena, bool dopoIlLimite) {
  const auto violazioni = risveglio::prova::Violazioni(scena, dopoIlLimite);
  for (const auto& violazione : violazioni) std::fprintf(stderr, "%s\n", violazione.c_str());
  if (!violazioni.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view righe(reinterpret_cast<const char*>(data), size);
  std::string documento = "risveglio-save 1\n";
  documento += righe;
  if (!righe.empty() && righe.back() != '\n') documento += '\n';
  documento += "end " + std::to_string(std::count(documento.begin(), documento.end(), '\n') - 1);
  auto settings = engine::DecodeSave(documento);
  if (!settings) return 0;
  engine::MemoryStore store;
  store.Replace(std::move(*settings));
  risveglio::PartitaLocale partita(
      store, 1, platform::Date(std::chrono::year(2026) / std::chrono::March / 1));
  partita.Load(0);
  partita.Frames(2);
  partita.Load(1);
  Controlla(*partita.scene(), false);
  for (int frame = 0; frame < 610; ++frame) {
    const risveglio::Eventi* eventi = risveglio::Eventi::instance;
    const bool limite = eventi && risveglio::prova::LimiteInArrivo(*eventi);
    partita.Frames(1);
    if (limite) Controlla(*partita.scene(), true);
  }
  Controlla(*partita.scene(), false);
  return 0;
}
