// Resume tokens: random hex, compared without an early exit.
#include "glimmora_server/resume_token.h"

#include <array>

#include "glimmora_server/random_bytes.h"

namespace glimmora {

std::string newResumeToken() {
  std::array<unsigned char, 32> bytes{};
  fillRandom(bytes.data(), bytes.size());
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string token;
  token.reserve(bytes.size() * 2);
  for (unsigned char byte : bytes) {
    token += kHex[byte >> 4];
    token += kHex[byte & 0x0f];
  }
  return token;
}

bool resumeTokensMatch(std::string_view expected, std::string_view presented) {
  // An empty expectation is no token at all, and matches nothing.
  if (expected.empty() || expected.size() != presented.size()) {
    return false;
  }
  // volatile keeps the compiler from turning the loop into one that stops at the first
  // difference.
  volatile unsigned char difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    difference = difference | static_cast<unsigned char>(expected[i] ^ presented[i]);
  }
  return difference == 0;
}

}  // namespace glimmora
