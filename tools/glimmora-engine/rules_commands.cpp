// "validate", "apply" and "timeout": the validator and the engine over a given state.
#include <memory>
#include <string_view>

#include "engine_protocol.h"
#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/logic/validators/action_validator.h"

namespace glimmora {

namespace {

// Builds a new engine for one request from the state it carries. targetPoints is optional and
// falls back to kWinningPoints; it is read first, so a bad value there is reported before a bad
// state.
GlimmoraGameEngine engineFor(const Json& request) {
  const Json* target = optionalMember(request, "targetPoints");
  int targetPoints = target == nullptr ? kWinningPoints : asInt(*target, "targetPoints");
  return GlimmoraGameEngine(playableStateOf(request),
                            std::make_shared<PointsWinStrategy>(targetPoints));
}

// The result refers into the request, so it may be used only while the request lives, as the
// handlers here do.
const Json& actionOf(const Json& request) {
  return asObject(requireMember(request, "action"), "action");
}

// "action" holds a move, with the card its pile gave it, or one of the engine's draft controls.
void applyTo(GlimmoraGameEngine& engine, const Json& action) {
  auto type = action.find("type");
  std::string_view name =
      type != action.end() && type->is_string() ? type->get_ref<const std::string&>() : "";
  if (name == "draft") {
    // A draft wraps the move it stages: the inner "action" is the move, the outer one only names
    // the control.
    engine.stageDraft(asObject(requireMember(action, "action"), "action"));
  } else if (name == "undo") {
    engine.dropDraft();
  } else if (name == "confirm") {
    engine.confirmDraft();
  } else {
    MoveWithCard move = moveWithCardFromJson(action);
    engine.applyAction(move.action, move.drawn);
  }
}

// Needs no engine, and so ignores targetPoints. An unreadable state or action throws and becomes
// an error in handle(), while a broken rule is a normal answer with its text in message.
Json validate(const Json& request) {
  GameState state = playableStateOf(request);
  auto message = ActionValidator::validate(state, actionFromJson(actionOf(request)));
  return Json{{"message", message ? Json(*message) : Json(nullptr)}};
}

Json apply(const Json& request) {
  GlimmoraGameEngine engine = engineFor(request);
  // Changes the engine in place. Since the engine is new for each request, a draft to undo or
  // confirm has to come with the given state.
  applyTo(engine, actionOf(request));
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
