// The PostgreSQL the test scripts start (scripts/lib/postgres.sh): its address from
// GLIMMORA_TEST_POSTGRES_URL, emptied of this program's tables for each test, and its control
// script from GLIMMORA_TEST_POSTGRES_CTL, which stops and starts it. Without the address the
// tests that need it skip, so that a plain ctest works where no PostgreSQL was started.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

#include "glimmora_server/store/postgres_address.h"
#include "glimmora_server/store/postgres_connection.h"

extern char** environ;

namespace glimmora::test {

inline std::optional<PostgresAddress> testPostgres() {
  const char* url = std::getenv("GLIMMORA_TEST_POSTGRES_URL");
  if (url == nullptr || *url == '\0') {
    return std::nullopt;
  }
  auto address = parsePostgresAddress(url);
  if (auto* problem = std::get_if<std::string>(&address)) {
    throw std::runtime_error("GLIMMORA_TEST_POSTGRES_URL: " + *problem);
  }
  return std::get<PostgresAddress>(address);
}

inline constexpr const char* kNoPostgres =
    "GLIMMORA_TEST_POSTGRES_URL is not set: scripts/test.sh starts a PostgreSQL for these "
    "tests, as does scripts/with-postgres.sh for a command of yours";

// Drops what the store made, so that each test starts from an empty database.
inline void emptyDatabase(const PostgresAddress& address) {
  PostgresConnection(address).execute("DROP TABLE IF EXISTS rooms, glimmora_schema");
}

// Runs the control script with "stop" or "start"; true when it succeeded.
inline bool controlPostgres(const char* what) {
  const char* script = std::getenv("GLIMMORA_TEST_POSTGRES_CTL");
  if (script == nullptr || *script == '\0') {
    return false;
  }
  char* argv[] = {const_cast<char*>(script), const_cast<char*>(what), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, script, nullptr, nullptr, argv, environ) != 0) {
    return false;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace glimmora::test
