#include "core/partita_salvata.h"

#include <functional>
#include <string>
#include <type_traits>

#include "core/barra_alta.h"
#include "core/dettaglio_grafico.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/musica.h"
#include "core/ritratto.h"
#include "core/statistiche.h"
#include "core/testimone.h"
#include "platform/host.h"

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
// wrong type leaves it as it was. A key is used only when the store holds it, and a number only
// within the limits of its row.
template <class T>
bool Leggi(const SettingsStore& store, std::string_view chiave, T& campo) {
  if (!store.HasKey(chiave)) return false;
  T letto = campo;
  if constexpr (std::is_same_v<T, int>) letto = store.GetInt(chiave, campo);
  if constexpr (std::is_same_v<T, float>) letto = store.GetFloat(chiave, campo);
  if constexpr (std::is_same_v<T, std::string>) letto = store.GetString(chiave, campo);
  if constexpr (!std::is_same_v<T, std::string>)
    if (!NeiLimiti(chiave, double(letto))) return false;
  campo = std::move(letto);
  return true;
}

template <class T>
struct Membro;
template <class C, class T>
struct Membro<T C::*> {
  using Classe = C;
};

// Writes a field of a scene component, or what a component above core answers through core's
// interface; a component the scene lacks writes nothing.
template <auto campo>
void Scrivi(SettingsStore& store, std::string_view chiave) {
  using Classe = typename Membro<decltype(campo)>::Classe;
  if (const Classe* componente = Classe::instance)
    Metti(store, chiave, std::invoke(campo, *componente));
}

// A field of Eventi, read back as it is.
template <auto campo>
void Rileggi(const Lettura& l, std::string_view chiave) {
  Leggi(l.store, chiave, l.eventi.*campo);
}

// A statistic: what its row gives a missing key, and its slider (money: its label). A
// statistic without a value for a missing key keeps its start value and leaves its slider alone.
template <Stat stat>
void SalvaStatistica(SettingsStore& store, std::string_view chiave) {
  if (const Eventi* eventi = Eventi::instance)
    Metti(store, chiave, eventi->*StatisticaDi(stat).campo);
}
template <Stat stat>
void LeggiStatistica(const Lettura& l, std::string_view chiave) {
  const Statistica& statistica = StatisticaDi(stat);
  float valore = statistica.assente.value_or(l.eventi.*statistica.campo);
  if (Leggi(l.store, chiave, valore) || statistica.assente)
    ScriviStatistica(l.eventi, stat, valore);
}
// A bounded statistic may stand outside its range until the next bounds check, and the save
// comes just before that check, so a save can hold it there: it loads within ten ranges either
// side, and the bounds bring it back. Money has no bound; a thousand green millions is beyond
// any game.
template <Stat stat>
constexpr ChiaveSalvata ChiaveDi() {
  const Statistica& statistica = StatisticaDi(stat);
  const Limiti limiti = statistica.massimo
                            ? Limiti{-10.0 * *statistica.massimo, 11.0 * *statistica.massimo}
                            : Limiti{-1e9, 1e9};
  return {statistica.chiave, SalvaStatistica<stat>, LeggiStatistica<stat>, limiti};
}

// A trait counter grows by one a gain and scales amounts by up to 100 a level: a million gains
// is beyond any game and far from overflowing those amounts.
constexpr Limiti kLivelli = {0, 1e6};
// An int mirror of a flag.
constexpr Limiti kBandiera = {0, 1};
// One game day a day of the calendar, whose years have four digits; one term a year.
constexpr Limiti kGiorni = {0, 10000 * 366}, kMandati = {0, 10000};

// A flag saved as its int mirror: a value above 0 sets the flag, and shows its badge if it has
// one.
constexpr std::string_view kSenzaDistintivo, kMovimento = "MOVIMENTO", kGoverno = "GOVERNO";
template <int Eventi::*specchio, bool Eventi::*bandiera,
          const std::string_view& distintivo = kSenzaDistintivo>
void LeggiBandiera(const Lettura& l, std::string_view chiave) {
  int& valore = l.eventi.*specchio;
  if (!Leggi(l.store, chiave, valore) || valore <= 0) return;
  l.eventi.*bandiera = true;
  if (!distintivo.empty() && l.pannello) l.pannello->EventoRappresentato(distintivo);
}

