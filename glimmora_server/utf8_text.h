// Client text is bytes until proven otherwise: these read it one UTF-8 character at a time, so
// that nothing cut from it or quoted out of it ends inside a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace glimmora {

// The length in bytes of the well-formed UTF-8 character that starts at `at` (1 to 4), or 0 when
// the bytes there are not one: a stray continuation byte, a truncated sequence, an overlong
// form, a surrogate or a code point above U+10FFFF.
std::size_t utf8CharacterLength(std::string_view text, std::size_t at);

bool isValidUtf8(std::string_view text);

}  // namespace glimmora
