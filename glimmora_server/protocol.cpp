// Strict readers for client messages and builders for server messages.
#include "glimmora_server/protocol.h"

#include <algorithm>
#include <limits>

#include "glimmora_server/bounded_json.h"
#include "glimmora_server/room_id.h"
#include "glimmora_server/server_log.h"

namespace glimmora {

namespace {

// Turns the text of a client message into checked values, and the server's answers into JSON text.
// parseClientMessage runs first and leaves the payload as an object, so the readers can look up
// members without checking its kind again. Each reader takes only the members it names, ignores
// the rest, and throws ProtocolError at the first one it refuses. No state is kept between calls;
// the limits come in with each one.
constexpr int kDefaultTurnSeconds = 45;

// The range 0x21 to 0x7e leaves out space and DEL. A byte from 0x80 up fails too, as a negative
// number where char is signed and as a large one where it is not. Empty text passes, so readLogin
// tests for that separately.
bool visibleAscii(std::string_view text) {
  for (char c : text) {
    if (c < 0x21 || c > 0x7e) {
      return false;
    }
  }
  return true;
}

// The cast to unsigned matters: where char is signed, the bytes of a multi-byte UTF-8 character
// are negative and would count as below 0x20. With it "é" (0xC3 0xA9) passes, while a tab or
// newline does not.
bool hasControlCharacters(std::string_view text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      return true;
    }
  }
  return false;
}

// A JSON integer that fits 64 bits signed; none for anything else (a float, a huge number).
std::optional<std::int64_t> wholeNumber(const Json& value) {
  // Unsigned has to be tested first, because is_number_integer() is true for unsigned values as
  // well. Without the limit below, 2^63 would come out of the signed read as a negative number.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) {
    return value.get<std::int64_t>();
  }
  return std::nullopt;
}

}  // namespace

ClientMessage parseClientMessage(std::string_view text, int maxDepth) {
  Json message;
  // A negative maxDepth is raised to 0, since the cast to size_t would otherwise turn it into an
  // enormous limit.
  switch (parseBoundedJson(text, static_cast<std::size_t>(std::max(maxDepth, 0)), message)) {
    case BoundedJsonResult::tooDeep:
      throw ProtocolError("Invalid message: nested too deeply");
    case BoundedJsonResult::tooManyMembers:
      throw ProtocolError("Invalid message: an object with too many members");
    case BoundedJsonResult::notJson:
      throw ProtocolError("Invalid message: not valid JSON");
    case BoundedJsonResult::parsed:
      break;
  }
  auto type = message.is_object() ? message.find("type") : message.end();
  // The order of the tests matters: type may be dereferenced only once it is known not to be
  // end().
  if (!message.is_object() || type == message.end() || !type->is_string()) {
    throw ProtocolError("Invalid message: expected a JSON object with a string \"type\"");
  }
  ClientMessage result{type->get<std::string>(), Json::object()};
  auto payload = message.find("payload");
  if (payload != message.end() && !payload->is_null()) {
    if (!payload->is_object()) {
      throw ProtocolError("Invalid message: \"payload\" must be an object");
    }
    // The payload can be moved out because message is local and its type has already been copied.
    result.payload = std::move(*payload);
  }
  return result;
}

OutgoingMessage makeMessage(std::string_view type, Json data) {
  Json message = Json::object();
  message["type"] = type;
  message["data"] = std::move(data);
  // Client text reaches messages only through strict readers, but a message must never fail to
  // encode: anything that is not UTF-8 is written as U+FFFD instead of throwing.
  return std::make_shared<const std::string>(
      message.dump(-1, ' ', false, Json::error_handler_t::replace));
}

OutgoingMessage makeError(std::string_view message) {
  Json data = Json::object();
  data["message"] = message;
  return makeMessage("error", std::move(data));
}

LoginRequest readLogin(const Json& payload, const ServerLimits& limits) {
  auto id = payload.find("playerId");
  // The size limit counts bytes, which equal characters here because anything outside ASCII is
  // refused.
  if (id == payload.end() || !id->is_string() || id->get_ref<const std::string&>().empty() ||
      id->get_ref<const std::string&>().size() > limits.maxPlayerIdBytes ||
      !visibleAscii(id->get_ref<const std::string&>())) {
    throw ProtocolError("login needs a \"playerId\" of 1 to " +
                        std::to_string(limits.maxPlayerIdBytes) +
                        " visible ASCII characters without spaces");
  }
  auto name = payload.find("name");
  // An empty name is accepted. The limit is in bytes, so "é" uses up two of them.
  if (name == payload.end() || !name->is_string() ||
      name->get_ref<const std::string&>().size() > limits.maxNameBytes ||
      hasControlCharacters(name->get_ref<const std::string&>())) {
    throw ProtocolError("login needs a \"name\" text of at most " +
                        std::to_string(limits.maxNameBytes) + " bytes without control characters");
  }
  return LoginRequest{id->get<std::string>(), name->get<std::string>()};
}

std::optional<std::string> readResumeToken(const Json& payload) {
  // Far longer than any token the server gives; only a bound on what is compared.
  constexpr std::size_t kMaxTokenBytes = 256;
  auto token = payload.find("resumeToken");
  // A null token reads the same as a missing one, whereas an empty string is passed on as a token
  // that was presented.
  if (token == payload.end() || token->is_null()) {
    return std::nullopt;
  }
  if (!token->is_string() || token->get_ref<const std::string&>().size() > kMaxTokenBytes) {
    throw ProtocolError("login \"resumeToken\" must be the text the server gave");
  }
  return token->get<std::string>();
}

