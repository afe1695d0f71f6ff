// Hash combining used by the records' std::hash specialisations.
#pragma once

#include <cstddef>
#include <functional>

namespace glimmora {

inline std::size_t hashCombine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

template <typename T>
std::size_t hashOf(const T& value) {
  return std::hash<T>{}(value);
}

}  // namespace glimmora
