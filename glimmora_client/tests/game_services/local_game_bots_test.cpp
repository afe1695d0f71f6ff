// Whole offline games between bots, every move applied through the local repository as the game
// screen does it: each drawn card is the top of the right pile, the piles always agree with the
// published counts, the stream carries every state in order and the clock stops at the end.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_shared/ai/bot_factory.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {
namespace {

// Far more seat turns than any of these games needs; only a game that never ends reaches it.
constexpr int kMaxTurns = 1000;

// The pile a move should draw from, judged from the state before it: the row holding the card
// for purchases and reservations from the board, the named tier for pile reservations.
struct ExpectedDraw {
  int tier = 0;  // 0: none
  bool blind = false;
};

ExpectedDraw expectedDraw(const GameState& state, const Action& action) {
  if (const auto* reserve = std::get_if<ReserveFromPile>(&action)) {
    return {reserve->tier, true};
  }
  const std::string* cardId = nullptr;
  if (const auto* buy = std::get_if<BuyCard>(&action)) {
    cardId = &buy->cardId;
  } else if (const auto* reserve = std::get_if<ReserveCard>(&action)) {
    cardId = &reserve->cardId;
  }
  for (int tier = 1; cardId != nullptr && tier <= 3; ++tier) {
    for (const GlimmoraCard& card : state.tierCards(tier)) {
      if (card.id() == *cardId) {
        return {tier, false};
      }
    }
  }
  return {};
}

void playThroughRepository(const std::vector<BotDifficulty>& difficulties, std::uint64_t seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  LocalGameRepository repository(45);
  // The same deal every run: some deals lead to a position where nobody moves again (a bank too
  // short for the bots' takes, or no legal move at all), and that game never ends.
  repository.dealFromSeed(seed);
  QSignalSpy states(&repository, &IGameRepository::stateReceived);
  std::vector<PlayerIdentity> seats;
  for (std::size_t i = 0; i < difficulties.size(); ++i) {
    seats.emplace_back("bot_" + std::to_string(i), "Bot " + std::to_string(i), "1", true);
  }
  repository.initialize(seats);
  auto* timer = repository.findChild<QTimer*>("turnTimer");
  ASSERT_NE(timer, nullptr);
  std::vector<GameState> published = {repository.currentState()};

  int turns = 0;
  for (; repository.currentState().status() == GameStatus::playing && turns < kMaxTurns; ++turns) {
    const GameState before = repository.currentState();
    const auto seat = static_cast<std::size_t>(before.turnIndex());
    auto bot = BotFactory::createBot(difficulties[seat], seats[seat].uuid(), seed + turns);
    Action move = bot->computeNextMove(before);
    const ExpectedDraw draw = expectedDraw(before, move);
    std::vector<GlimmoraCard> piles[3] = {repository.piles().pile(1), repository.piles().pile(2),
                                          repository.piles().pile(3)};
    // Stopped here so that a running clock afterwards can only mean a restart.
    timer->stop();

    try {
      repository.applyAction(move);
    } catch (const std::exception& error) {
      FAIL() << "turn " << turns << ": " << errorText(error) << " for " << move;
    }

    const GameState after = repository.currentState();
    if (draw.tier != 0 && !piles[draw.tier - 1].empty()) {
      const GlimmoraCard& top = piles[draw.tier - 1].back();
      EXPECT_EQ(draw.blind ? after.playerStates()[seat].reservedCards().back()
                           : after.tierCards(draw.tier).back(),
                top)
          << move;
      piles[draw.tier - 1].pop_back();
    }
    for (int tier = 1; tier <= 3; ++tier) {
      ASSERT_EQ(repository.piles().pile(tier), piles[tier - 1]) << "tier " << tier << move;
      ASSERT_EQ(after.deckCount(tier), static_cast<int>(piles[tier - 1].size())) << "tier " << tier;
    }
    EXPECT_EQ(timer->isActive(), after.status() == GameStatus::playing);
    published.push_back(after);
  }

  EXPECT_EQ(repository.currentState().status(), GameStatus::finished) << turns << " turns";
  EXPECT_FALSE(timer->isActive());
  QCoreApplication::processEvents();
  ASSERT_EQ(states.count(), static_cast<qsizetype>(published.size()));
  for (std::size_t i = 0; i < published.size(); ++i) {
    EXPECT_EQ(states.at(static_cast<qsizetype>(i)).at(0).value<GameState>(), published[i]) << i;
  }
  repository.dispose();
}

TEST(LocalGameBotsTest, BotGamesThroughTheRepositoryRunToTheirFinish) {
  using enum BotDifficulty;
  playThroughRepository({standard, easy}, 11);
  playThroughRepository({easy, standard, standard, easy}, 12);
  playThroughRepository({hard, standard, easy}, 13);
}

}  // namespace
}  // namespace glimmora
