// Two states into the move describer: {"before": S1, "after": S2} read whole, or any other object
// merged as a patch into the state after a real move (so small inputs reach deep into the
// describer), and the same pair as a watcher sees it. Reading errors are fine; the describer
// itself must never throw, must say "resumed" only alone, and must find nothing between a state
// and itself. The round count reads the same pairs: a round is at least 1, and a pair in which no
// turn ended keeps it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>

#include "glimmora_shared/logic/engine/game_engine.h"
#include "glimmora_shared/logic/history/move_description.h"
#include "glimmora_shared/logic/history/round_count.h"
#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/logic/utils/hidden_cards.h"

namespace {

using glimmora::GameState;
using glimmora::Json;

// A dealt game and the state after seat "a" reserved a face-up card, its replacement drawn from
// the pile as a local game draws it.
struct Pair {
  GameState before;
  Json after;
};

const Pair& moved() {
  static const Pair pair = [] {
    std::mt19937_64 random(5);
    glimmora::GameSetupResult dealt = glimmora::GameSetupHelper::setupGame(
        {glimmora::PlayerIdentity("a", "A", "1"), glimmora::PlayerIdentity("b", "B", "2")}, random);
    glimmora::GlimmoraGameEngine engine(dealt.state,
                                        std::make_shared<glimmora::PointsWinStrategy>(15));
    engine.applyAction(glimmora::ReserveCard{"a", dealt.state.tier1Cards()[0].id()},
                       dealt.deck1.back());
    return Pair{dealt.state, engine.state().toJson()};
  }();
  return pair;
}

void check(const GameState& before, const GameState& after) {
  std::vector<glimmora::MoveEvent> events = glimmora::describeMove(before, after);
  for (const glimmora::MoveEvent& event : events) {
    if (event.kind == glimmora::MoveEventKind::resumed && events.size() != 1) {
      __builtin_trap();
    }
  }
  (void)glimmora::toJson(events).dump(-1, ' ', false, Json::error_handler_t::replace);
  if (!glimmora::describeMove(after, after).empty()) {
    __builtin_trap();
  }
  int round = glimmora::roundAtJoin(before);
  int next = glimmora::nextRound(round, before, after);
  if (round < 1 || next < 1 || (events.empty() && next != round)) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Json input = Json::parse(data, data + size, nullptr, false);
  if (input.is_discarded() || !input.is_object()) {
    return 0;
  }
  GameState before = moved().before;
  Json after = moved().after;
  if (input.contains("before") && input.contains("after")) {
    try {
      before = GameState::fromJson(input["before"]);
    } catch (const std::exception&) {
      return 0;
    }
    after = input["after"];
  } else {
    after.merge_patch(input);
  }
  GameState afterState;
  try {
    afterState = GameState::fromJson(after);
  } catch (const std::exception&) {
    return 0;
  }
  check(before, afterState);
  // The same pair as a watcher was sent it, pile reservations hidden.
  check(glimmora::stateSeenBy(before, std::nullopt),
        glimmora::stateSeenBy(afterState, std::nullopt));
  return 0;
}