SettingsChange readRoomSettings(const Json& payload, const ServerLimits& limits) {
  auto settings = payload.find("settings");
  // Dereferences settings, so it may be called only after the tests for end() and is_object(); the
  // order of the condition below sees to that. A null member counts as not given.
  auto given = [&](const char* key) {
    return settings->contains(key) && !settings->at(key).is_null();
  };
  if (settings == payload.end() || !settings->is_object() ||
      (!given("turnDuration") && !given("awayLimitSeconds"))) {
    throw ProtocolError(
        R"(room_settings needs "settings": {"turnDuration": seconds, "awayLimitSeconds": seconds})");
  }
  SettingsChange change;
  if (given("turnDuration")) {
    // Takes the whole payload because readTurnDuration looks up "settings" itself. Its default
    // cannot apply here: given() has already ruled out a missing or null duration.
    change.turnSeconds = readTurnDuration(payload, limits);
  }
  if (given("awayLimitSeconds")) {
    const Json& seconds = settings->at("awayLimitSeconds");
    std::optional<std::int64_t> value = wholeNumber(seconds);
    // The range is tested at 64 bits before the cast to int. A float such as 90.0 has no
    // whole-number value and is refused even though its fraction is zero.
    if (!value || *value < limits.minAwaySeconds || *value > limits.maxAwaySeconds) {
      throw ProtocolError("The away limit must be a whole number of seconds from " +
                          std::to_string(limits.minAwaySeconds) + " to " +
                          std::to_string(limits.maxAwaySeconds));
    }
    change.awayLimitSeconds = static_cast<int>(*value);
  }
  return change;
}

ClaimRequest readClaim(const Json& payload) {
  auto seat = payload.find("seat");
  // -1 stands for every unusable seat, whether missing, a float, text or too large, so the single
  // range test below refuses them all.
  std::int64_t index = -1;
  if (seat != payload.end()) {
    index = wholeNumber(*seat).value_or(-1);
  }
  auto decision = payload.find("decision");
  bool known = decision != payload.end() && decision->is_string() &&
               (*decision == "end" || *decision == "continue");
  if (index < 0 || index >= 4 || !known) {
    throw ProtocolError(
        R"(claim needs a "seat" from 0 to 3 and a "decision": "end" or "continue")");
  }
  // Safe to dereference because known was true, which also means that anything other than "end" is
  // "continue".
  return ClaimRequest{static_cast<std::size_t>(index), *decision == "end"};
}

int readTurnDuration(const Json& payload, const ServerLimits& limits) {
  const std::string problem = "Turn duration must be a whole number of seconds from " +
                              std::to_string(limits.minTurnSeconds) + " to " +
                              std::to_string(limits.maxTurnSeconds);
  auto settings = payload.find("settings");
  if (settings == payload.end() || settings->is_null()) {
    return kDefaultTurnSeconds;
  }
  // A call from readRoomSettings does not end here, as it has already refused settings that are
  // not an object; hence the text names only create_room.
  if (!settings->is_object()) {
    throw ProtocolError("create_room \"settings\" must be an object");
  }
  auto seconds = settings->find("turnDuration");
  if (seconds == settings->end() || seconds->is_null()) {
    return kDefaultTurnSeconds;
  }
  // The JSON reader keeps non-negative integers unsigned and negative ones signed; both are
  // compared at 64 bits so that a huge value cannot wrap into the range.
  bool inRange = seconds->is_number_unsigned()
                     ? seconds->get<std::uint64_t>() <= std::uint64_t(limits.maxTurnSeconds) &&
                           seconds->get<std::uint64_t>() >= std::uint64_t(limits.minTurnSeconds)
                     : seconds->is_number_integer() &&
                           seconds->get<std::int64_t>() >= limits.minTurnSeconds &&
                           seconds->get<std::int64_t>() <= limits.maxTurnSeconds;
  // A float such as 45.0 fails both branches and is refused. -5 is stored signed and falls below
  // the minimum.
  if (!inRange) {
    throw ProtocolError(problem);
  }
  return static_cast<int>(seconds->get<std::int64_t>());
}

std::string readRoomIdToJoin(const Json& payload) {
  auto roomId = payload.find("roomId");
  if (roomId == payload.end() || !roomId->is_string()) {
    throw ProtocolError("join_room needs a \"roomId\" text");
  }
  // The caller gets the canonical id that normalizeRoomId returns, not the spelling the client
  // sent.
  std::optional<std::string> id = normalizeRoomId(roomId->get_ref<const std::string&>());
  if (!id) {
    throw ProtocolError("Room " + ServerLog::quote(roomId->get_ref<const std::string&>(), 16) +
                        " not found: room ids are " + std::to_string(kRoomIdLength) +
                        " letters and digits");
  }
  return *id;
}

Json readAction(Json&& payload) {
  auto action = payload.find("action");
  if (action == payload.end() || !action->is_object()) {
    throw ProtocolError("game_action needs an \"action\" object");
  }
  // Moves the action out of the caller's payload, which should not be read for it afterwards. Only
  // its being an object is checked here, not its members.
  return std::move(*action);
}

Json playersJson(const std::vector<PlayerIdentity>& players) {
  // Created as an array explicitly so that no players gives [] and not null.
  Json list = Json::array();
  for (const PlayerIdentity& player : players) {
    list.push_back(player.toJson());
  }
  return list;
}

}  // namespace glimmora
