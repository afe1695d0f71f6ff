// The "robustness" mode: games in one room played to the end while hostile connections attack
// the same server; fails when a game does not finish or the server does not survive.
#pragma once

#include "run_options.h"

namespace glimmora::loadtest {

int runRobustness(const RunOptions& options);

}  // namespace glimmora::loadtest
