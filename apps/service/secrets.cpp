/*
 * Makes random tokens and seeds from the system's random source, and hashes and compares texts
 * with OpenSSL. A failing source or hash throws, so no caller gets a partly filled value.
 */
#include "apps/service/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace risveglio::service {

namespace {

void Fill(unsigned char* out, std::size_t size) {
  // getrandom may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
  // until all are filled.
  while (size > 0) {
    ssize_t got = getrandom(out, size, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the system's random source failed");
    }
    out += got;
    size -= std::size_t(got);
  }
}

std::string Hex(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (std::size_t i = 0; i < size; ++i) {
    // The high half comes first: byte 175 becomes "af".
    out[2 * i] = kDigits[data[i] >> 4];
    out[2 * i + 1] = kDigits[data[i] & 15];
  }
  return out;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> data(bytes);
  Fill(data.data(), data.size());
  return Hex(data.data(), data.size());
}

std::uint64_t RandomSeed() {
  for (;;) {
    std::uint64_t seed = 0;
    Fill(reinterpret_cast<unsigned char*>(&seed), sizeof seed);
    // Keeps the low 52 bits, so the seed fits exactly in a JSON number's double. Zero is drawn
    // again.
    seed &= (std::uint64_t(1) << 52) - 1;
    if (seed != 0) return seed;
  }
}

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  return Hex(digest.data(), size);
}

// CRYPTO_memcmp takes the same time wherever the texts differ; only a difference in length returns
// early.
bool SameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace risveglio::service
