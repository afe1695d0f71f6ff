// Strict JSON readers shared by the records.
#include "glimmora_shared/util/json.h"

#include <limits>

#include "glimmora_shared/util/hash.h"

namespace glimmora {

// Reads JSON members strictly, and compares and hashes whole values. The lookups return pointers
// or references into the caller's object, and the conversions check a value's kind before taking
// it; a mismatch is thrown as JsonTypeError, with the kind found named here. Equality and hashing
// walk nested values recursively and must change together, because values that compare equal have
// to hash alike.
std::string jsonKindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "object";
    case Json::value_t::array:
      return "array";
    case Json::value_t::string:
      return "string";
    case Json::value_t::boolean:
      return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "int";
    case Json::value_t::number_float:
      return "double";
    case Json::value_t::binary:
      return "binary";
    case Json::value_t::discarded:
      break;
  }
  return "unknown";
}

namespace {

// Being noreturn lets the readers below end in this call without returning a value.
[[noreturn]] void typeError(const Json& value, std::string_view what, std::string_view expected) {
  throw JsonTypeError("'" + std::string(what) + "': expected " + std::string(expected) + ", got " +
                      jsonKindName(value));
}

}  // namespace

Json objectWithRoom(std::size_t members) {
  Json object(Json::value_t::object);
  object.get_ptr<Json::object_t*>()->reserve(members);
  return object;
}

// The result points into the object, so it must not outlive it.
const Json& requireMember(const Json& object, std::string_view key) {
  const Json* member = optionalMember(object, key);
  if (member == nullptr) {
    throw JsonTypeError("'" + std::string(key) + "': required key is missing or null");
  }
  return *member;
}

const Json* optionalMember(const Json& object, std::string_view key) {
  if (!object.is_object()) {
    typeError(object, "record", "object");
  }
  auto it = object.find(key);
  // An explicit null counts as absent, so callers handle one case instead of two.
  if (it == object.end() || it->is_null()) {
    return nullptr;
  }
  return &*it;
}

int asInt(const Json& value, std::string_view what) {
  // Unsigned values must be tested first, because is_number_integer() is true for them too and
  // reading a huge one as int64_t could turn it negative. Here 2147483648 is out of range, while
  // 2147483647 is returned.
  if (value.is_number_unsigned()) {
    auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      throw JsonTypeError("'" + std::string(what) + "': integer out of range");
    }
    return static_cast<int>(v);
  }
  if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      throw JsonTypeError("'" + std::string(what) + "': integer out of range");
    }
    return static_cast<int>(v);
  }
  typeError(value, what, "int");
}

std::uint64_t asUint64Bits(const Json& value, std::string_view what) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>();
  }
  if (value.is_number_integer()) {
    // A negative number keeps its bits: -1 becomes 18446744073709551615.
    return static_cast<std::uint64_t>(value.get<std::int64_t>());
  }
  typeError(value, what, "int");
}

const std::string& asString(const Json& value, std::string_view what) {
  if (!value.is_string()) {
    typeError(value, what, "string");
  }
  // No copy is made, so the string lives only as long as the JSON value.
  return value.get_ref<const std::string&>();
}

bool asBool(const Json& value, std::string_view what) {
  if (!value.is_boolean()) {
    typeError(value, what, "bool");
  }
  return value.get<bool>();
}

const Json& asObject(const Json& value, std::string_view what) {
  if (!value.is_object()) {
    typeError(value, what, "object");
  }
  return value;
}

const Json& asArray(const Json& value, std::string_view what) {
  if (!value.is_array()) {
    typeError(value, what, "array");
  }
  return value;
}

}  // namespace glimmora

namespace glimmora {

bool jsonEquals(const Json& a, const Json& b) {
  if (a.is_object() && b.is_object()) {
    // With equal sizes and unique keys, finding each member of a in b is enough; no second pass
    // from b is needed.
    if (a.size() != b.size()) {
      return false;
    }
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto other = b.find(it.key());
      if (other == b.end() || !jsonEquals(it.value(), *other)) {
        return false;
      }
    }
    return true;
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) {
      return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!jsonEquals(a[i], b[i])) {
        return false;
      }
    }
    return true;
  }
  // Scalars and values of differing kinds end here; numbers compare by value, so 1 equals 1.0.
  return a == b;
}

std::size_t jsonHash(const Json& value) {
  if (value.is_object()) {
    // Sum of per-member hashes: independent of member order.
    std::size_t sum = 0x0B1EC7;
    for (auto it = value.begin(); it != value.end(); ++it) {
      // Key and value are mixed before adding, so {"a":1,"b":2} and {"a":2,"b":1} sum different
      // terms.
      sum += hashCombine(std::hash<std::string>{}(it.key()), jsonHash(it.value()));
    }
    return sum;
  }
  if (value.is_array()) {
    std::size_t seed = 0xA77A7;
    for (const Json& element : value) {
      // The running seed feeds each step, so element order affects the hash, as it does equality.
      seed = hashCombine(seed, jsonHash(element));
    }
    return seed;
  }
  // 1, 1u and 1.0 compare equal, so every number hashes through the same type.
  if (value.is_number_unsigned()) {
    return std::hash<long double>{}(static_cast<long double>(value.get<std::uint64_t>()));
  }
  if (value.is_number_integer()) {
    return std::hash<long double>{}(static_cast<long double>(value.get<std::int64_t>()));
  }
  if (value.is_number_float()) {
    return std::hash<long double>{}(static_cast<long double>(value.get<double>()));
  }
  // Strings, booleans and null hash by their JSON text; the quotes keep the string "null" apart
  // from null.
  return std::hash<std::string>{}(value.dump());
}

}  // namespace glimmora
