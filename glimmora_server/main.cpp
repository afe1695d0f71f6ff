// glimmora-server: runs the game server until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "glimmora_server/game_server.h"
#include "glimmora_server/server_options.h"
#include "glimmora_server/store/store_error.h"

int main(int argc, char** argv) {
  using namespace glimmora;
  CommandLine commandLine = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!commandLine.options) {
    std::fputs(commandLine.message.c_str(), commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }

  // Blocked before the worker threads exist, so that only sigwait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A peer that vanishes mid-write must not kill the process.
  std::signal(SIGPIPE, SIG_IGN);

  try {
    GameServer server(*commandLine.options);
    server.start();
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
  } catch (const StoreError& error) {
    // The store cannot be reached or used: a problem of the setup, as a wrong option is.
    std::fprintf(stderr, "glimmora-server: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimmora-server: %s\n", error.what());
    return 1;
  }
  return 0;
}
