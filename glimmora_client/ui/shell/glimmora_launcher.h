// The client's start-up: everything main does.
#pragma once

namespace glimmora {

// Runs the client until its window closes; returns the exit code.
int runGlimmora(int argc, char** argv);

}  // namespace glimmora
