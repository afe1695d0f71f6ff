// Pieces of awkward text, repeated or mixed up to a chosen length, and a JSON writer that keeps
// invalid bytes as they are.
#include "glimmora_server/testing/hostile_text.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace glimmora::testing {

namespace {

// Lengths around every limit the server puts on text: room ids and quoted values (8, 16, 32),
// ids and names (64), tokens (256), and the message size (16 KiB).
constexpr std::array<std::size_t, 24> kLengths = {0,  1,   2,   7,   8,   9,    15,    16,
                                                  17, 31,  32,  33,  34,  63,   64,    65,
                                                  66, 128, 255, 256, 257, 1024, 16300, 16385};

const std::array<std::string_view, 12> kPieces = {
    "a",
    "\xc3\xa9",                  // é
    "\xe2\x82\xac",              // €
    "\xf0\x9f\x92\x8e",          // U+1F48E
    "\xe7\x8e\xa9\xe5\xae\xb6",  // 玩家
    "\xff",                      // never in UTF-8
    "\xc0\xaf",                  // overlong
    "\xed\xa0\x80",              // surrogate
    "\xe2\x82",                  // cut short
    "\x01\n\x7f",                // controls
    "\xe2\x80\xae",              // right-to-left override
    "\xc2\x85",                  // C1 next line
};

// String values as raw bytes; quotes, backslashes and control characters escaped, so the frame
// stays JSON in every other respect.
void writeRaw(const Json& value, std::string& out) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      out += first ? "" : ",";
      first = false;
      writeRaw(Json(key), out);
      out += ':';
      writeRaw(member, out);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      out += i == 0 ? "" : ",";
      writeRaw(value[i], out);
    }
    out += ']';
  } else if (value.is_string()) {
    out += '"';
    for (char c : value.get_ref<const std::string&>()) {
      auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
      } else if (byte < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
        out += escaped;
      } else {
        out += c;
      }
    }
    out += '"';
  } else {
    out += value.dump();
  }
}

void replaceStrings(Json& value, const ChoiceSource& next) {
  if (value.is_object() || value.is_array()) {
    for (Json& member : value) {
      replaceStrings(member, next);
    }
  } else if (value.is_string() && next() % 4 == 0) {
    value = hostileText(next);
  }
}

}  // namespace

std::string hostileText(const ChoiceSource& next) {
  std::size_t length = kLengths[next() % kLengths.size()];
  std::uint8_t mix = next();
  std::string text;
  while (text.size() < length) {
    // Mostly one piece repeated, sometimes a mixture chosen as it goes.
    std::size_t piece = (mix & 0x80) != 0 ? next() : mix;
    text += kPieces[piece % kPieces.size()];
  }
  // Cutting to the exact length may split the last character: that is one of the cases.
  text.resize(length);
  return text;
}

std::string withHostileText(const Json& frame, const ChoiceSource& next) {
  Json varied = frame;
  replaceStrings(varied, next);
  std::string out;
  writeRaw(varied, out);
  return out;
}

}  // namespace glimmora::testing
