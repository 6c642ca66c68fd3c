// The service's secrets: identifiers and tokens drawn from the operating system's random
// source, the SHA-256 of a token (all the database keeps of it), and a comparison of hashes
// that takes the same time wherever they differ.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace risveglio::service {

// `bytes` random bytes, as lower-case hex.
std::string RandomHex(std::size_t bytes);
// A random number below 2^52, which a page's JavaScript holds exactly; never 0.
std::uint64_t RandomSeed();
// SHA-256 of `text`, as lower-case hex.
std::string Sha256Hex(std::string_view text);
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace risveglio::service
