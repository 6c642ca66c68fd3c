// Salvataggio: the whole saved game, one key after another in the order below, then made
// durable at once.
#include <string>
#include <string_view>

#include "character/stilista.h"
#include "core/barra_alta.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/statistiche.h"
#include "frontend/audio_manager.h"
#include "platform/host.h"
#include "scene/cittadine.h"

namespace risveglio {

namespace {

using platform::SettingsStore;

void Metti(SettingsStore& store, std::string_view chiave, float valore) {
  store.SetFloat(chiave, valore);
}
void Metti(SettingsStore& store, std::string_view chiave, int valore) {
  store.SetInt(chiave, valore);
}
void Metti(SettingsStore& store, std::string_view chiave, const std::string& valore) {
  store.SetString(chiave, valore);
}
void Metti(SettingsStore& store, std::string_view chiave, platform::Date valore) {
  store.SetString(chiave, platform::FormatShortDate(valore));
}

template <class T>
struct Membro;
template <class C, class T>
struct Membro<T C::*> {
  using Classe = C;
};

// Writes a field of a scene component; a component the scene lacks writes nothing.
template <auto campo>
void Scrivi(SettingsStore& store, std::string_view chiave) {
  using Classe = typename Membro<decltype(campo)>::Classe;
  if (const Classe* componente = Classe::instance) Metti(store, chiave, componente->*campo);
}

struct Voce {
  std::string_view chiave;
  void (*scrivi)(SettingsStore&, std::string_view);
};

// A statistic, under its saved key.
template <Stat stat>
void ScriviStatistica(SettingsStore& store, std::string_view chiave) {
  if (const Eventi* eventi = Eventi::instance)
    Metti(store, chiave, eventi->*StatisticaDi(stat).campo);
}
template <Stat stat>
constexpr Voce Salva() {
  return {StatisticaDi(stat).chiave, ScriviStatistica<stat>};
}

constexpr Voce kSalvataggio[] = {
    Salva<Stat::compinq>(),
    Salva<Stat::comppol>(),
    Salva<Stat::followers>(),
    Salva<Stat::fazione>(),
    Salva<Stat::sponsor>(),
    Salva<Stat::bolla>(),
    Salva<Stat::aria>(),
    Salva<Stat::acqua>(),
    Salva<Stat::terra>(),
    Salva<Stat::denaro>(),
    {"DataAttuale", Scrivi<&BarraAltaScript::dataAttuale>},
    {"DataDecisione", Scrivi<&Eventi::DataSettimanaProssima>},
    {"TRORA", Scrivi<&Eventi::TRORA>},
    {"TRPRO", Scrivi<&Eventi::TRPRO>},
    {"TRANI", Scrivi<&Eventi::TRANI>},
    {"TRINF", Scrivi<&Eventi::TRINF>},
    {"TRSOP", Scrivi<&Eventi::TRSOP>},
    {"TRAMI", Scrivi<&Eventi::TRVIT>},  // read by nobody
    {"TRCOM", Scrivi<&Eventi::TRCOM>},
    {"TRVEN", Scrivi<&Eventi::TRVEN>},
    {"TRMEM", Scrivi<&Eventi::TRMEM>},
    {"TRSPE", Scrivi<&Eventi::TRSPE>},
    {"TRBAN", Scrivi<&Eventi::TRBAN>},
    {"TRBEO", Scrivi<&Eventi::TRBEO>},
    {"TRINDAC", Scrivi<&Eventi::TRINDAC>},
    {"TRINDAV", Scrivi<&Eventi::TRINDAV>},
    {"TRVIT", Scrivi<&Eventi::TRVIT>},
    {"TRMAR", Scrivi<&Eventi::TRMAR>},
    {"TREST", Scrivi<&Eventi::TREST>},
    {"TRPOL", Scrivi<&Eventi::TRPOL>},
    {"AMINF", Scrivi<&Eventi::aminf>},
    {"AMPOL", Scrivi<&Eventi::ampol>},
    {"MOV", Scrivi<&Eventi::mov>},
    Salva<Stat::industrieEnergia>(),
    {"sesso", Scrivi<&Stilista::bool_sesso>},
    {"capelli", Scrivi<&Stilista::bool_capelli>},
    {"barba", Scrivi<&Stilista::bool_barba>},
    {"toxic", Scrivi<&Eventi::Toxic>},
    {"CARPOL", Scrivi<&Eventi::carriera_politica>},
    {"PRO", Scrivi<&Eventi::ProInt>},
    {"CONTRO", Scrivi<&Eventi::ControInt>},
    {"PROCESSO", Scrivi<&Eventi::ProcessoInt>},
    {"GOVERNO", Scrivi<&Eventi::GovernoInt>},
    {"CORTEO", Scrivi<&Eventi::CorteoInt>},
    {"mandato", Scrivi<&Eventi::mandato>},
    {"DettaglioGrafico", Scrivi<&Cittadine::IntDettaglio>},
    {"GIORNO", Scrivi<&Eventi::GiornoDiGioco>},
    {"AUDIOSINO", Scrivi<&AudioManager::RecordAudio>},
};

}  // namespace

void GameManager::Salvataggio() {
  SettingsStore& store = host().store;
  for (const Voce& voce : kSalvataggio) voce.scrivi(store, voce.chiave);
  store.Save();
}

}  // namespace risveglio
