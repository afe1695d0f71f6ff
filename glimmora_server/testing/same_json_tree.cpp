// Recursive: the values compared come from texts within the reader's nesting bound.
#include "glimmora_server/testing/same_json_tree.h"

namespace glimmora::testing {

bool sameJsonTree(const Json& a, const Json& b) {
  if (a.type() != b.type() || a.size() != b.size()) {
    return false;
  }
  if (a.is_object()) {
    for (auto i = a.items().begin(), j = b.items().begin(); i != a.items().end(); ++i, ++j) {
      if (i.key() != j.key() || !sameJsonTree(i.value(), j.value())) {
        return false;
      }
    }
    return true;
  }
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameJsonTree(a[i], b[i])) {
        return false;
      }
    }
    return true;
  }
  return a == b;
}

}  // namespace glimmora::testing
