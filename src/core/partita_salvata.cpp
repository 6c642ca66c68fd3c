#include "core/partita_salvata.h"

#include <string>
#include <type_traits>

#include "character/stilista.h"
#include "core/barra_alta.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/statistiche.h"
#include "frontend/audio_manager.h"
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

// A present key overwrites the field; the field's own value is the fallback, so a value of the
// wrong type leaves it as it was. A key is used only when the store holds it.
template <class T>
bool Leggi(const SettingsStore& store, std::string_view chiave, T& campo) {
  if (!store.HasKey(chiave)) return false;
  if constexpr (std::is_same_v<T, int>) campo = store.GetInt(chiave, campo);
  if constexpr (std::is_same_v<T, float>) campo = store.GetFloat(chiave, campo);
  if constexpr (std::is_same_v<T, std::string>) campo = store.GetString(chiave, campo);
  return true;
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

// A field of Eventi, read back as it is.
template <auto campo>
void Rileggi(const Lettura& l, std::string_view chiave) {
  Leggi(l.store, chiave, l.eventi.*campo);
}

// A statistic: what its row gives a missing key, and its slider (money: its label). A
// statistic without a value for a missing key keeps its start value and leaves its slider alone.
template <Stat stat>
void ScriviStatistica(SettingsStore& store, std::string_view chiave) {
  if (const Eventi* eventi = Eventi::instance)
    Metti(store, chiave, eventi->*StatisticaDi(stat).campo);
}
template <Stat stat>
void LeggiStatistica(const Lettura& l, std::string_view chiave) {
  const Statistica& statistica = StatisticaDi(stat);
  float& campo = l.eventi.*statistica.campo;
  if (statistica.assente) campo = *statistica.assente;
  if (Leggi(l.store, chiave, campo) || statistica.assente) MostraStatistica(stat, campo);
}
template <Stat stat>
constexpr ChiaveSalvata ChiaveDi() {
  return {StatisticaDi(stat).chiave, ScriviStatistica<stat>, LeggiStatistica<stat>};
}

// A flag saved as its int mirror: a value above 0 sets the flag, and shows its badge if it has
// one.
constexpr std::string_view kMovimento = "MOVIMENTO", kGoverno = "GOVERNO";
template <int Eventi::*specchio, bool Eventi::*bandiera, const std::string_view* distintivo>
void LeggiBandiera(const Lettura& l, std::string_view chiave) {
  int& valore = l.eventi.*specchio;
  if (!Leggi(l.store, chiave, valore) || valore <= 0) return;
  l.eventi.*bandiera = true;
  if (distintivo && l.pannello) l.pannello->EventoRappresentato(*distintivo);
}

// The next decision date; an unreadable or missing one counts as the calendar's date, so a new
// game may take its first decision at once.
void LeggiDecisione(const Lettura& l, std::string_view chiave) {
  std::optional<platform::Date> decisione;
  if (l.store.HasKey(chiave)) decisione = platform::ParseShortDate(l.store.GetString(chiave));
  if (!decisione) decisione = l.oggi;
  l.eventi.DataSettimanaProssima = platform::FormatShortDate(*decisione);
  if (l.pannello && l.pannello->prossimadecisione)
    l.pannello->prossimadecisione->SetText("Prossima decisione dopo il " +
                                           platform::FormatLabelDate(*decisione));
}

// A new game takes the competence road to the politician trait. On the party road the trait
// needs the party, the party's invitation needs the political ambition and the ambition needs
// the trait, so no new game could ever begin a political career.
void LeggiCarriera(const Lettura& l, std::string_view chiave) {
  l.eventi.carriera_politica = 0;
  Leggi(l.store, chiave, l.eventi.carriera_politica);
}

// Trait counters are read here; the held traits fill their slots once every key is read
// (Eventi's start).
// clang-format off
constexpr ChiaveSalvata kPartitaSalvata[] = {
  ChiaveDi<Stat::compinq>(),
  ChiaveDi<Stat::comppol>(),
  ChiaveDi<Stat::followers>(),
  ChiaveDi<Stat::fazione>(),
  ChiaveDi<Stat::sponsor>(),
  ChiaveDi<Stat::bolla>(),
  ChiaveDi<Stat::aria>(),
  ChiaveDi<Stat::acqua>(),
  ChiaveDi<Stat::terra>(),
  ChiaveDi<Stat::denaro>(),
  {"DataAttuale",      Scrivi<&BarraAltaScript::dataAttuale>,   nullptr},  // BarraAltaScript's start
  {"DataDecisione",    Scrivi<&Eventi::DataSettimanaProssima>,  LeggiDecisione},
  {"TRORA",            Scrivi<&Eventi::TRORA>,                  Rileggi<&Eventi::TRORA>},
  {"TRFOT",            nullptr,                                 Rileggi<&Eventi::TRFOT>},  // written by nobody
  {"TRPRO",            Scrivi<&Eventi::TRPRO>,                  Rileggi<&Eventi::TRPRO>},
  {"TRANI",            Scrivi<&Eventi::TRANI>,                  Rileggi<&Eventi::TRANI>},
  {"TRINF",            Scrivi<&Eventi::TRINF>,                  Rileggi<&Eventi::TRINF>},
  {"TRSOP",            Scrivi<&Eventi::TRSOP>,                  Rileggi<&Eventi::TRSOP>},
  {"TRAMI",            Scrivi<&Eventi::TRVIT>,                  nullptr},  // read by nobody
  {"TRCOM",            Scrivi<&Eventi::TRCOM>,                  Rileggi<&Eventi::TRCOM>},
  {"TRVEN",            Scrivi<&Eventi::TRVEN>,                  Rileggi<&Eventi::TRVEN>},
  {"TRMEM",            Scrivi<&Eventi::TRMEM>,                  Rileggi<&Eventi::TRMEM>},
  {"TRSPE",            Scrivi<&Eventi::TRSPE>,                  Rileggi<&Eventi::TRSPE>},
  {"TRBAN",            Scrivi<&Eventi::TRBAN>,                  Rileggi<&Eventi::TRBAN>},
  {"TRBEO",            Scrivi<&Eventi::TRBEO>,                  Rileggi<&Eventi::TRBEO>},
  {"TRINDAC",          Scrivi<&Eventi::TRINDAC>,                Rileggi<&Eventi::TRINDAC>},
  {"TRINDAV",          Scrivi<&Eventi::TRINDAV>,                Rileggi<&Eventi::TRINDAV>},
  {"TRVIT",            Scrivi<&Eventi::TRVIT>,                  Rileggi<&Eventi::TRVIT>},
  {"TRMAR",            Scrivi<&Eventi::TRMAR>,                  Rileggi<&Eventi::TRMAR>},
  {"TREST",            Scrivi<&Eventi::TREST>,                  Rileggi<&Eventi::TREST>},
  {"TRPOL",            Scrivi<&Eventi::TRPOL>,                  Rileggi<&Eventi::TRPOL>},
  {"AMINF",            Scrivi<&Eventi::aminf>,                  LeggiBandiera<&Eventi::aminf, &Eventi::AMINF, nullptr>},
  {"AMPOL",            Scrivi<&Eventi::ampol>,                  LeggiBandiera<&Eventi::ampol, &Eventi::AMPOL, nullptr>},
  {"MOV",              Scrivi<&Eventi::mov>,                    LeggiBandiera<&Eventi::mov, &Eventi::MOV, &kMovimento>},
  ChiaveDi<Stat::industrieEnergia>(),
  {"sesso",            Scrivi<&Stilista::bool_sesso>,           nullptr},  // Stilista's start
  {"capelli",          Scrivi<&Stilista::bool_capelli>,         nullptr},  // Stilista's start
  {"barba",            Scrivi<&Stilista::bool_barba>,           nullptr},  // Stilista's start
  {"toxic",            Scrivi<&Eventi::Toxic>,                  Rileggi<&Eventi::Toxic>},
  {"CARPOL",           Scrivi<&Eventi::carriera_politica>,      LeggiCarriera},
  {"PRO",              Scrivi<&Eventi::ProInt>,                 LeggiBandiera<&Eventi::ProInt, &Eventi::PRO, nullptr>},
  {"CONTRO",           Scrivi<&Eventi::ControInt>,              LeggiBandiera<&Eventi::ControInt, &Eventi::CONTRO, nullptr>},
  {"PROCESSO",         Scrivi<&Eventi::ProcessoInt>,            LeggiBandiera<&Eventi::ProcessoInt, &Eventi::PROCESSO, nullptr>},
  {"GOVERNO",          Scrivi<&Eventi::GovernoInt>,             LeggiBandiera<&Eventi::GovernoInt, &Eventi::GOVERNO, &kGoverno>},
  {"CORTEO",           Scrivi<&Eventi::CorteoInt>,              LeggiBandiera<&Eventi::CorteoInt, &Eventi::CORTEO, nullptr>},
  {"mandato",          Scrivi<&Eventi::mandato>,                Rileggi<&Eventi::mandato>},
  {"DettaglioGrafico", Scrivi<&Cittadine::IntDettaglio>,        nullptr},  // Cittadine's start
  {"GIORNO",           Scrivi<&Eventi::GiornoDiGioco>,          Rileggi<&Eventi::GiornoDiGioco>},
  {"AUDIOSINO",        Scrivi<&AudioManager::RecordAudio>,      nullptr},  // AudioManager's start
  {"Difficolta",       nullptr,                                 Rileggi<&Eventi::Difficult>},  // the title menu's
  {"LINGUA",           nullptr,                                 Rileggi<&Eventi::lingua>},     // the title menu's
};
// clang-format on

}  // namespace

std::span<const ChiaveSalvata> PartitaSalvata() {
  return kPartitaSalvata;
}

}  // namespace risveglio
