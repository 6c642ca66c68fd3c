// The world over the days: one sample of seven series every game day, in a fixed amount of
// memory however long the game. When it is full, older days are thinned: the last days stay
// day by day, the older ones are kept one every `passo` days, a step that doubles whenever
// they no longer fit, so a chart of the whole game keeps its shape.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "journal/campi_diario.h"

namespace risveglio {

class Storia {
 public:
  static constexpr std::size_t kCapienza = 512;  // samples kept at most
  static constexpr int kRecenti = 128;           // the last days, always kept day by day

  struct Campione {
    int giorno = 0;
    std::array<std::int64_t, kSerieStoria.size()> centesimi{};  // each series, in hundredths
    double Valore(std::size_t serie) const { return double(centesimi[serie]) / 100; }
  };

  Storia();

  // The sample of a day after the last one; a day that is not later changes nothing.
  // Allocates nothing.
  void Aggiungi(int giorno, const Eventi& ev);
  std::span<const Campione> campioni() const { return {campioni_.data(), numero_}; }
  int passo() const { return passo_; }
  void Svuota();

  // The saved form, versioned, kept whole as the days come so that a save is one copy; Leggi
  // leaves the history empty and answers false when the text is not a whole history of this
  // version.
  std::string_view Testo() const { return testo_; }
  bool Leggi(std::string_view testo);

 private:
  void Metti(const Campione& campione);
  bool Tenuto(std::size_t i, int passo) const;
  std::size_t Tenuti(int passo) const;
  void Dirada();
  void Intesta();
  void Chiudi();

  std::array<Campione, kCapienza> campioni_;
  std::array<std::uint16_t, kCapienza> lunghezze_{};  // of each sample's line in testo_
  std::size_t numero_ = 0;
  int passo_ = 1;
  // The saved form: the first line, the samples' lines from inizio_ to fine_, the last line.
  std::string testo_;
  std::size_t inizio_ = 0, fine_ = 0;
};

}  // namespace risveglio
