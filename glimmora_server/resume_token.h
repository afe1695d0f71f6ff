// The secret that proves a player id is the one that took a seat: given in "login_ack", needed
// to log in with that id again while the seat is held.
#pragma once

#include <string>
#include <string_view>

namespace glimmora {

// 256 bits from the CSPRNG, as 64 lower-case hex digits.
std::string newResumeToken();

// Compares in time that depends only on the length, which is no secret: a wrong guess tells
// nothing about how close it came.
bool resumeTokensMatch(std::string_view expected, std::string_view presented);

}  // namespace glimmora
