// The secret that proves a player id is the one that took a seat: given in "login_ack", needed
// to log in with that id again while the seat is held.
#pragma once

#include <string>
#include <string_view>

namespace glimmora {

// Readies the hash before the first login, so that no player waits for the crypto library's
// start-up. Throws std::runtime_error when SHA-256 is not available.
void prepareResumeTokens();

// 256 bits from the CSPRNG, as 64 lower-case hex digits.
std::string newResumeToken();

// The SHA-256 of a token as 64 lower-case hex digits: what the server keeps instead of the
// token, in memory and in its data file. A token is 256 random bits, so a plain hash is enough:
// nothing short of the token itself has that hash.
std::string resumeTokenHash(std::string_view token);

// Compares in time that depends only on the length, which is no secret: a wrong guess tells
// nothing about how close it came.
bool resumeTokensMatch(std::string_view expected, std::string_view presented);

}  // namespace glimmora
