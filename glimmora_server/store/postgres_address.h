// Where a PostgreSQL store is: the operator's `postgresql://USER@HOST:PORT/DB`, read strictly.
// The parts go to libpq one by one as separate values, never as a connection string, so no part
// can carry another connection setting. A password is refused here: it comes from the
// PGPASSWORD environment variable or a password file, never from the command line, which other
// users of the machine can read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace glimmora {

struct PostgresAddress {
  // Empty: libpq's default, the name of the user running the server.
  std::string user;
  // A host name, an IPv4 address or an IPv6 address (without its brackets).
  std::string host;
  std::uint16_t port = 5432;
  std::string database;

  // The address in its canonical form, for the log: it holds no secret.
  std::string text() const;

  bool operator==(const PostgresAddress&) const = default;
};

// The address, or why the text is not one (a sentence for the usage error).
std::variant<PostgresAddress, std::string> parsePostgresAddress(std::string_view text);

}  // namespace glimmora
