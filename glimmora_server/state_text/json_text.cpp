// Plain printable ASCII is copied as it is; anything else (escapes, multi-byte characters, bytes
// that are not UTF-8) goes through the JSON library's own writer, which is rare in a game's text
// and keeps every such case exactly as a dump writes it.
#include "glimmora_server/state_text/json_text.h"

#include <charconv>

#include "glimmora_shared/util/json.h"

namespace glimmora::json_text {

namespace {

bool copiesAsItIs(std::string_view text) {
  for (char c : text) {
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
      return false;
    }
  }
  return true;
}

}  // namespace

void appendString(std::string& out, std::string_view text) {
  if (copiesAsItIs(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void appendInt(std::string& out, std::int64_t value) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace glimmora::json_text
