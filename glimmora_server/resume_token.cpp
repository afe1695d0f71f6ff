// Resume tokens: random hex, their SHA-256, compared without an early exit.
#include "glimmora_server/resume_token.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "glimmora_server/random_bytes.h"

namespace glimmora {

namespace {

std::string hex(const unsigned char* bytes, std::size_t count) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

// Fetched once for the process: the library's first fetch loads its provider, which costs
// thousands of times one hash, and a fetch per hash would look the algorithm up each time.
const EVP_MD* sha256() {
  static const EVP_MD* const kSha256 = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
  if (kSha256 == nullptr) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return kSha256;
}

}  // namespace

void prepareResumeTokens() {
  sha256();
}

std::string newResumeToken() {
  std::array<unsigned char, 32> bytes{};
  fillRandom(bytes.data(), bytes.size());
  return hex(bytes.data(), bytes.size());
}

std::string resumeTokenHash(std::string_view token) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(token.data(), token.size(), digest.data(), &length, sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return hex(digest.data(), length);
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
