// "describe": what happened between two states, told as the game log tells it.
#include "engine_protocol.h"
#include "glimmora_shared/logic/history/move_description.h"

namespace glimmora {

namespace {

Json describe(const Json& request) {
  GameState before = GameState::fromJson(requireMember(request, "before"));
  GameState after = GameState::fromJson(requireMember(request, "after"));
  return Json{{"events", toJson(describeMove(before, after))}};
}

}  // namespace

void registerHistoryCommands(std::map<std::string, CommandHandler, std::less<>>& commands) {
  commands.emplace("describe", describe);
}

}  // namespace glimmora
