// Stilista: the character's portrait. Sex, hair and beard are drawn once and then kept in the
// settings store, so the same face returns at every start; each trait held shows an accessory.
#pragma once

#include <string_view>

#include "core/ritratto.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class Stilista : public platform::Component,
                 public platform::Registered<Stilista>,
                 public Ritratto {
 public:
  // The component's own registration; the texts reach it as their Ritratto.
  using Registered<Stilista>::instance;

  // Above 10 is a woman; a beard above 12 shows on a man; hair 1 to 25 picks the haircut.
  int bool_sesso = 0, bool_capelli = 1, bool_barba = 0;

  // The portrait's pictures, wired by the scene.
  platform::Image *faccia = nullptr, *maglia = nullptr, *testa = nullptr, *testaDonna = nullptr,
                  *barba = nullptr;

  // The trait accessories.
  platform::Object *oratore = nullptr, *amico = nullptr, *beone = nullptr, *corrotto = nullptr,
                   *vandalo = nullptr, *influencer = nullptr, *marchiato = nullptr, *Meme = nullptr,
                   *politicante = nullptr, *sopravvissuto = nullptr, *spendaccione = nullptr,
                   *venduto = nullptr;

  // Whether each accessory (for com, the conspiracist shirt) is shown now.
  bool ora = false, ami = false, beo = false, com = false, cor = false, van = false, inf = false,
       mar = false, mem = false, pol = false, sop = false, spe = false, ven = false;
  // Frames since the last trait check. The component rests between checks, so this is brought
  // up to the frame when tools read it.
  int ore = 0;

  // Pictures of the scene, by name.
  static constexpr std::string_view faccia_maschio = "faccia_maschio",
                                    faccia_femmina = "faccia_femmina";
  static constexpr std::string_view magliaUomo = "magliaUomo", magliaDonna = "magliaDonna",
                                    maglia_normale = "maglia_normale",
                                    complottista = "complottista";
  static constexpr std::string_view capelli = "capelli", capelli2 = "capelli2",
                                    capelli3 = "capelli3", capelli4 = "capelli4";
  static constexpr std::string_view acconciatura1 = "acconciatura1",
                                    acconciatura2 = "acconciatura2",
                                    acconciatura3 = "acconciatura3",
                                    acconciatura4 = "acconciatura4",
                                    acconciatura5 = "acconciatura5";

  bool Donna() const override { return bool_sesso > 10; }
  int Sesso() const override { return bool_sesso; }
  int Capelli() const override { return bool_capelli; }
  int Barba() const override { return bool_barba; }

  void Awake() override {
    Registered<Stilista>::Register();
    Registered<Ritratto>::Register();
  }
  void Start() override;
  void Update() override;  // on the frame of a check only
  void Describe(platform::Fields& fields) override;
  void FieldsWritten() override;

 private:
  void Conta();
  void Riposa();

  void ComponiDonna();
  void ComponiUomo();
  void ControllaTratti();

  long long contato_ = 0;  // the ticks that `ore` counts up to
};

}  // namespace risveglio
