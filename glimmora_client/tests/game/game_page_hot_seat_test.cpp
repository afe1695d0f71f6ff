// Two people and a bot at one screen, in a real local game: the table is shown as the person at
// the turn sees it, and between two people's turns it is covered, with the clock standing still,
// showing neither one's pile reservations.
#include <gtest/gtest.h>
#include <QTest>

#include "game_page_fixture.h"
#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/ui/game/game_page_state.h"

namespace glimmora {
namespace {

const PlayerIdentity kAda{"ada-uuid", "Ada", "1"};
const PlayerIdentity kBo{"bo-uuid", "Bo", "2"};
const PlayerIdentity kBot{"bot_0", "EASY BOT 1", "3", true};

class HotSeatTest : public testing::Test {
 protected:
  HotSeatTest() {
    // The identity is the first person's, as the welcome page leaves it.
    identity.setIdentity(kAda);
    page.setIdentity(&identity);
    page.setPause([](std::function<void()> resume) { resume(); });
    page.setBotMover([](BotDifficulty, const std::string& playerId, const GameState&,
                        std::stop_token) { return Action(Pass{playerId}); });
    page.setPlayers({kAda, kBo, kBot});
    page.open(45);
    QTest::qWait(0);
  }
  ~HotSeatTest() override { page.close(); }

  LocalGameRepository& repository() {
    return *qobject_cast<LocalGameRepository*>(page.repository());
  }
  // The turn as the screen shows it, once the state has reached the page.
  bool waitForTurnOf(int seat) {
    return QTest::qWaitFor([&] { return page.state() && page.state()->turnIndex() == seat; },
                           10000);
  }
  // The ids of the cards the player's panel shows.
  std::vector<QString> panelCards() {
    std::vector<QString> ids;
    for (const CardRow& row : page.board().localReserved().rows()) {
      ids.push_back(row.cardId);
    }
    return ids;
  }
  void reserveFromPile(int tier) {
    page.selection().tapPile(tier);
    page.selection().chooseDialogCard(true);
  }
  // What the screen holds of `seat`'s reservations: hidden backs or real cards.
  std::vector<bool> shownHidden(int seat) {
    std::vector<bool> hidden;
    for (const GlimmoraCard& card : page.state()->playerAt(seat)->reservedCards()) {
      hidden.push_back(card.isHidden());
    }
    return hidden;
  }
  // Everything the page holds while the table is covered: no panel, no seat at the turn, nobody's
  // pile card, and the clock standing still.
  void expectCoveredFor(const QString& name) {
    EXPECT_TRUE(page.handOver().covering());
    EXPECT_EQ(page.handOver().nextName(), name);
    EXPECT_FALSE(page.board().hasLocalPlayer());
    EXPECT_FALSE(page.board().isMyTurn());
    EXPECT_TRUE(panelCards().empty());
    EXPECT_TRUE(repository().isPaused());
    for (int seat = 0; seat < 3; ++seat) {
      for (bool hidden : shownHidden(seat)) {
        EXPECT_TRUE(hidden) << "seat " << seat;
      }
    }
  }

  IdentityCell identity;
  GamePageState page;
};

TEST_F(HotSeatTest, AWholeRoundHandsTheScreenOverAndHidesEachPersonsPileCardFromTheOther) {
  ASSERT_TRUE(page.hasState());
  EXPECT_EQ(page.humanSeatCount(), 2);
  // The game opens covered for the first person.
  expectCoveredFor("Ada");
  page.selection().tapPile(3);
  page.selection().chooseDialogCard(true);
  EXPECT_EQ(page.repository()->currentState().turnIndex(), 0) << "no move while covered";

  page.handOver().ready();
  EXPECT_FALSE(page.handOver().covering());
  EXPECT_FALSE(repository().isPaused());
  EXPECT_TRUE(page.board().isMyTurn());
  reserveFromPile(3);
  ASSERT_TRUE(waitForTurnOf(1));
  const GlimmoraCard adas = repository().currentState().playerAt(0)->reservedCards()[0];

  // Between Ada and Bo: covered, Ada's card hidden too.
  expectCoveredFor("Bo");
  page.handOver().ready();
  EXPECT_TRUE(page.board().isMyTurn());
  EXPECT_EQ(shownHidden(0), std::vector<bool>{true}) << "Bo does not see Ada's card";
  EXPECT_TRUE(panelCards().empty()) << "Bo's own panel";
  reserveFromPile(2);

  // The bot passes under Bo's view, then the screen goes back to Ada.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return page.state()->turnIndex() == 0 && page.handOver().covering(); }, 10000));
  expectCoveredFor("Ada");
  const GlimmoraCard bos = repository().currentState().playerAt(1)->reservedCards()[0];
  page.handOver().ready();
  EXPECT_EQ(panelCards(), std::vector<QString>{QString::fromStdString(adas.id())});
  EXPECT_EQ(shownHidden(1), std::vector<bool>{true}) << "Ada does not see Bo's card";
  EXPECT_NE(adas.id(), bos.id());

  // The log, seen by both, names every pile reservation by its tier alone.
  for (const LogRow& row : page.log().entries().rows()) {
    if (row.kind == "reserve") {
      EXPECT_TRUE(row.card["hidden"].toBool());
    }
  }
}

}  // namespace
}  // namespace glimmora
