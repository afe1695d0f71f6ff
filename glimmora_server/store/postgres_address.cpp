// postgresql://[USER@]HOST[:PORT]/DB, with postgres:// as its other spelling.
#include "glimmora_server/store/postgres_address.h"

#include <algorithm>

#include "glimmora_shared/util/whole_number.h"

namespace glimmora {

namespace {

// PostgreSQL's longest identifier, and DNS's longest name.
constexpr std::size_t kMaxNameBytes = 63;
constexpr std::size_t kMaxHostBytes = 253;

// True for empty text as well, so callers check for emptiness themselves.
bool onlyOf(std::string_view text, std::string_view extra) {
  return std::all_of(text.begin(), text.end(), [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           extra.find(c) != std::string_view::npos;
  });
}

bool isName(std::string_view text) {
  return !text.empty() && text.size() <= kMaxNameBytes && onlyOf(text, "_.-");
}

constexpr std::string_view kForm = " (the form is postgresql://USER@HOST:PORT/DATABASE)";

std::string problem(std::string_view what) {
  return std::string(what) + std::string(kForm);
}

}  // namespace

// Brackets go round a host with a colon, which would otherwise read as the start of the port: host
// ::1 with port 5432 gives [::1]:5432. The port is written even if the address parsed had none.
std::string PostgresAddress::text() const {
  bool ipv6 = host.find(':') != std::string::npos;
  return "postgresql://" + (user.empty() ? "" : user + "@") + (ipv6 ? "[" + host + "]" : host) +
         ":" + std::to_string(port) + "/" + database;
}

// Cuts the text at its first '/', then takes the user, host and port from the left part and the
// database from the right. It returns the message for the first problem met.
std::variant<PostgresAddress, std::string> parsePostgresAddress(std::string_view text) {
  std::string_view rest = text;
  bool schemed = false;
  for (std::string_view scheme : {"postgresql://", "postgres://"}) {
    if (rest.substr(0, scheme.size()) == scheme) {
      rest.remove_prefix(scheme.size());
      schemed = true;
      break;
    }
  }
  if (!schemed) {
    return std::string("the store must start with sqlite: or postgresql://");
  }
  PostgresAddress address;
  // A second '/' stays in the database name, where `isName` refuses it.
  std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) {
    return problem("no database named");
  }
  std::string_view authority = rest.substr(0, slash);
  std::string_view database = rest.substr(slash + 1);
  // The last '@' splits, so in a@b@host the user is a@b, which `isName` then refuses.
  if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    std::string_view user = authority.substr(0, at);
    // Tested before `isName`, which would refuse the ':' too but with a message that says nothing
    // of passwords. The message does not repeat the text given.
    if (user.find(':') != std::string_view::npos) {
      return std::string(
          "a password does not go on the command line: give it in the PGPASSWORD environment "
          "variable or a password file (PGPASSFILE)");
    }
    if (!isName(user)) {
      return problem("the user must be 1 to 63 letters, digits, '_', '.' or '-'");
    }
    address.user = user;
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      return problem("an IPv6 address without its closing ']'");
    }
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after.front() != ':') {
      return problem("text after the IPv6 address");
    }
    port = after.empty() ? after : after.substr(1);
    if (host.empty() || !onlyOf(host, ":.") || host.find(':') == std::string_view::npos) {
      return problem("not an IPv6 address in the brackets");
    }
  } else if (std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    // An IPv6 address without brackets is cut at its first colon: ::1 leaves an empty host,
    // refused below.
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    if (port.empty()) {
      return problem("a ':' without a port");
    }
  }
  // The order matters: a host that is not empty means `authority` is not empty either, so
  // `front()` may be read. A bracketed host had its characters checked above.
  if (host.empty() || host.size() > kMaxHostBytes ||
      (authority.front() != '[' && !onlyOf(host, ".-"))) {
    return problem("the host must be a host name or an address");
  }
  address.host = host;
  // Without a port, `address.port` keeps the value it was constructed with. The range up to 65535
  // makes the cast to 16 bits lossless.
  if (!port.empty()) {
    std::optional<long> number = parseWholeNumber<long>(port, 1, 65535);
    if (!number) {
      return problem("the port must be a number from 1 to 65535");
    }
    address.port = static_cast<std::uint16_t>(*number);
  }
  // Comes before `isName` so that a '?' gets the advice on settings and not the general message
  // about names.
  if (database.find('?') != std::string_view::npos) {
    return std::string(
        "connection settings do not go in the address: give them in libpq's environment "
        "variables (PGSSLMODE, PGCONNECT_TIMEOUT ...)");
  }
  if (!isName(database)) {
    return problem("the database must be 1 to 63 letters, digits, '_', '.' or '-'");
  }
  address.database = database;
  return address;
}

}  // namespace glimmora
