// How every state holder replaces its value: listeners hear of real changes only, with both values.
#pragma once

#include <utility>

namespace glimmora {

template <typename T, typename Notify>
void replaceState(T& state, T next, Notify notify) {
  if (next == state) {
    return;
  }
  const T previous = std::exchange(state, std::move(next));
  notify(previous, state);
}

}  // namespace glimmora
