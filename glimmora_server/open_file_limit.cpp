// getrlimit/setrlimit on RLIMIT_NOFILE.
#include "glimmora_server/open_file_limit.h"

#include <sys/resource.h>

#include <fstream>

namespace glimmora {

namespace {

// Descriptors the process needs besides its connections.
constexpr std::size_t kReserved = 64;

// A hard limit of "unlimited" cannot be set as the soft limit: the kernel's own ceiling holds.
rlim_t kernelCeiling() {
  std::ifstream file("/proc/sys/fs/nr_open");
  rlim_t ceiling = 0;
  if (file >> ceiling && ceiling > 0) {
    return ceiling;
  }
  return 1 << 20;
}

}  // namespace

std::size_t raiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    return 1024;
  }
  rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? kernelCeiling() : limit.rlim_max;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
    rlimit raised{wanted, limit.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
      limit.rlim_cur = wanted;
    }
  }
  return limit.rlim_cur == RLIM_INFINITY ? static_cast<std::size_t>(kernelCeiling())
                                         : static_cast<std::size_t>(limit.rlim_cur);
}

std::size_t connectionsWithin(std::size_t openFiles) {
  return openFiles > 2 * kReserved ? openFiles - kReserved : openFiles / 2;
}

}  // namespace glimmora
