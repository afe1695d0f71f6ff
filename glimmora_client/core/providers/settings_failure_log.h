// Storage failures of the settings holders are never shown to the player; they go to the console.
#pragma once

#include <exception>

namespace glimmora {

// Prints "Settings Error: {error}" as one line.
void logSettingsFailure(const std::exception& error);

}  // namespace glimmora
