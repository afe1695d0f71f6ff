// Text made to test a reader of client text: multi-byte characters, bytes that are not UTF-8,
// control and bidirectional characters, at every length around the server's limits; and
// frames whose text fields are replaced by it. The fuzz targets and the load tool's robustness
// run both draw from here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "glimmora_shared/util/json.h"

namespace glimmora::testing {

// Each call gives the next choice: fuzz input bytes, or a random generator.
using ChoiceSource = std::function<std::uint8_t()>;

std::string hostileText(const ChoiceSource& next);

// The frame as JSON text, each string value (at any depth) replaced by hostileText() when the
// source so chooses, written byte for byte even where that is not UTF-8.
std::string withHostileText(const Json& frame, const ChoiceSource& next);

}  // namespace glimmora::testing
