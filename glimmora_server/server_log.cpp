// Log lines to standard error, with a UTC timestamp.
#include "glimmora_server/server_log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "glimmora_server/utf8_text.h"

namespace glimmora {

namespace {

void writeToStderr(std::string_view line) {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  std::fprintf(stderr, "%s.%03lldZ %.*s\n", stamp, static_cast<long long>(millis),
               static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

// Characters that could break a line, end the quote or make a line read differently from what
// it holds: C0 and C1 controls, DEL, the quote and backslash, and the bidirectional overrides.
bool isUnsafe(std::string_view character) {
  if (character.size() == 1) {
    auto c = static_cast<unsigned char>(character[0]);
    return c < 0x20 || c == 0x7f || c == '"' || c == '\\';
  }
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  if (character.size() == 2) {
    return byte(0) == 0xc2 && byte(1) < 0xa0;
  }
  // U+202A..U+202E and U+2066..U+2069.
  return character.size() == 3 && byte(0) == 0xe2 &&
         ((byte(1) == 0x80 && byte(2) >= 0xaa && byte(2) <= 0xae) ||
          (byte(1) == 0x81 && byte(2) >= 0xa6 && byte(2) <= 0xa9));
}

}  // namespace

ServerLog::ServerLog(Sink sink) : sink_(sink ? std::move(sink) : Sink(writeToStderr)) {}

void ServerLog::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  sink_(line);
}

std::string ServerLog::quote(std::string_view value, std::size_t maxBytes) {
  std::string out = "\"";
  std::size_t at = 0;
  while (at < value.size()) {
    std::size_t length = utf8CharacterLength(value, at);
    // A character that would pass the limit is left out whole: the cut never splits one.
    if (at + std::max<std::size_t>(length, 1) > maxBytes) {
      break;
    }
    std::string_view character = value.substr(at, length);
    if (length == 0 || isUnsafe(character)) {
      out += '?';
    } else {
      out += character;
    }
    at += std::max<std::size_t>(length, 1);
  }
  if (at < value.size()) {
    out += "...";
  }
  out += '"';
  return out;
}

}  // namespace glimmora
