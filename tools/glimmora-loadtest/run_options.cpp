// Option reading and the open-file limit.
#include "run_options.h"

#include <sys/resource.h>

#include <optional>
#include <sstream>
#include <stdexcept>

#include "glimmora_shared/util/whole_number.h"

namespace glimmora::loadtest {

namespace {

// Keeps the command line as a map of texts and converts a value only when it is asked for, so a
// malformed number is reported by the reading call, with the option's name, and not by the
// constructor. Raising the open-file limit is independent of the options and acts on the whole
// process, so it has to come before the connections and any child process that rely on it.
std::uint64_t parseNumber(const std::string& name, const std::string& value) {
  std::optional<std::uint64_t> number = parseWholeNumber<std::uint64_t>(value);
  if (!number) {
    throw std::invalid_argument("--" + name + " needs a whole number, not '" + value + "'");
  }
  return *number;
}

}  // namespace

RunOptions::RunOptions(int argc, char** argv, int first) {
  for (int i = first; i < argc; ++i) {
    std::string name = argv[i];
    if (name.rfind("--", 0) != 0) {
      throw std::invalid_argument("unexpected argument '" + name + "'");
    }
    if (i + 1 >= argc) {
      throw std::invalid_argument(name + " needs a value");
    }
    // The next argument is taken whatever it looks like: in `--seed --games 3`, seed becomes
    // "--games" and the 3 is then rejected as unexpected. A repeated name keeps its last value.
    values_[name.substr(2)] = argv[++i];
  }
}

std::string RunOptions::text(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

std::uint64_t RunOptions::number(const std::string& name, std::uint64_t fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : parseNumber(name, it->second);
}

std::vector<std::uint64_t> RunOptions::numbers(const std::string& name,
                                               const std::string& fallback) const {
  std::vector<std::uint64_t> list;
  std::stringstream items(text(name, fallback));
  // The fallback is parsed like a given value. "100,200" gives two numbers, a trailing comma adds
  // none, and an empty text gives an empty list.
  for (std::string item; std::getline(items, item, ',');) {
    list.push_back(parseNumber(name, item));
  }
  return list;
}

void allowOpenFiles(std::uint64_t needed) {
  rlimit limit{};
  // If the limit cannot be read, the run goes on without the check.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
    return;
  }
  // The soft limit (often 1024) is what stops a thousand connections; the hard limit is as far
  // as an unprivileged process may raise it. The server child inherits the raised limit.
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  // Compared with the hard limit, the most the soft one can reach here: needing 1100 passes under
  // 4096 and throws under 1024.
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < needed) {
    throw std::invalid_argument("this run needs about " + std::to_string(needed) +
                                " open files, but the hard limit is " +
                                std::to_string(limit.rlim_max) +
                                "; raise it (ulimit -Hn, as root) or use fewer connections");
  }
}

}  // namespace glimmora::loadtest
