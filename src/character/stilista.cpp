#include "character/stilista.h"

#include "core/eventi.h"
#include "core/widget.h"
#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

namespace {

constexpr int kControlloTratti = 200;  // frames between two trait checks

// One accessory per trait: shown while its counter is above 0.
struct Accessorio {
  int Eventi::*contatore;
  platform::Object* Stilista::*oggetto;  // null: the trait changes the shirt instead
  bool Stilista::*mostrato;
};

constexpr Accessorio kAccessori[] = {
    {&Eventi::TRORA, &Stilista::oratore, &Stilista::ora},
    {&Eventi::TRVIT, &Stilista::amico, &Stilista::ami},
    {&Eventi::TRBEO, &Stilista::beone, &Stilista::beo},
    {&Eventi::TRCOM, nullptr, &Stilista::com},
    {&Eventi::TRINDAC, &Stilista::corrotto, &Stilista::cor},
    {&Eventi::TRINDAV, &Stilista::vandalo, &Stilista::van},
    {&Eventi::TRINF, &Stilista::influencer, &Stilista::inf},
    {&Eventi::TRMAR, &Stilista::marchiato, &Stilista::mar},
    {&Eventi::TRMEM, &Stilista::Meme, &Stilista::mem},
    {&Eventi::TRPOL, &Stilista::politicante, &Stilista::pol},
    {&Eventi::TRSOP, &Stilista::sopravvissuto, &Stilista::sop},
    {&Eventi::TRSPE, &Stilista::spendaccione, &Stilista::spe},
    {&Eventi::TRVEN, &Stilista::venduto, &Stilista::ven},
};

// The hair pictures by bands of five values; the first male band is a bald head.
constexpr std::string_view kAcconciature[] = {Stilista::acconciatura1, Stilista::acconciatura2,
                                              Stilista::acconciatura3, Stilista::acconciatura4,
                                              Stilista::acconciatura5};
constexpr std::string_view kCapelliUomo[] = {
    {}, Stilista::capelli, Stilista::capelli2, Stilista::capelli3, Stilista::capelli4};
constexpr int kFasce = 5, kLarghezzaFascia = 5;

// The band of a hair value, or -1 above 25, where the scene's picture stays.
int Fascia(int valore) {
  for (int fascia = 0; fascia < kFasce; ++fascia)
    if (valore <= (fascia + 1) * kLarghezzaFascia) return fascia;
  return -1;
}

}  // namespace

void Stilista::Start() {
  platform::SettingsStore& store = host().store;
  platform::RandomSource& random = host().random;
  // Each value is drawn only when the store lacks it, in this order; the draws are inclusive.
  auto valore = [&](std::string_view chiave, int massimo) {
    return store.HasKey(chiave) ? store.GetInt(chiave, 0) : random.Range(1, massimo + 1);
  };
  bool_capelli = valore("capelli", 24);
  bool_barba = valore("barba", 19);
  bool_sesso = valore("sesso", 19);
  if (Donna())
    ComponiDonna();
  else
    ComponiUomo();
  contato_ = Ticks();
  Riposa();
}

// The beard keeps what the scene gives it.
void Stilista::ComponiDonna() {
  Disegna(faccia, faccia_femmina);
  Disegna(maglia, magliaDonna);
  Mostra(testa, false);
  Mostra(testaDonna, true);
  if (const int fascia = Fascia(bool_capelli); fascia >= 0)
    Disegna(testaDonna, kAcconciature[fascia]);
}

void Stilista::ComponiUomo() {
  Disegna(faccia, faccia_maschio);
  Mostra(testa, true);
  Mostra(testaDonna, false);
  Disegna(maglia, magliaUomo);
  Mostra(barba, bool_barba > 12);
  const int fascia = Fascia(bool_capelli);
  if (fascia == 0)
    Mostra(testa, false);
  else if (fascia > 0)
    Disegna(testa, kCapelliUomo[fascia]);
}

// Roused for the frame on which the count reaches a check.
void Stilista::Update() {
  Conta();
  if (ore == kControlloTratti) {
    ControllaTratti();
    ore = 0;
  }
  ++ore;
  contato_ = Ticks() + 1;
  Riposa();
}

// Each frame adds one to the count, as if counted frame by frame.
void Stilista::Conta() {
  const long long adesso = Ticks();
  ore += int(adesso - contato_);
  contato_ = adesso;
}

// Until the frame on which the count is at a check: none if it is past one (a tool wrote it).
void Stilista::Riposa() {
  Rest();
  if (ore <= kControlloTratti) RouseAt(contato_ + kControlloTratti - ore);
}

void Stilista::FieldsWritten() {
  Conta();
  Riposa();
}

// An accessory is switched only when its trait has changed since the last check.
void Stilista::ControllaTratti() {
  const Eventi* eventi = Eventi::instance;
  if (eventi == nullptr) return;
  for (const Accessorio& accessorio : kAccessori) {
    const bool tenuto = eventi->*accessorio.contatore > 0;
    bool& mostrato = this->*accessorio.mostrato;
    if (tenuto == mostrato) continue;
    mostrato = tenuto;
    if (accessorio.oggetto)
      Mostra(this->*accessorio.oggetto, tenuto);
    else
      Disegna(maglia, tenuto ? complottista : maglia_normale);
  }
}

void Stilista::Describe(platform::Fields& fields) {
  Conta();
  fields.Add("bool_sesso", bool_sesso);
  fields.Add("bool_capelli", bool_capelli);
  fields.Add("bool_barba", bool_barba);
  fields.Add("ora", ora);
  fields.Add("ami", ami);
  fields.Add("beo", beo);
  fields.Add("com", com);
  fields.Add("cor", cor);
  fields.Add("van", van);
  fields.Add("inf", inf);
  fields.Add("mar", mar);
  fields.Add("mem", mem);
  fields.Add("pol", pol);
  fields.Add("sop", sop);
  fields.Add("spe", spe);
  fields.Add("ven", ven);
  fields.Add("ore", ore);
}

}  // namespace risveglio
