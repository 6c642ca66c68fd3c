#include "core/barra_alta.h"

#include <chrono>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/numeri.h"
#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

namespace {
constexpr std::string_view kChiaveData = "DataAttuale";
}

void BarraAltaScript::Start() {
  const platform::SettingsStore& store = host().store;
  // An unreadable saved date counts as none: the game goes on from today.
  std::optional<platform::Date> salvata;
  if (store.HasKey(kChiaveData)) salvata = platform::ParseShortDate(store.GetString(kChiaveData));
  dataAttuale = salvata ? *salvata : host().date.Today();
  if (data) data->SetText(platform::FormatLabelDate(dataAttuale));
  // The money is copied on the first frame and then on the frame after each change.
  if (GameManager::instance && GameManager::instance->denaro) {
    denaro_ = GameManager::instance->denaro;
    GameManager::instance->denaro->MirrorText(*this);
  }
}

void BarraAltaScript::AvanzamentoTempo() {
  dataAttuale += std::chrono::days(1);
  if (data) data->SetText(platform::FormatLabelDate(dataAttuale));
}

std::string ProssimaDecisione(const Eventi& ev, platform::Date prossima) {
  return ev.Dizionario("ProssimaDecisione") + platform::FormatLabelDate(prossima);
}

void BarraAltaScript::Calendario() {
  const platform::Date prossima = dataAttuale + kSettimana;
  if (Eventi::instance)
    Eventi::instance->DataSettimanaProssima = platform::FormatShortDate(prossima);
  if (Eventi::instance && GameManager::instance && GameManager::instance->prossimadecisione)
    GameManager::instance->prossimadecisione->SetText(
        ProssimaDecisione(*Eventi::instance, prossima));
}

bool BarraAltaScript::Datapiuvecchia() const {
  if (Eventi::instance == nullptr) return false;
  const auto prossima = platform::ParseShortDate(Eventi::instance->DataSettimanaProssima);
  // A next-decision date that cannot be read does not lock the player out for good.
  return !prossima || dataAttuale >= *prossima;
}

void BarraAltaScript::CambioIndustria(int grado) {
  if (StatusIndustrie == nullptr) return;
  StatusIndustrie->SetPicture(grado == 1 ? IndustriaNo : grado == 2 ? IndustriaMezzo : IndustriaSi);
}

void BarraAltaScript::Update() {
  if (soldi && denaro_) soldi->SetText(denaro_->text());
  Rest();
}

void BarraAltaScript::ScriviTossicita(float toxic) {
  if (status == nullptr) return;
  tossicitaMostrata_ = toxic;
  char testo[80];
  const NumeroTesto numero(toxic);  // holds the digits: keep it alive
  const std::size_t n = numero.view().copy(testo, sizeof testo - 2);
  testo[n] = ' ';
  testo[n + 1] = '%';
  status->SetText(std::string_view(testo, n + 2));
}

void BarraAltaScript::Describe(platform::Fields& fields) {
  fields.Add("dataAttuale", dataAttuale);
}

}  // namespace risveglio
