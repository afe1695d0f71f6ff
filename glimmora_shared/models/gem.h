// The six token colours; their order is the order in which everything walks through all gems.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace glimmora {

enum class Gem : std::uint8_t { white, blue, green, red, black, gold };

inline constexpr std::array<Gem, 6> kAllGems = {Gem::white, Gem::blue,  Gem::green,
                                                Gem::red,   Gem::black, Gem::gold};
// The five colours that can be bought with and taken; gold is the wildcard.
inline constexpr std::array<Gem, 5> kColourGems = {Gem::white, Gem::blue, Gem::green, Gem::red,
                                                   Gem::black};
inline constexpr std::size_t kGemCount = kAllGems.size();

constexpr std::size_t gemIndex(Gem gem) {
  return static_cast<std::size_t>(gem);
}

// The JSON name: "white", "blue" ...
std::string_view gemName(Gem gem);

// Throws std::invalid_argument naming the value and the accepted names.
Gem gemFromName(std::string_view name);

// Like gemFromName, for names inside an action: throws NoSuchElementError.
Gem gemFromActionName(std::string_view name);

// "Gem.red"
std::string toString(Gem gem);
std::ostream& operator<<(std::ostream& out, Gem gem);

}  // namespace glimmora
