// The save's fixture: the same game every time, without a repository or an event loop.
#include "glimmora_client/tests/game_services/save_fixture.h"

#include <random>

#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/strategies/win_strategy.h"
#include "glimmora_shared/logic/utils/card_piles.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"

namespace glimmora::test {

LocalGameSave savedGameUnderWay(int round) {
  // Made anew in each call, so every call deals the same cards. The tests rely on this when they
  // compare a loaded save with a second call's result.
  std::mt19937_64 random(7);
  GameSetupResult setup = GameSetupHelper::setupGame(
      {PlayerIdentity("p0", "Åda 李", "1"), PlayerIdentity("p1", "Standard bot 1", "2", true)},
      random);
  CardPiles piles(setup.deck1, setup.deck2, setup.deck3);
  // The deal names its game afresh each time.
  GlimmoraGameEngine engine(setup.state.copyWith({.id = "saved-game"}),
                            std::make_shared<const PointsWinStrategy>(kWinningPoints));
  // The card is drawn against the state before the move and handed to the engine with it, which
  // keeps piles and state in step. A move that needs no card passes nullopt.
  auto play = [&](const Action& action) {
    std::optional<PileDraw> drawn = piles.drawFor(engine.state(), action);
    engine.applyAction(action, drawn ? std::optional(drawn->card) : std::nullopt);
  };
  play(TakeGems{"p0", {{Gem::white, 1}, {Gem::blue, 1}, {Gem::green, 1}}});
  play(ReserveFromPile{"p1", 3});
  play(ReserveCard{"p0", engine.state().tier1Cards()[0].id()});
  play(Pass{"p1"});
  // After two moves each it is p0's turn again, with 12345 ms of its 45000 left.
  return LocalGameSave{.state = engine.state(),
                       .piles = {piles.pile(1), piles.pile(2), piles.pile(3)},
                       .turnSeconds = 45,
                       .turnMillisLeft = 12'345,
                       .round = round};
}

}  // namespace glimmora::test
