// The failure of a store engine: what() says what was being done and the engine's own reason.
#pragma once

#include <stdexcept>

namespace glimmora {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace glimmora
