/*
 * Keeps a bounded series of daily samples twice: as numbers in an array and as text ready to save.
 * Each new sample adds a line and rewrites the closing one, and a full array is thinned by keeping
 * older days only on a growing step. The sample lines lie between inizio_ and fine_, with the
 * heading before and the closing line after, so both marks must follow any change of length.
 * Reading a saved text goes through the same Metti as adding a day.
 */
#include "journal/storia.h"

#include <charconv>
#include <cmath>

#include "journal/testo_riga.h"

namespace risveglio {

namespace {

constexpr std::string_view kIntestazione = "risveglio-storia 1";
// A line has eight numbers. A value below the limit takes at most 15 digits, a sign and a
// separator, 17 characters in all, so 24 each is enough.
constexpr std::size_t kRigaMassima = 8 * 24;

constexpr double kMassimo = 1e15;  // hundredths; any statistic stays far below

std::int64_t InCentesimi(float valore) {
  const double centesimi = std::round(double(valore) * 100);
  // Written as a negation so that NaN, which fails any comparison, also becomes 0, like infinite
  // and oversized values.
  if (!(std::fabs(centesimi) < kMassimo)) return 0;
  return std::int64_t(centesimi);
}

}  // namespace

Storia::Storia() {
  testo_.reserve(kCapienza * kRigaMassima);
  Svuota();
}

// The first line, with the step.
void Storia::Intesta() {
  std::string intestazione(kIntestazione);
  intestazione += ' ';
  AggiungiNumero(intestazione, passo_);
  intestazione += '\n';
  testo_.replace(0, inizio_, intestazione);
  // Needs the old inizio_, so it comes before the next line. Going from step 8 to 16 lengthens the
  // heading by one character and moves fine_ by one.
  fine_ = fine_ + intestazione.size() - inizio_;
  inizio_ = intestazione.size();
}

// The last line, with the count.
void Storia::Chiudi() {
  testo_.resize(fine_);
  testo_ += "end ";
  AggiungiNumero(testo_, static_cast<long long>(numero_));
  testo_ += '\n';
}

void Storia::Aggiungi(int giorno, const Eventi& ev) {
  // Days must rise strictly. The journal samples the current day again when it starts, and that
  // repeat is dropped here.
  if (numero_ > 0 && giorno <= campioni_[numero_ - 1].giorno) return;
  Campione campione{giorno, {}};
  for (std::size_t i = 0; i < kCampiStoria.size(); ++i)
    campione.centesimi[i] = InCentesimi(ev.*kCampiStoria[i]);
  // Days that have left the last ones go to the step; the step doubles until that frees a
  // quarter of the room, so that thinning stays rare.
  if (numero_ == kCapienza) {
    while (Tenuti(passo_) > kCapienza * 3 / 4 && passo_ < (1 << 24)) passo_ *= 2;
    Dirada();
  }
  // If thinning freed no room, the new day is left out.
  if (numero_ < kCapienza) Metti(campione);
}

// The caller must have checked that there is room in the array.
void Storia::Metti(const Campione& campione) {
  char riga[kRigaMassima];
  char* fine = riga + sizeof riga;
  char* at = std::to_chars(riga, fine, campione.giorno).ptr;
  for (std::int64_t centesimi : campione.centesimi) {
    *at++ = ' ';
    at = std::to_chars(at, fine, centesimi).ptr;
  }
  *at++ = '\n';
  campioni_[numero_] = campione;
  lunghezze_[numero_] = std::uint16_t(at - riga);
  ++numero_;
  // Cuts off the closing line, so the new sample goes straight after the previous one.
  testo_.resize(fine_);
  testo_.append(riga, at);
  fine_ = testo_.size();
  Chiudi();
}

bool Storia::Tenuto(std::size_t i, int passo) const {
  const int giorno = campioni_[i].giorno;
  // With step 4, an old day 8 stays and day 10 goes. Every multiple of a doubled step is also a
  // multiple of the one before, so repeated thinning keeps the spacing even.
  return i == 0 || giorno >= campioni_[numero_ - 1].giorno - kRecenti || giorno % passo == 0;
}

std::size_t Storia::Tenuti(int passo) const {
  std::size_t tenuti = 0;
  for (std::size_t i = 0; i < numero_; ++i) tenuti += Tenuto(i, passo);
  return tenuti;
}

// Keeps the first sample, the last days, and the older days on the step; the kept lines move
// down in the text in the same pass.
void Storia::Dirada() {
  std::size_t tenuti = 0, da = inizio_, a = inizio_;
  for (std::size_t i = 0; i < numero_; ++i) {
    const Campione& c = campioni_[i];
    const std::size_t lunghezza = lunghezze_[i];
    if (Tenuto(i, passo_)) {
      // Source and target have the same length, so the offsets of the lines still to be read do
      // not move.
      if (a != da) testo_.replace(a, lunghezza, testo_, da, lunghezza);
      campioni_[tenuti] = c;
      lunghezze_[tenuti] = std::uint16_t(lunghezza);
      ++tenuti;
      a += lunghezza;
    }
    da += lunghezza;
  }
  // Set only after the loop, because Tenuto measures recent days from the sample at numero_ - 1.
  numero_ = tenuti;
  fine_ = a;
  Chiudi();
  Intesta();
}

void Storia::Svuota() {
  numero_ = 0;
  passo_ = 1;
  testo_.clear();
  inizio_ = fine_ = 0;
  Intesta();
  Chiudi();
}

bool Storia::Leggi(std::string_view testo) {
  Svuota();
  Righe righe(testo);
  Parole intestazione(righe.Prossima());
  long long passo = 0;
  const bool valida = intestazione.Parola() == "risveglio-storia" && intestazione.Parola() == "1" &&
                      intestazione.Intero(passo) && intestazione.Finita() && passo >= 1 &&
                      passo <= (1 << 24);
  if (!valida) return false;
  passo_ = int(passo);
  Intesta();
  while (righe.Altre()) {
    Parole parole(righe.Prossima());
    if (parole.Guarda() == "end") {
      parole.Parola();
      long long numero = -1;
      // The count must match and nothing may follow, so a text cut short or added to is refused.
      if (!parole.Intero(numero) || !parole.Finita() || righe.Altre() ||
          numero != static_cast<long long>(numero_))
        break;
      return true;
    }
    Campione campione;
    long long giorno = 0;
    bool buona = numero_ < kCapienza && parole.Intero(giorno) && giorno >= 0 &&
                 giorno <= 1'000'000'000 &&
                 (numero_ == 0 || giorno > campioni_[numero_ - 1].giorno);
    campione.giorno = int(giorno);
    for (std::int64_t& centesimi : campione.centesimi) {
      long long letto = 0;
      buona = buona && parole.Intero(letto) && double(std::llabs(letto)) < kMassimo;
      centesimi = letto;
    }
    if (!buona || !parole.Finita()) break;
    // Reached only when the whole line is good, so a bad one never enters the series.
    Metti(campione);
  }
  // Any failure, including a missing closing line, discards the samples already read.
  Svuota();
  return false;
}

}  // namespace risveglio
