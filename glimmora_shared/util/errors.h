// The error kinds of the rules library and the one formatter every screen and log line uses.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace glimmora {

// A rules, engine, repository or bot failure carrying its short English message.
class GameException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A name looked up in a fixed set (a gem name inside an action) that is not there.
class NoSuchElementError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Text form of any error: "Exception: {message}" for a GameException, a kind prefix otherwise.
std::string errorText(const std::exception& error);

}  // namespace glimmora
