// Bytes from the operating system's CSPRNG (getrandom(2)), for ids and secrets that must not be
// predictable from the ones seen before.
#pragma once

#include <cstddef>

namespace glimmora {

// Throws std::system_error when the kernel cannot supply them.
void fillRandom(unsigned char* bytes, std::size_t count);

}  // namespace glimmora
