// Request dispatch and error answers of the engine protocol.
#include "engine_protocol.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "glimmora_shared/models/state_limits.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

// Fills the command table once. handle() is const and only looks names up, so a command that no
// register function adds here is answered as unknown.
EngineProtocol::EngineProtocol() {
  registerSetupCommands(commands_);
  registerRulesCommands(commands_);
  registerBotCommands(commands_);
  registerHistoryCommands(commands_);
}

std::string EngineProtocol::handleLine(const std::string& line) const {
  // all_of is true for an empty range, so an empty line counts as blank too. Taking each char as
  // unsigned char matters because std::isspace is undefined for negative values, which bytes above
  // 127 can be.
  if (std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); })) {
    return {};
  }
  Json answer;
  try {
    // Text that is no JSON fails here in parse, before handle() runs. Failures of a command are
    // already turned into an answer inside handle().
    answer = handle(Json::parse(line));
  } catch (const std::exception& error) {
    answer = Json{{"error", errorText(error)}};
  }
  // Invalid UTF-8 inside a request's strings must not stop the answer from being written.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json EngineProtocol::handle(const Json& request) const {
  try {
    if (!request.is_object()) {
      throw JsonTypeError("request must be a JSON object, got " + jsonKindName(request));
    }
    const Json* cmd = optionalMember(request, "cmd");
    if (cmd == nullptr) {
      return Json{{"error", "missing \"cmd\""}};
    }
    const std::string& name = asString(*cmd, "cmd");
    auto it = commands_.find(name);
    if (it == commands_.end()) {
      return Json{{"error", "unknown cmd \"" + name + "\""}};
    }
    return it->second(request);
  } catch (const std::exception& error) {
    return Json{{"error", errorText(error)}};
  }
}

GameState playableStateOf(const Json& request) {
  GameState state = GameState::fromJson(requireMember(request, "state"));
  // Checked before the state is returned, so no handler that reads its state through this function
  // starts calculating on an out-of-range number.
  if (!withinStateLimits(state)) {
    throw std::invalid_argument("state holds a count, price or score outside 0.." +
                                std::to_string(kLargestStateNumber));
  }
  return state;
}

}  // namespace glimmora
