// JSON alias and the strict readers every record's fromJson uses: an integer must be an integer,
// a required key must be present and not null.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace glimmora {

using Json = nlohmann::ordered_json;

// A JSON value of the wrong type, or a required key that is missing or null.
class JsonTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An empty object with room for `members` members. An ordered object's members are pairs with a
// constant key, which its vector copies, values and all, each time it grows.
Json objectWithRoom(std::size_t members);

// Name of a JSON value's kind, for error messages ("string", "number", "object" ...).
std::string jsonKindName(const Json& value);

// The member `key` of `object`; throws JsonTypeError when `object` is not an object or the
// member is missing or null.
const Json& requireMember(const Json& object, std::string_view key);

// The member `key`, or nullptr when missing or null. Throws when `object` is not an object.
const Json* optionalMember(const Json& object, std::string_view key);

// Strict conversions: throw JsonTypeError naming `what` when the value has another type.
int asInt(const Json& value, std::string_view what);
// Any JSON integer that fits 64 bits (seeds and the like), as its two's-complement bits.
std::uint64_t asUint64Bits(const Json& value, std::string_view what);
const std::string& asString(const Json& value, std::string_view what);
bool asBool(const Json& value, std::string_view what);
const Json& asObject(const Json& value, std::string_view what);
const Json& asArray(const Json& value, std::string_view what);

inline int readInt(const Json& object, std::string_view key) {
  return asInt(requireMember(object, key), key);
}
inline const std::string& readString(const Json& object, std::string_view key) {
  return asString(requireMember(object, key), key);
}

}  // namespace glimmora

namespace glimmora {

// Deep equality in which objects compare as sets of members (key order ignored) and arrays in
// order; ordered_json's own operator== would also compare key order.
bool jsonEquals(const Json& a, const Json& b);
// A hash that agrees with jsonEquals.
std::size_t jsonHash(const Json& value);

}  // namespace glimmora
