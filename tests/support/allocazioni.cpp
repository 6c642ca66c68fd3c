#include "support/allocazioni.h"

#include <cstdlib>
#include <new>

namespace {
// Per thread, so counting costs no synchronisation and other threads' work is not counted.
thread_local long allocazioni = 0;

void* Alloca(std::size_t n) {
  ++allocazioni;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
}  // namespace

long prova::Allocazioni() {
  return allocazioni;
}

void* operator new(std::size_t n) {
  return Alloca(n);
}
void* operator new[](std::size_t n) {
  return Alloca(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