// The next decision date; an unreadable or missing one counts as the calendar's date, so a new
// game may take its first decision at once.
void LeggiDecisione(const Lettura& l, std::string_view chiave) {
  std::optional<platform::Date> decisione;
  if (l.store.HasKey(chiave)) decisione = platform::ParseShortDate(l.store.GetString(chiave));
  // One further off than a decision ever sets it would lock the decisions for good.
  if (!decisione || *decisione > l.oggi + BarraAltaScript::kSettimana) decisione = l.oggi;
  l.eventi.DataSettimanaProssima = platform::FormatShortDate(*decisione);
}

// A new game takes the competence road to the politician trait. On the party road the trait
// needs the party, the party's invitation needs the political ambition and the ambition needs
// the trait, so no new game could ever begin a political career.
void LeggiCarriera(const Lettura& l, std::string_view chiave) {
  l.eventi.carriera_politica = 0;
  Leggi(l.store, chiave, l.eventi.carriera_politica);
}

// The journal's texts, when the scene keeps a journal.
template <void (Testimone::*salva)(platform::SettingsStore&, std::string_view)>
void ScriviDiario(platform::SettingsStore& store, std::string_view chiave) {
  if (Testimone* testimone = Testimone::instance) (testimone->*salva)(store, chiave);
}

// The host's: the random source's state and the record of the game, read back by the host
// before the game scene is built.
void ScriviCasuale(platform::SettingsStore& store, std::string_view chiave) {
  if (const Eventi* eventi = Eventi::instance)
    store.SetString(chiave, eventi->host().random.State());
}
void ScriviRegistro(platform::SettingsStore& store, std::string_view chiave) {
  if (const Eventi* eventi = Eventi::instance)
    store.SetString(chiave, eventi->host().recorder.Record());
}

// The language of every text: a code the text tables lack would leave every text of the game
// empty, so it counts as absent.
void LeggiLingua(const Lettura& l, std::string_view chiave) {
  std::string lingua;
  if (Leggi(l.store, chiave, lingua) && (lingua == "ITA" || lingua == "ENG"))
    l.eventi.lingua = lingua;
}

