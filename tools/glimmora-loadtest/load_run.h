// The "load" mode: for each connection count, rooms of bot clients against the game server, then
// the same client against the echo server, and the table of both with their ratios.
#pragma once

#include "run_options.h"

namespace glimmora::loadtest {

int runLoad(const RunOptions& options);

}  // namespace glimmora::loadtest
