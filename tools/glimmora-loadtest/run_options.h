// The command line of a run: "--name value" pairs, read with clear messages for mistakes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace glimmora::loadtest {

class RunOptions {
 public:
  // Reads argv[first..]; throws std::invalid_argument naming what is wrong.
  RunOptions(int argc, char** argv, int first);

  std::string text(const std::string& name, const std::string& fallback) const;
  // A whole non-negative number; throws when the value is anything else.
  std::uint64_t number(const std::string& name, std::uint64_t fallback) const;
  // A comma-separated list of numbers.
  std::vector<std::uint64_t> numbers(const std::string& name, const std::string& fallback) const;

 private:
  std::map<std::string, std::string> values_;
};

// Raises the open-file limit to its hard limit; throws when that is still below `needed`.
void allowOpenFiles(std::uint64_t needed);

}  // namespace glimmora::loadtest
