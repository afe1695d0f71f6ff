// Strict equality of two JSON values for the checks of the server's JSON reader.
#pragma once

#include "glimmora_shared/util/json.h"

namespace glimmora::testing {

// Equal, every number of the same type (the library's == takes 5, 5u and 5.0 as equal) and
// every object's members in the same order.
bool sameJsonTree(const Json& a, const Json& b);

}  // namespace glimmora::testing
