// The "hold" mode: many idle connections, logged in and kept open, beside rooms playing whole
// games, with the server's memory at each step.
#pragma once

#include "run_options.h"

namespace glimmora::loadtest {

int runHold(const RunOptions& options);

}  // namespace glimmora::loadtest
