// JSON text written straight into a string, byte for byte as the JSON library's compact dump
// writes the same values, so that text made here and text dumped from a tree never differ.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glimmora::json_text {

// A quoted string. Text that is not UTF-8 is written with U+FFFD in place of the bad bytes, as
// the server's messages have always written it; valid text is exactly what a dump gives.
void appendString(std::string& out, std::string_view text);
void appendInt(std::string& out, std::int64_t value);
inline void appendBool(std::string& out, bool value) {
  out += value ? "true" : "false";
}

}  // namespace glimmora::json_text
