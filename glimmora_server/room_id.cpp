// Unbiased random room ids from getrandom(2).
#include "glimmora_server/room_id.h"

#include "glimmora_server/random_bytes.h"

namespace glimmora {

std::string newRoomId() {
  // Rejection sampling: bytes at or above the largest multiple of the alphabet size are drawn
  // again, so every character is equally likely.
  constexpr unsigned kAlphabet = kRoomIdAlphabet.size();
  constexpr unsigned kLimit = 256 / kAlphabet * kAlphabet;
  std::string id;
  unsigned char bytes[16];
  while (id.size() < kRoomIdLength) {
    fillRandom(bytes, sizeof bytes);
    for (unsigned char byte : bytes) {
      if (byte < kLimit && id.size() < kRoomIdLength) {
        id += kRoomIdAlphabet[byte % kAlphabet];
      }
    }
  }
  return id;
}

std::optional<std::string> normalizeRoomId(std::string_view typed) {
  std::string id;
  for (char c : typed) {
    if (c == ' ' || c == '-' || c == '\t') {
      continue;
    }
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
    if (kRoomIdAlphabet.find(c) == std::string_view::npos || id.size() == kRoomIdLength) {
      return std::nullopt;
    }
    id += c;
  }
  if (id.size() != kRoomIdLength) {
    return std::nullopt;
  }
  return id;
}

}  // namespace glimmora
