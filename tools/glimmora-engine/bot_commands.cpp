// "moves", "evaluate" and "bot": the move generator, the board evaluator and the bots over a
// given state.
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine_protocol.h"
#include "glimmora_shared/ai/bot_factory.h"
#include "glimmora_shared/ai/evaluation/standard_board_evaluator.h"
#include "glimmora_shared/ai/utils/move_generator.h"

namespace glimmora {

namespace {

// A request may not tie the tool up for more than about a minute of search.
constexpr std::int64_t kMaxBudget = 10'000'000;

const std::string& playerIdOf(const Json& request) {
  return readString(request, "playerId");
}

Json moves(const Json& request) {
  Json list = Json::array();
  for (const Action& move :
       MoveGenerator::generateAllMoves(playableStateOf(request), playerIdOf(request))) {
    list.push_back(actionToJson(move));
  }
  return Json{{"moves", std::move(list)}};
}

Json evaluate(const Json& request) {
  return Json{
      {"score", StandardBoardEvaluator().evaluate(playableStateOf(request), playerIdOf(request))}};
}

Json bot(const Json& request) {
  BotDifficulty difficulty = botDifficultyFromName(readString(request, "difficulty"));
  GameState state = playableStateOf(request);
  const Json* seedMember = optionalMember(request, "seed");
  std::optional<std::uint64_t> seed;
  if (seedMember != nullptr) {
    seed = asUint64Bits(*seedMember, "seed");
  }
  ExpertBudget budget;
  if (const Json* work = optionalMember(request, "budget")) {
    if (!work->is_number_integer() || work->get<std::int64_t>() < 1 ||
        work->get<std::int64_t>() > kMaxBudget) {
      throw std::invalid_argument("'budget' must be a whole number from 1 to " +
                                  std::to_string(kMaxBudget) + ", got " + work->dump());
    }
    budget.work = work->get<std::uint64_t>();
  }
  auto player = BotFactory::createBot(difficulty, playerIdOf(request), seed, budget);
  return Json{{"action", actionToJson(player->computeNextMove(state))}};
}

}  // namespace

void registerBotCommands(std::map<std::string, CommandHandler, std::less<>>& commands) {
  commands.emplace("moves", moves);
  commands.emplace("evaluate", evaluate);
  commands.emplace("bot", bot);
}

}  // namespace glimmora
