// JSON from outside, read with a bound on how deeply its arrays and objects nest: a text of a
// million '[' is refused at the first one past the bound, without a tree built for the rest.
// Objects hold at most kMaxJsonMembers members, so that the work of finding a repeated key stays
// linear in the text's length whatever its shape.
#pragma once

#include <cstddef>
#include <string_view>

#include "glimmora_shared/util/json.h"

namespace glimmora {

enum class BoundedJsonResult { parsed, notJson, tooDeep, tooManyMembers };

// Far above any object of the protocol or of a kept game (at most some 15 members).
constexpr std::size_t kMaxJsonMembers = 64;

// What a reading cost: each byte read, and each byte compared while looking for a repeated key.
struct BoundedJsonWork {
  std::size_t steps = 0;
};

// Parses `text` into `out` when it is one JSON value whose arrays and objects nest at most
// `maxDepth` deep and whose objects have at most kMaxJsonMembers distinct keys; `out` is
// unspecified otherwise. Adds what it cost to `work` when given one.
BoundedJsonResult parseBoundedJson(std::string_view text, std::size_t maxDepth, Json& out,
                                   BoundedJsonWork* work = nullptr);

}  // namespace glimmora
