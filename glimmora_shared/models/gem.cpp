// Gem names and their strict decoding.
#include "glimmora_shared/models/gem.h"

#include <stdexcept>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

// Maps gems to names and back through one table indexed by gemIndex, so its order must match the
// enum. Both decoders share findGem and differ in the exception they throw for an unknown name.
constexpr std::array<std::string_view, kGemCount> kNames = {"white", "blue",  "green",
                                                            "red",   "black", "gold"};

// Matches the whole name, letter case included. The result points into the static kAllGems, so it
// stays valid after the call; nullptr means no gem has that name.
const Gem* findGem(std::string_view name) {
  for (Gem gem : kAllGems) {
    if (kNames[gemIndex(gem)] == name) {
      return &kAllGems[gemIndex(gem)];
    }
  }
  return nullptr;
}

// Built from kNames, so the error text follows the table by itself.
std::string acceptedNames() {
  std::string names;
  for (auto name : kNames) {
    if (!names.empty()) {
      names += ", ";
    }
    names += name;
  }
  return names;
}

}  // namespace

std::string_view gemName(Gem gem) {
  return kNames[gemIndex(gem)];
}

Gem gemFromName(std::string_view name) {
  if (const Gem* gem = findGem(name)) {
    return *gem;
  }
  throw std::invalid_argument("\"" + std::string(name) +
                              "\" is not a gem name; accepted: " + acceptedNames());
}

Gem gemFromActionName(std::string_view name) {
  if (const Gem* gem = findGem(name)) {
    return *gem;
  }
  throw NoSuchElementError("no gem named \"" + std::string(name) + "\"");
}

std::string toString(Gem gem) {
  return "Gem." + std::string(gemName(gem));
}

std::ostream& operator<<(std::ostream& out, Gem gem) {
  return out << toString(gem);
}

}  // namespace glimmora
