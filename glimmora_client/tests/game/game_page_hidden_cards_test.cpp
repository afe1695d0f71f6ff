// What the local player sees of the cards reserved unseen from a pile: the pile's dialog, the
// move it sends, and, in a local game whose repository holds every card, the other seats' pile
// reservations only ever as the hidden card of their tier (board state, opponent detail, log).
#include <gtest/gtest.h>

#include "game_page_fixture.h"
#include "glimmora_client/ui/game/game_page_state.h"

namespace glimmora {
namespace {

TEST(GamePageHiddenCards, APilesDialogOffersOnlyTheReservationAndSendsIt) {
  GameState dealt = dealtGame(humanAndThreeBots());
  GamePageFixture fixture(humanAndThreeBots(), dealt);
  GameSelection& selection = fixture.page.selection();
  QSignalSpy dialogs(&selection, &GameSelection::cardDialogRequested);

  selection.tapPile(3);
  ASSERT_EQ(dialogs.size(), 1);
  QVariantMap card = dialogs[0].at(0).toMap();
  EXPECT_TRUE(card["hidden"].toBool());
  EXPECT_EQ(card["tier"].toInt(), 3);
  EXPECT_FALSE(dialogs[0].at(1).toBool());  // no buy of an unseen card
  EXPECT_TRUE(dialogs[0].at(2).toBool());
  selection.chooseDialogCard(false);  // disabled: nothing is sent
  EXPECT_TRUE(fixture.repository->applied().empty());
  selection.chooseDialogCard(true);
  ASSERT_EQ(fixture.repository->applied().size(), 1u);
  EXPECT_EQ(fixture.repository->applied()[0].dump(),
            R"({"type":"reserve_deck","tier":3,"playerId":"human-uuid"})");
}

TEST(GamePageHiddenCards, AnEmptyPileOrAFullHandOffersNoReservation) {
  GameState dealt = dealtGame(humanAndThreeBots());
  SharedList<GlimmoraCard> full{makeCard("r1", 1, {}), makeCard("r2", 1, {}),
                                makeCard("r3", 1, {})};
  GamePageFixture fixture(humanAndThreeBots(), withPlayer(dealt.copyWith({.tier2DeckCount = 0}), 0,
                                                          {.reservedCards = full}));
  QSignalSpy dialogs(&fixture.page.selection(), &GameSelection::cardDialogRequested);
  fixture.page.selection().tapPile(2);
  EXPECT_EQ(dialogs.size(), 0);
  fixture.page.selection().tapPile(1);
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_FALSE(dialogs[0].at(2).toBool());
}

// A real local game: the human reserves from pile 3, every bot from pile 2.
TEST(GamePageHiddenCards, OfflineTheHumanSeesNoBotsPileCardAndItsOwnFaceUp) {
  IdentityCell identity;
  identity.setIdentity(kHuman);
  GamePageState page;
  page.setIdentity(&identity);
  page.setPause([](std::function<void()> resume) { resume(); });
  page.setBotMover(
      [](BotDifficulty, const std::string& playerId, const GameState&, std::stop_token) {
        return Action(ReserveFromPile{playerId, 2});
      });
  page.setPlayers(humanAndThreeBots());
  page.open(45);
  QTest::qWait(0);
  ASSERT_TRUE(page.hasState());

  page.selection().tapPile(3);
  page.selection().chooseDialogCard(true);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const PlayerState* last = page.state()->playerAt(3);
        return page.state()->turnIndex() == 0 && last->reservedCards().size() == 1;
      },
      10000));

  const GameState& seen = *page.state();
  const GameState held = page.repository()->currentState();
  for (int seat = 1; seat <= 3; ++seat) {
    SCOPED_TRACE(seat);
    ASSERT_EQ(seen.playerAt(seat)->reservedCards().size(), 1u);
    EXPECT_EQ(seen.playerAt(seat)->reservedCards()[0], GlimmoraCard::hidden(2));
    EXPECT_TRUE(seen.playerAt(seat)->reservedFromPile().empty());
    // The repository holds the real card: the screen hides it.
    EXPECT_FALSE(held.playerAt(seat)->reservedCards()[0].isHidden());
  }
  const GlimmoraCard& mine = seen.playerAt(0)->reservedCards()[0];
  EXPECT_FALSE(mine.isHidden());
  EXPECT_EQ(mine, held.playerAt(0)->reservedCards()[0]);

  // The log tells every pile reservation with its tier; only the human's shows the card.
  const std::vector<LogRow>& rows = page.log().entries().rows();
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const bool human = i == rows.size() - 1;
    EXPECT_EQ(rows[i].kind, "reserve");
    EXPECT_EQ(rows[i].blindTier, human ? 3 : 2);
    EXPECT_EQ(rows[i].card["hidden"].toBool(), !human);
    EXPECT_EQ(rows[i].card["id"].toString(),
              human ? QString::fromStdString(mine.id()) : QString("hidden"));
  }

  page.pointer().toggleOpponent("bot_0");
  QVariantList reserved = page.pointer().opponentDetail().toMap()["reserved"].toList();
  ASSERT_EQ(reserved.size(), 1);
  EXPECT_TRUE(reserved[0].toMap()["hidden"].toBool());
  EXPECT_EQ(reserved[0].toMap()["picture"].toString(), "");
  page.close();
}

}  // namespace
}  // namespace glimmora
