// "validate", "apply" and "timeout": the validator and the engine over a given state.
#include <memory>

#include "engine_protocol.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/logic/validators/action_validator.h"

namespace glimmora {

namespace {

GlimmoraGameEngine engineFor(const Json& request) {
  const Json* target = optionalMember(request, "targetPoints");
  int targetPoints = target == nullptr ? kWinningPoints : asInt(*target, "targetPoints");
  return GlimmoraGameEngine(playableStateOf(request),
                            std::make_shared<PointsWinStrategy>(targetPoints));
}

Json validate(const Json& request) {
  GameState state = playableStateOf(request);
  auto message =
      ActionValidator::validate(state, asObject(requireMember(request, "action"), "action"));
  return Json{{"message", message ? Json(*message) : Json(nullptr)}};
}

Json apply(const Json& request) {
  GlimmoraGameEngine engine = engineFor(request);
  engine.applyAction(asObject(requireMember(request, "action"), "action"));
  return Json{{"state", engine.state().toJson()}};
}

Json timeout(const Json& request) {
  GlimmoraGameEngine engine = engineFor(request);
  engine.resolveTimeout();
  return Json{{"state", engine.state().toJson()}};
}

}  // namespace

void registerRulesCommands(std::map<std::string, CommandHandler, std::less<>>& commands) {
  commands.emplace("validate", validate);
  commands.emplace("apply", apply);
  commands.emplace("timeout", timeout);
}

}  // namespace glimmora
