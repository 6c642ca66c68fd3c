// Reading and writing the journal's saved text: lines of words separated by single spaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/numeri.h"
#include "numbers/float_chars.h"

namespace risveglio {

template <class T>
void AggiungiNumero(std::string& uscita, T valore) {
  uscita += NumeroTesto(valore).view();
}

// The lines of a text, one after another; the last line may lack its newline.
class Righe {
 public:
  explicit Righe(std::string_view testo) : resto_(testo) {}
  bool Altre() const { return !resto_.empty(); }
  std::string_view Prossima() {
    const std::size_t fine = resto_.find('\n');
    const std::string_view riga = resto_.substr(0, fine);
    resto_ = fine == std::string_view::npos ? std::string_view{} : resto_.substr(fine + 1);
    return riga;
  }

 private:
  std::string_view resto_;
};

// The words of one line.
class Parole {
 public:
  explicit Parole(std::string_view riga) : resto_(riga) {}
  bool Finita() const { return resto_.empty(); }
  std::string_view Guarda() const { return resto_.substr(0, resto_.find(' ')); }
  std::string_view Parola() {
    const std::size_t fine = resto_.find(' ');
    const std::string_view parola = resto_.substr(0, fine);
    resto_ = fine == std::string_view::npos ? std::string_view{} : resto_.substr(fine + 1);
    return parola;
  }
  bool Intero(long long& valore) { return IntoNumero(Parola(), valore); }

  // The whole word as a number, nothing else in it.
  template <class T>
  static bool IntoNumero(std::string_view parola, T& valore) {
    const std::optional<T> letto = numbers::ParseNumber<T>(parola);
    if (letto) valore = *letto;
    return letto.has_value();
  }

 private:
  std::string_view resto_;
};

}  // namespace risveglio
