// The process's open-file limit, which bounds how many connections the server can hold.
#pragma once

#include <cstddef>

namespace glimmora {

// Raises the soft limit on open files to the hard limit, and returns the soft limit in force
// afterwards.
std::size_t raiseOpenFileLimit();

// Connections the server can hold within `openFiles` descriptors: what the log, the
// listener, the event loop and the rest of the process need is kept aside.
std::size_t connectionsWithin(std::size_t openFiles);

}  // namespace glimmora
