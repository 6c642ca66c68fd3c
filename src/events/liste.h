// The two lists of the resolution tables. Lista holds what a table writes, of any length, while
// the table is compiled (it also works at run time, for a test); Elenco holds a few entries of a
// compiled row in place, so that the row is plain constant data.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace risveglio {

template <class T>
class Lista {
 public:
  constexpr Lista() = default;
  constexpr Lista(std::initializer_list<T> voci) : Lista(voci.begin(), voci.size()) {}
  constexpr Lista(const Lista& altra) : Lista(altra.voci_, altra.quante_) {}
  constexpr Lista& operator=(Lista altra) {
    std::swap(voci_, altra.voci_);
    std::swap(quante_, altra.quante_);
    return *this;
  }
  constexpr ~Lista() { delete[] voci_; }

  constexpr const T* begin() const { return voci_; }
  constexpr const T* end() const { return voci_ + quante_; }
  constexpr std::size_t size() const { return quante_; }

 private:
  constexpr Lista(const T* voci, std::size_t quante)
      : voci_(quante ? new T[quante] : nullptr), quante_(quante) {
    for (std::size_t i = 0; i < quante; ++i) voci_[i] = voci[i];
  }

  T* voci_ = nullptr;
  std::size_t quante_ = 0;
};

template <class T, std::size_t N>
struct Elenco {
  std::array<T, N> voci = {};
  std::size_t quante = 0;

  constexpr void push_back(const T& voce) { voci[quante++] = voce; }
  constexpr const T* begin() const { return voci.data(); }
  constexpr const T* end() const { return voci.data() + quante; }
  constexpr std::size_t size() const { return quante; }
  constexpr bool empty() const { return quante == 0; }
  constexpr const T& operator[](std::size_t i) const { return voci[i]; }
  constexpr const T& back() const { return voci[quante - 1]; }
};

}  // namespace risveglio
