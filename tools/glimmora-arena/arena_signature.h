// The bots' behaviour signature: a fixed set of seeded games between every pair of the easy,
// standard and hard bots, reduced to one hash of their final states. A change that alters any
// of these bots' choices changes it.
#pragma once

#include <cstdint>
#include <string>

namespace glimmora {

// FNV-1a over the final states' JSON (without the clock-made game id), one game after another.
std::uint64_t arenaSignature();

// The signature as 16 hexadecimal digits.
std::string arenaSignatureText(std::uint64_t signature);

}  // namespace glimmora
