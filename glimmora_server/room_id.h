// Room ids: short enough to read out and type, drawn from the operating system's CSPRNG so that
// an id cannot be predicted from the ids seen before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glimmora {

// Digits and capitals without the look-alikes 0/O, 1/I/L.
inline constexpr std::string_view kRoomIdAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// 31^8 ids, about 40 bits.
inline constexpr std::size_t kRoomIdLength = 8;

std::string newRoomId();

// The id as typed by a player, in canonical form: spaces and dashes dropped, letters upper-cased.
// Nothing when the result is not a well-formed id.
std::optional<std::string> normalizeRoomId(std::string_view typed);

}  // namespace glimmora
