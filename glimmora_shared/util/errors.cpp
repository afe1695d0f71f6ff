// Text forms of the library's error kinds.
#include "glimmora_shared/util/errors.h"

#include "glimmora_shared/util/json.h"

namespace glimmora {

// Tests the dynamic type of the error against each known kind and puts that kind's prefix before
// what(). Pass the caught object by reference: a copy sliced to std::exception matches none of
// them.
std::string errorText(const std::exception& error) {
  if (dynamic_cast<const GameException*>(&error) != nullptr) {
    return std::string("Exception: ") + error.what();
  }
  if (dynamic_cast<const JsonTypeError*>(&error) != nullptr) {
    return std::string("Type error: ") + error.what();
  }
  if (dynamic_cast<const NoSuchElementError*>(&error) != nullptr) {
    return std::string("No such element: ") + error.what();
  }
  if (dynamic_cast<const std::invalid_argument*>(&error) != nullptr) {
    return std::string("Invalid argument: ") + error.what();
  }
  if (dynamic_cast<const nlohmann::json::exception*>(&error) != nullptr) {
    return std::string("JSON error: ") + error.what();
  }
  // A plain std::runtime_error or std::out_of_range ends here too.
  return std::string("Error: ") + error.what();
}

}  // namespace glimmora
