// Log lines to standard error, with a UTC timestamp, or to the sink a test gives.
#include "glimmora_server/server_log.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "glimmora_server/batched_log_writer.h"
#include "glimmora_server/utf8_text.h"

namespace glimmora {

namespace {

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

ServerLog::ServerLog(Sink sink) {
  if (sink) {
    sink_ = std::move(sink);
    return;
  }
  // The sink holds the writer, so the writer's last lines are written when the log goes.
  sink_ = [writer = std::make_shared<BatchedLogWriter>(STDERR_FILENO)](std::string_view line) {
    writer->append(line);
  };
}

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
