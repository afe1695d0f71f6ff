// Whole numbers written as text, as command lines give them.
#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

namespace glimmora {

// The number the whole of `text` spells in decimal digits (a leading minus only where the type
// is signed), when it lies in [min, max]; nothing otherwise: no spaces, no plus sign, no
// trailing characters, no value that does not fit the type.
template <std::integral Int>
std::optional<Int> parseWholeNumber(std::string_view text,
                                    Int min = std::numeric_limits<Int>::min(),
                                    Int max = std::numeric_limits<Int>::max()) {
  Int value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

}  // namespace glimmora
