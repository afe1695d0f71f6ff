// JSON from outside, read with a bound on how deeply its arrays and objects nest: a text of a
// million '[' is refused at the first one past the bound, without a tree built for the rest.
#pragma once

#include <cstddef>
#include <string_view>

#include "glimmora_shared/util/json.h"

namespace glimmora {

enum class BoundedJsonResult { parsed, notJson, tooDeep };

// Parses `text` into `out` when it is one JSON value whose arrays and objects nest at most
// `maxDepth` deep; `out` is unspecified otherwise.
BoundedJsonResult parseBoundedJson(std::string_view text, std::size_t maxDepth, Json& out);

}  // namespace glimmora
