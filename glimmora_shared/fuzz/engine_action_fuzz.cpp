// Arbitrary action JSON through the move codec into the validator and the engine over a dealt
// game: errors are fine, crashes are not, and a failed move leaves the state as it was.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/logic/validators/action_validator.h"

namespace {

const glimmora::GameState& dealt() {
  static const glimmora::GameState state = [] {
    std::mt19937_64 random(5);
    return glimmora::GameSetupHelper::setupGame(
               {glimmora::PlayerIdentity("a", "A", "1"), glimmora::PlayerIdentity("b", "B", "2")},
               random)
        .state;
  }();
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glimmora::Json action = glimmora::Json::parse(data, data + size, nullptr, false);
  if (action.is_discarded() || !action.is_object()) {
    return 0;
  }
  std::optional<glimmora::MoveWithCard> move;
  try {
    move = glimmora::moveWithCardFromJson(action);
  } catch (const std::exception&) {
    return 0;
  }
  (void)glimmora::ActionValidator::validate(dealt(), move->action);
  glimmora::GlimmoraGameEngine engine(dealt(), std::make_shared<glimmora::PointsWinStrategy>(15));
  try {
    engine.applyAction(move->action, move->drawn);
    engine.resolveTimeout();
  } catch (const std::exception&) {
    if (!(engine.state() == dealt())) {
      __builtin_trap();
    }
  }
  return 0;
}