// Trait counters are read here; the held traits fill their slots once every key is read
// (Eventi's start). A number's row ends with its limits where it has any.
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
  {kChiaveData,        Scrivi<&BarraAltaScript::dataAttuale>,   nullptr},  // BarraAltaScript's start
  {"DataDecisione",    Scrivi<&Eventi::DataSettimanaProssima>,  LeggiDecisione},
  {"TRORA",            Scrivi<&Eventi::TRORA>,                  Rileggi<&Eventi::TRORA>, kLivelli},
  {"TRFOT",            nullptr,                                 Rileggi<&Eventi::TRFOT>, kLivelli},  // written by nobody
  {"TRPRO",            Scrivi<&Eventi::TRPRO>,                  Rileggi<&Eventi::TRPRO>, kLivelli},
  {"TRANI",            Scrivi<&Eventi::TRANI>,                  Rileggi<&Eventi::TRANI>, kLivelli},
  {"TRINF",            Scrivi<&Eventi::TRINF>,                  Rileggi<&Eventi::TRINF>, kLivelli},
  {"TRSOP",            Scrivi<&Eventi::TRSOP>,                  Rileggi<&Eventi::TRSOP>, kLivelli},
  {"TRAMI",            Scrivi<&Eventi::TRVIT>,                  nullptr},  // read by nobody
  {"TRCOM",            Scrivi<&Eventi::TRCOM>,                  Rileggi<&Eventi::TRCOM>, kLivelli},
  {"TRVEN",            Scrivi<&Eventi::TRVEN>,                  Rileggi<&Eventi::TRVEN>, kLivelli},
  {"TRMEM",            Scrivi<&Eventi::TRMEM>,                  Rileggi<&Eventi::TRMEM>, kLivelli},
  {"TRSPE",            Scrivi<&Eventi::TRSPE>,                  Rileggi<&Eventi::TRSPE>, kLivelli},
  {"TRBAN",            Scrivi<&Eventi::TRBAN>,                  Rileggi<&Eventi::TRBAN>, kLivelli},
  {"TRBEO",            Scrivi<&Eventi::TRBEO>,                  Rileggi<&Eventi::TRBEO>, kLivelli},
  {"TRINDAC",          Scrivi<&Eventi::TRINDAC>,                Rileggi<&Eventi::TRINDAC>, kLivelli},
  {"TRINDAV",          Scrivi<&Eventi::TRINDAV>,                Rileggi<&Eventi::TRINDAV>, kLivelli},
  {"TRVIT",            Scrivi<&Eventi::TRVIT>,                  Rileggi<&Eventi::TRVIT>, kLivelli},
  {"TRMAR",            Scrivi<&Eventi::TRMAR>,                  Rileggi<&Eventi::TRMAR>, kLivelli},
  {"TREST",            Scrivi<&Eventi::TREST>,                  Rileggi<&Eventi::TREST>, kLivelli},
  {"TRPOL",            Scrivi<&Eventi::TRPOL>,                  Rileggi<&Eventi::TRPOL>, kLivelli},
  {"AMINF",            Scrivi<&Eventi::aminf>,                  LeggiBandiera<&Eventi::aminf, &Eventi::AMINF>, kBandiera},
  {"AMPOL",            Scrivi<&Eventi::ampol>,                  LeggiBandiera<&Eventi::ampol, &Eventi::AMPOL>, kBandiera},
  {"MOV",              Scrivi<&Eventi::mov>,                    LeggiBandiera<&Eventi::mov, &Eventi::MOV, kMovimento>, kBandiera},
  ChiaveDi<Stat::industrieEnergia>(),
  {kChiaveSesso,       Scrivi<&Ritratto::Sesso>,                nullptr},  // Stilista's start
  {"capelli",          Scrivi<&Ritratto::Capelli>,              nullptr},  // Stilista's start
  {"barba",            Scrivi<&Ritratto::Barba>,                nullptr},  // Stilista's start
  {"toxic",            Scrivi<&Eventi::Toxic>,                  Rileggi<&Eventi::Toxic>, {0, Eventi::kToxicMassima}},
  {"CARPOL",           Scrivi<&Eventi::carriera_politica>,      LeggiCarriera, {0, 1}},
  {"PRO",              Scrivi<&Eventi::ProInt>,                 LeggiBandiera<&Eventi::ProInt, &Eventi::PRO>, kBandiera},
  {"CONTRO",           Scrivi<&Eventi::ControInt>,              LeggiBandiera<&Eventi::ControInt, &Eventi::CONTRO>, kBandiera},
  {"PROCESSO",         Scrivi<&Eventi::ProcessoInt>,            LeggiBandiera<&Eventi::ProcessoInt, &Eventi::PROCESSO>, kBandiera},
  {"GOVERNO",          Scrivi<&Eventi::GovernoInt>,             LeggiBandiera<&Eventi::GovernoInt, &Eventi::GOVERNO, kGoverno>, kBandiera},
  {"CORTEO",           Scrivi<&Eventi::CorteoInt>,              LeggiBandiera<&Eventi::CorteoInt, &Eventi::CORTEO>, kBandiera},
  {"mandato",          Scrivi<&Eventi::mandato>,                Rileggi<&Eventi::mandato>, kMandati},
  {"DettaglioGrafico", Scrivi<&DettaglioGrafico::Dettaglio>,     nullptr, {0, 2}},  // Cittadine's start
  {"GIORNO",           Scrivi<&Eventi::GiornoDiGioco>,          Rileggi<&Eventi::GiornoDiGioco>, kGiorni},
  {"AUDIOSINO",        Scrivi<&Musica::Accesa>,                 nullptr},  // AudioManager's start
  {"Diario",           ScriviDiario<&Testimone::SalvaVoci>,     nullptr},  // the journal's start
  {"DiarioStoria",     ScriviDiario<&Testimone::SalvaStoria>,   nullptr},  // the journal's start
  {kChiaveDifficolta,  nullptr,                                 Rileggi<&Eventi::Difficult>, {1, 2}},  // the title menu's
  {kChiaveLingua,      nullptr,                                 LeggiLingua},                  // the title menu's
  {kChiaveCasuale,     ScriviCasuale,                           nullptr},  // the host's
  {kChiaveRegistro,    ScriviRegistro,                          nullptr},  // the host's
};
// clang-format on

}  // namespace

std::span<const ChiaveSalvata> PartitaSalvata() {
  return kPartitaSalvata;
}

bool NeiLimiti(std::string_view chiave, double valore) {
  Limiti limiti;
  for (const ChiaveSalvata& riga : kPartitaSalvata)
    if (riga.chiave == chiave) limiti = riga.limiti;
  return valore >= limiti.minimo && valore <= limiti.massimo;  // false for NaN and infinities
}

}  // namespace risveglio
