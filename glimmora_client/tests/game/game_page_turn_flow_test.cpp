// The game page's turn flow: bots one after another with their pause, the local player's action
// maps, failures, the victory hand-off and closing.
#include <gtest/gtest.h>

#include "game_page_fixture.h"
#include "glimmora_client/ui/game/bot_turn.h"
#include "glimmora_client/ui/game/game_winner.h"

namespace glimmora {
namespace {

std::string ordered(const GemCounts& counts) {
  return counts.toJson().dump();
}

// Moves the turn and nothing else. Publishing such a state is how these tests let the turn timer
// pass a turn without any action being applied.
GameState atSeat(GameState state, int seat) {
  return state.copyWith({.turnIndex = seat});
}

// Plays one full round under the test's control. The page asks for a pause before each bot's move
// and the fixture keeps it in pauses; releasePause ends it, and settle lets the search finish and
// its move arrive, which brings up the next seat.
TEST(GamePageTurnFlow, BotsPlayOneAfterAnotherEachAfterItsPauseBehindTheVeil) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  GamePageState& page = fixture.page;
  ASSERT_TRUE(page.hasState());
  ASSERT_TRUE(page.selection().isCurrentTurn());
  EXPECT_FALSE(page.isProcessing());

  page.selection().onTakeGem(Gem::red);
  page.selection().confirm();
  fixture.settle();

  // Seat 1 is a bot: the veil is up and its move waits for the pause, however many times the
  // turn was checked (after the move and again when the state arrived).
  for (int bot = 1; bot <= 3; ++bot) {
    SCOPED_TRACE(bot);
    EXPECT_TRUE(page.isProcessing());
    // Exactly one pause although the turn was checked twice. A second one would make the bot
    // search, and perhaps move, twice in the same turn.
    ASSERT_EQ(fixture.pauses.size(), 1u);
    EXPECT_EQ(fixture.botCalls().size(), static_cast<std::size_t>(bot - 1));
    fixture.releasePause();
    fixture.settle();
    ASSERT_EQ(fixture.botCalls().size(), static_cast<std::size_t>(bot));
    EXPECT_EQ(fixture.botCalls().back().turnIndex, bot);
    // One more than the bots that have moved, because the local player's take at the start is
    // applied too: after the first bot there are two actions.
    EXPECT_EQ(fixture.repository->applied().size(), static_cast<std::size_t>(bot + 1));
  }
  EXPECT_FALSE(page.isProcessing());
  EXPECT_TRUE(fixture.pauses.empty());
  EXPECT_TRUE(page.selection().isCurrentTurn());
  std::vector<BotCall> calls = fixture.botCalls();
  // The levels follow from the seats' names, HARD BOT 1, EASY BOT 2 and STD BOT 3, in the order in
  // which the bots moved.
  EXPECT_EQ(calls[0].difficulty, BotDifficulty::hard);
  EXPECT_EQ(calls[1].difficulty, BotDifficulty::easy);
  EXPECT_EQ(calls[2].difficulty, BotDifficulty::standard);
  EXPECT_EQ(calls[0].playerId, "bot_0");
  // Bot moves play no sound: only the click and the take.
  EXPECT_EQ(fixture.sounds.size(), 2);
}

// The name is searched for words in capitals: "hard bot" finds none and falls back to standard, as
// "Robo" does. If two words are present HARD goes before EASY, although EASY stands first in the
// name.
TEST(GamePageTurnFlow, DifficultyComesFromTheName) {
  struct Case {
    const char* name;
    BotDifficulty expected;
  };
  for (Case c : {Case{"HARD BOT 1", BotDifficulty::hard}, Case{"EASY BOT 2", BotDifficulty::easy},
                 Case{"STD BOT 3", BotDifficulty::standard}, Case{"Robo", BotDifficulty::standard},
                 Case{"EASY HARD", BotDifficulty::hard}, Case{"hard bot", BotDifficulty::standard},
                 Case{"EXPERT BOT 1", BotDifficulty::expert}}) {
    EXPECT_EQ(difficultyFromName(c.name), c.expected) << c.name;
  }
}

// On the player's own turn an empty confirm brings a hint; during a bot's turn it has to stay
// silent as well as send nothing.
TEST(GamePageTurnFlow, ConfirmDuringABotTurnDoesNothing) {
  GamePageFixture fixture(humanAndThreeBots(), atSeat(dealtGame(humanAndThreeBots()), 1));
  ASSERT_TRUE(fixture.page.isProcessing());
  fixture.page.selection().confirm();
  EXPECT_TRUE(fixture.repository->applied().empty());
  EXPECT_EQ(fixture.messages.size(), 0);
}

// The failure is armed before the pause ends, so it meets the bot's move as the next action. The
// page then stops processing although seat 1 is still to move, and does not try again by itself;
// the next published turn is what sets the bots going again.
TEST(GamePageTurnFlow, AFailingBotMoveLiftsTheVeilAndTheGameGoesOn) {
  GamePageFixture fixture(humanAndThreeBots(), atSeat(dealtGame(humanAndThreeBots()), 1));
  fixture.repository->failNextActionWith("Player bot_0 not found");
  fixture.releasePause();
  fixture.settle();
  EXPECT_FALSE(fixture.page.isProcessing());
  EXPECT_EQ(fixture.messages.size(), 0);  // a console line only
  // The repository's timer passes the turn; the next bot plays.
  fixture.repository->publish(atSeat(fixture.repository->currentState(), 2));
  fixture.settle();
  EXPECT_TRUE(fixture.page.isProcessing());
  EXPECT_EQ(fixture.pauses.size(), 1u);
}

// A pause belongs to the turn it was started for. If the turn has moved on when it ends, the move
// is dropped, since applying it would play bot_0 on bot_1's turn.
TEST(GamePageTurnFlow, ABotMoveThatComesAfterItsTurnRanOutIsDropped) {
  GamePageFixture fixture(humanAndThreeBots(), atSeat(dealtGame(humanAndThreeBots()), 1));
  // The turn timer passes bot_0's turn during its pause; the state is drawn, nobody else moves.
  fixture.repository->publish(atSeat(fixture.repository->currentState(), 2));
  fixture.settle();
  // Still the one pause from bot_0's turn: the new state does not start a second beside it.
  // bot_1's own pause begins after this one has ended.
  ASSERT_EQ(fixture.pauses.size(), 1u);
  fixture.releasePause();
  fixture.settle();
  EXPECT_TRUE(fixture.repository->applied().empty());
  // The seat now to move, bot_1, gets its own turn.
  ASSERT_EQ(fixture.pauses.size(), 1u);
  fixture.releasePause();
  fixture.settle();
  ASSERT_EQ(fixture.repository->applied().size(), 1u);
  EXPECT_EQ(fixture.repository->applied()[0]["playerId"], "bot_1");
}

// One selection and what confirming it must produce. choose works on a real page, so the rules of
// tapping apply to it as well.
struct ActionCase {
  const char* name;
  std::function<void(GamePageState&, const GameState&)> choose;
  Json expected;
  const char* sound;
};

// The state makes each selection legal: three red tokens and a gold pay for the board card at two
// red and for the reserved one at one red, and a hand of one leaves room to reserve.
TEST(GamePageTurnFlow, ConfirmSendsTheActionMapOfTheSelection) {
  GameState dealt = dealtGame(humanAndThreeBots());
  GlimmoraCard reserved = makeCard("t2_x_9", 2, {{Gem::red, 1}});
  GlimmoraCard boardCard = makeCard("t1_x_1", 1, {{Gem::red, 2}});
  GameState state = withPlayer(dealt, 0,
                               {.gems = GemCounts{{Gem::red, 3}, {Gem::gold, 1}},
                                .reservedCards = SharedList<GlimmoraCard>{reserved}})
                        .copyWith({.tier1Cards = dealt.tier1Cards().replaceAt(0, boardCard)});
  // The type follows from the selection. Tokens give take_gems; a card chosen for reserving gives
  // reserve_card; otherwise the card's place decides, buy_card from the board and buy_reserved
  // from the player's hand.
  std::vector<ActionCase> cases = {
      {"pair",
       [](GamePageState& page, const GameState&) {
         page.selection().onTakeGem(Gem::red);
         page.selection().onTakeGem(Gem::red);
       },
       {{"type", "take_gems"}, {"gems", {{"red", 2}}}, {"playerId", "human-uuid"}},
       "take_gem"},
      {"three colours in the order chosen",
       [](GamePageState& page, const GameState&) {
         page.selection().onTakeGem(Gem::green);
         page.selection().onTakeGem(Gem::white);
         page.selection().onTakeGem(Gem::black);
       },
       {{"type", "take_gems"},
        {"gems", {{"green", 1}, {"white", 1}, {"black", 1}}},
        {"playerId", "human-uuid"}},
       "take_gem"},
      {"board card bought",
       [&](GamePageState& page, const GameState&) {
         page.selection().setDraftCard(boardCard, false);
       },
       {{"type", "buy_card"}, {"cardId", boardCard.id()}, {"playerId", "human-uuid"}},
       "buy_card"},
      {"own reserved card bought",
       [&](GamePageState& page, const GameState&) {
         page.selection().setDraftCard(reserved, false);
       },
       {{"type", "buy_reserved"}, {"cardId", "t2_x_9"}, {"playerId", "human-uuid"}},
       "buy_card"},
      {"board card reserved",
       [&](GamePageState& page, const GameState&) {
         page.selection().setDraftCard(boardCard, true);
       },
       {{"type", "reserve_card"}, {"cardId", boardCard.id()}, {"playerId", "human-uuid"}},
       "reserve"},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    GamePageFixture fixture(humanAndThreeBots(), state);
    fixture.sounds.clear();
    c.choose(fixture.page, state);
    fixture.page.selection().confirm();
    ASSERT_EQ(fixture.repository->applied().size(), 1u);
    // Compared as text, so the order of the keys and of the chosen colours is checked too: green,
    // white, black must be sent in that order.
    EXPECT_EQ(fixture.repository->applied()[0].dump(), c.expected.dump());
    // After a successful action the selection is empty. A failed one keeps it, as the next test
    // shows.
    EXPECT_TRUE(fixture.page.selection().selectedGems().empty());
    EXPECT_FALSE(fixture.page.selection().draftCard().has_value());
    // The last sound, because tapping the tokens plays clicks before the one that belongs to the
    // action.
    EXPECT_EQ(fixture.sounds.last().at(0).toString(), c.sound);
  }
}

// Here the page's own check lets the take pass and the repository refuses it. The player keeps
// both tokens chosen and can change the selection instead of starting again.
TEST(GamePageTurnFlow, AFailedActionKeepsTheSelectionAndSaysWhy) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  fixture.page.selection().onTakeGem(Gem::red);
  fixture.page.selection().onTakeGem(Gem::blue);
  // The repository's wording differs from the message expected below: the page recognises this
  // reason and shows its own sentence for it.
  fixture.repository->failNextActionWith("Cannot hold more than 10 tokens");
  fixture.page.selection().confirm();
  EXPECT_FALSE(fixture.page.isProcessing());
  EXPECT_EQ((fixture.page.selection().selectedGems()), (GemCounts{{Gem::red, 1}, {Gem::blue, 1}}));
  ASSERT_EQ(fixture.messages.size(), 1);
  EXPECT_EQ(fixture.lastMessage(),
            "Action Failed: A take may not leave you with more than ten tokens");
  EXPECT_EQ(fixture.messages.last().at(1).value<MessageBar::Kind>(), MessageBar::Kind::Failure);
  EXPECT_EQ(fixture.messages.last().at(2).toInt(), 4000);
}

// The selection is legal when made and stops being so, or is too much for the hand, by the time it
// is confirmed. The page checks the rules again at confirm and sends nothing, unlike the test
// before, where the refusal came from the repository.
TEST(GamePageTurnFlow, TheRulesRefuseAStaleOrOverfullTakeBeforeItIsSent) {
  struct Case {
    const char* name;
    int redLeft;  // in the bank when confirming
    GemCounts held;
    const char* message;
  };
  // In the first case red is emptied after it was chosen. In the second the bank is no obstacle,
  // but the player holds 4 + 5 = 9 tokens and two more would make 11. Tapping does not count the
  // hand, so this shows at confirm.
  for (const Case& c : {Case{"the pile emptied while the selection was kept",
                             0,
                             {},
                             "No tokens of that colour are left"},
                        Case{"more than ten tokens",
                             7,
                             {{Gem::white, 4}, {Gem::black, 5}},
                             "A take may not leave you with more than ten tokens"}}) {
    SCOPED_TRACE(c.name);
    GameState state = withPlayer(dealtGame(humanAndThreeBots()), 0, {.gems = c.held});
    GamePageFixture fixture(humanAndThreeBots(), state);
    fixture.page.selection().onTakeGem(Gem::red);
    fixture.page.selection().onTakeGem(Gem::blue);
    GemCounts bank = state.availableGems();
    bank.set(Gem::red, c.redLeft);
    fixture.repository->publish(state.copyWith({.availableGems = bank}));
    // Without this the page would still be checking against the state in which the red pile had
    // tokens.
    fixture.settle();
    fixture.page.selection().confirm();
    EXPECT_TRUE(fixture.repository->applied().empty());
    EXPECT_EQ(fixture.lastMessage().toStdString(), std::string("Action Failed: ") + c.message);
    // Two things must leave the selection alone: the arrival of the new state and the refused
    // confirm.
    EXPECT_EQ(ordered(fixture.page.selection().selectedGems()),
              ordered({{Gem::red, 1}, {Gem::blue, 1}}));
    EXPECT_FALSE(fixture.page.isProcessing());
  }
}

// An empty confirm is a Hint, not a Failure. The text asks the player to choose tokens or a card
// first.
TEST(GamePageTurnFlow, ConfirmWithNothingChosenHints) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  fixture.page.selection().confirm();
  EXPECT_TRUE(fixture.repository->applied().empty());
  EXPECT_EQ(fixture.lastMessage(), "请先选择筹码或卡牌");
  EXPECT_EQ(fixture.messages.last().at(1).value<MessageBar::Kind>(), MessageBar::Kind::Hint);
  EXPECT_EQ(fixture.messages.last().at(2).toInt(), 4000);
}

// Without an identity the page cannot tell which seat is the local one, so isCurrentTurn is false
// at any turn and a selection made earlier is not sent.
TEST(GamePageTurnFlow, ConfirmWithoutAnIdentityDoesNothing) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  fixture.page.selection().onTakeGem(Gem::red);
  fixture.page.setIdentity(nullptr);
  fixture.page.selection().confirm();
  EXPECT_TRUE(fixture.repository->applied().empty());
  EXPECT_FALSE(fixture.page.selection().isCurrentTurn());
}

// Builds an ended game from one score and one number of bought cards per seat. purchased needs an
// entry for each score, and there may be no more scores than seats. The scores are set directly
// and do not come from the cards, so a test can combine points and cards freely.
GameState finishedGame(std::vector<int> scores, std::vector<int> purchased,
                       const std::vector<PlayerIdentity>& seats = humanAndThreeBots()) {
  GameState state = dealtGame(seats);
  for (std::size_t seat = 0; seat < scores.size(); ++seat) {
    std::vector<GlimmoraCard> cards;
    for (int i = 0; i < purchased[seat]; ++i) {
      // The seat and the number make each card's id different, as in c2_0 for the first card of
      // seat 2.
      cards.push_back(makeCard("c" + std::to_string(seat) + "_" + std::to_string(i), 1, {}));
    }
    state = withPlayer(state, seat,
                       {.purchasedCards = SharedList<GlimmoraCard>(cards), .score = scores[seat]});
  }
  return state.copyWith({.turnIndex = 0, .status = GameStatus::finished});
}

// In the second case three players have 16 points and are ordered by 7, 8 and 9 cards, while the
// fourth, with just 2 cards, comes last on 3 points: cards matter between equal points alone. In
// the third, seats 0 and 2 are equal in both, and the earlier seat goes first.
TEST(GamePageTurnFlow, PlayersRankByPointsThenFewestCardsThenTheEarlierSeat) {
  struct Case {
    std::vector<int> scores;
    std::vector<int> purchased;
    std::vector<std::string> order;
  };
  for (const Case& c : {
           Case{{12, 15, 17, 9}, {5, 5, 5, 5}, {"bot_1", "bot_0", "human-uuid", "bot_2"}},
           Case{{16, 16, 3, 16}, {9, 7, 2, 8}, {"bot_0", "bot_2", "human-uuid", "bot_1"}},
           Case{{15, 14, 15, 0}, {6, 6, 6, 0}, {"human-uuid", "bot_1", "bot_0", "bot_2"}},
           Case{{0, 0, 0, 0}, {0, 0, 0, 0}, {"human-uuid", "bot_0", "bot_1", "bot_2"}},
       }) {
    std::vector<std::string> order;
    for (const PlayerState& player : rankPlayers(finishedGame(c.scores, c.purchased))) {
      order.push_back(player.playerId());
    }
    EXPECT_EQ(order, c.order);
  }
}

// The victory hand-off's standings: rank, name, points, cards, nobles and whose row is local.
QString standingsText(const QVariantList& standings) {
  QStringList rows;
  for (const QVariant& row : standings) {
    QVariantMap standing = row.toMap();
    // The sixth place follows the fifth without a space because " (me)" brings its own; for other
    // rows it is empty, so no blank is left at the end.
    rows << QStringLiteral("%1 %2 %3 %4 %5%6")
                .arg(standing["rank"].toInt())
                .arg(standing["name"].toString())
                .arg(standing["points"].toInt())
                .arg(standing["cards"].toInt())
                .arg(standing["nobles"].toInt())
                .arg(standing["isLocal"].toBool() ? " (me)" : "");
  }
  return rows.join(" | ");
}

// The page looks at the finished state three times: at the confirm, when the state arrives and at
// the explicit checkTurn. One victory screen may come of it. The winner is a bot although the
// local player made the last move, so taking the player who moved for the winner would fail here.
TEST(GamePageTurnFlow, AFinishedGameSeenTwiceShowsOneVictoryScreenWithTheRealWinner) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  // Replaces the result of the next action by an ended game. The scores run by seat, Ada 14, HARD
  // BOT 1 15, EASY BOT 2 17 and STD BOT 3 16, and the expected text has them sorted.
  fixture.repository->setAdvance([](const GameState&, const Json&) {
    return finishedGame({14, 15, 17, 16}, {4, 4, 4, 4});
  });
  fixture.page.selection().onTakeGem(Gem::red);
  fixture.page.selection().confirm();  // checks the turn at once, and again when the state arrives
  fixture.settle();
  fixture.page.checkTurn();
  ASSERT_EQ(fixture.gameOvers.size(), 1);
  EXPECT_EQ(standingsText(fixture.gameOvers[0].at(0).toList()),
            "1 EASY BOT 2 17 4 0 | 2 STD BOT 3 16 4 0 | 3 HARD BOT 1 15 4 0 | 4 Ada 14 4 0 (me)");
  EXPECT_TRUE(fixture.gameOvers[0].at(1).toBool());  // against bots: "PLAY AGAIN"
}

// Two people share the screen: neither is "me" on the victory screen.
TEST(GamePageTurnFlow, AGameWithTwoHumansOffersNoPlayAgain) {
  // The game is already finished when the page is built, so the hand-off has to come from the
  // first state, with no move made.
  std::vector<PlayerIdentity> seats = {kHuman, PlayerIdentity("p2", "Bea", "avatar_2")};
  GamePageFixture fixture(seats, finishedGame({3, 15}, {1, 6}, seats));
  ASSERT_EQ(fixture.gameOvers.size(), 1);
  EXPECT_EQ(standingsText(fixture.gameOvers[0].at(0).toList()), "1 Bea 15 6 0 | 2 Ada 3 1 0");
  EXPECT_FALSE(fixture.gameOvers[0].at(1).toBool());
}

// Closes the page while a bot's pause is pending, then lets the pause end and a new state arrive.
// Closing also disposes the repository. The spy is made before close(), so a redraw caused by
// closing itself would count as well.
TEST(GamePageTurnFlow, NothingReachesAClosedPage) {
  GamePageFixture fixture(humanAndThreeBots(), atSeat(dealtGame(humanAndThreeBots()), 1));
  ASSERT_EQ(fixture.pauses.size(), 1u);
  QSignalSpy redraws(&fixture.page, &GamePageState::turnChanged);
  fixture.page.close();
  EXPECT_TRUE(fixture.repository->disposed());

  fixture.releasePause();  // the bot's pause ends after the page has closed
  fixture.repository->publish(atSeat(fixture.repository->currentState(), 0));
  fixture.settle();
  EXPECT_TRUE(fixture.botCalls().empty());
  EXPECT_TRUE(fixture.repository->applied().empty());
  EXPECT_EQ(redraws.size(), 0);
}

// Between releasePause and close there is no settle, so the search has been started but its move
// has not been taken in. The settle after closing gives the late result its chance to do harm.
TEST(GamePageTurnFlow, ABotSearchThatEndsAfterClosingAppliesNothing) {
  GamePageFixture fixture(humanAndThreeBots(), atSeat(dealtGame(humanAndThreeBots()), 1));
  fixture.releasePause();  // the search is on its way
  fixture.page.close();
  fixture.settle();
  EXPECT_TRUE(fixture.repository->applied().empty());
}

TEST(GamePageTurnFlow, ClosingThePageStopsABotThatIsThinking) {
  GamePageFixture fixture(humanAndThreeBots(), atSeat(dealtGame(humanAndThreeBots()), 1));
  // Makes the search go on until it is told to stop, and so has to be set before the pause ends.
  // If closing did not stop it, botStopped would stay false and the second wait would run out.
  fixture.botThinksUntilStopped = true;
  fixture.releasePause();
  // Makes sure that the search has really begun; closing any earlier would test a search that
  // never ran.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.botCalls().empty(); }, 5000));
  fixture.page.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.botStopped.load(); }, 5000));
  fixture.settle();
  EXPECT_TRUE(fixture.repository->applied().empty());
}

// The turn is at a bot's seat, yet there is no veil and no pause: online the page leaves that move
// to the server. The seat list is empty, so names and the bot mark come from the state, and the
// repository is initialised with that empty list.
TEST(GamePageTurnFlow, AnOnlinePageTakesItsSeatsFromTheStateAndPlaysNoBot) {
  GameState dealt = atSeat(dealtGame(humanAndThreeBots()), 2);
  GamePageFixture fixture({}, dealt, /*online=*/true);
  GamePageState& page = fixture.page;
  EXPECT_TRUE(page.isOnline());
  EXPECT_EQ(page.board().currentPlayerName(), "EASY BOT 2");
  EXPECT_FALSE(page.isProcessing());
  EXPECT_TRUE(fixture.pauses.empty());
  const std::vector<OpponentRow>& opponents = page.board().opponents().rows();
  ASSERT_EQ(opponents.size(), 3u);
  EXPECT_EQ(opponents[0].name, "HARD BOT 1");
  EXPECT_TRUE(opponents[0].isBot);
  ASSERT_TRUE(fixture.repository->initializedWith().has_value());
  EXPECT_TRUE(fixture.repository->initializedWith()->empty());
}

TEST(GamePageTurnFlow, TheHeaderCountsTheRoundsOfStatesThatCameFasterThanTheyWereDrawn) {
  GameState state = dealtGame({kHuman, PlayerIdentity("p2", "Bo", "avatar_2")});
  GamePageFixture fixture({}, state, /*online=*/true);
  QSignalSpy roundChanged(&fixture.page.log(), &MoveLog::roundChanged);
  // Two whole rounds of passes published at once: the page draws the last state when the first
  // arrives, and the log hears every one.
  for (int turn = 0; turn < 4; ++turn) {
    // Each state is built on the one before, so the log gets four consecutive passes. With two
    // players that is two rounds, from round 1 to round 3; a log fed just by the states that were
    // drawn would have missed some.
    state = passTurn(state, Json::object());
    fixture.repository->publish(state);
  }
  fixture.settle();
  EXPECT_EQ(fixture.page.log().round(), 3);
  EXPECT_FALSE(roundChanged.isEmpty());
}

// Publishes new tokens, bonuses and reserved cards for seat 1, the first opponent. The row has to
// change where it stands: a removal would make the list build its entry anew.
TEST(GamePageTurnFlow, AnOpponentsEntryShowsTokensReservedAndBonusesAndChangesInPlace) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  KeyedListModel<OpponentRow>& opponents = fixture.page.board().opponents();
  QSignalSpy changed(&opponents, &QAbstractItemModel::dataChanged);
  QSignalSpy removed(&opponents, &QAbstractItemModel::rowsRemoved);
  GameState state = withPlayer(
      fixture.repository->currentState(), 1,
      {.gems = GemCounts{{Gem::red, 3}, {Gem::gold, 1}, {Gem::blue, 2}},
       .bonuses = GemCounts{{Gem::white, 2}, {Gem::black, 1}},
       .reservedCards = SharedList<GlimmoraCard>({makeCard("r1", 2, {}), makeCard("r2", 1, {})})});
  fixture.repository->publish(state);
  fixture.settle();
  const OpponentRow& row = opponents.rows()[0];
  EXPECT_EQ(row.name, "HARD BOT 1");
  // Gold counts as a token here: 3 red + 1 gold + 2 blue = 6.
  EXPECT_EQ(row.tokens, 6);
  EXPECT_EQ(row.reserved, 2);
  // Five fixed places without gold, white first and black last, with a 0 for each colour the
  // opponent has no bonus in.
  EXPECT_EQ(row.bonuses, (QVariantList{2, 0, 0, 0, 1}));
  EXPECT_EQ(removed.size(), 0);
  // Three values changed but the model reports the row once, and the entries of the other
  // opponents are not reported at all.
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed[0].at(0).toModelIndex().row(), 0);
}

// The other seats are all bots, which in a local game offers "PLAY AGAIN"; being online is what
// makes the second argument false here.
TEST(GamePageTurnFlow, AnOnlineGameEndsWithoutPlayAgain) {
  GamePageFixture fixture({}, finishedGame({1, 2, 16, 3}, {1, 1, 1, 1}), /*online=*/true);
  ASSERT_EQ(fixture.gameOvers.size(), 1);
  // Online the names come from the state's seats.
  EXPECT_EQ(standingsText(fixture.gameOvers[0].at(0).toList()).section(" | ", 0, 0),
            "1 EASY BOT 2 16 1 0");
  EXPECT_FALSE(fixture.gameOvers[0].at(1).toBool());
}

// This repository is given no seat to return to, unlike the one in the reconnect tests, so the
// page does not search for a new connection and shows the loss at once.
TEST(GamePageTurnFlow, ALostConnectionIsShownAndTheBoardTakesNoMoreMoves) {
  GameState dealt = dealtGame({kHuman, PlayerIdentity("p2", "Bo", "avatar_2")});
  GamePageFixture fixture({}, dealt, /*online=*/true);
  GamePageState& page = fixture.page;
  ASSERT_TRUE(page.board().isMyTurn());
  page.selection().onTakeGem(Gem::red);
  emit fixture.repository->connectionLost("The server closed the connection", 1006);
  EXPECT_EQ(page.connection().connectionLostReason(), "The server closed the connection");
  EXPECT_FALSE(page.board().isMyTurn());
  ASSERT_EQ(fixture.messages.size(), 1);
  EXPECT_EQ(fixture.messages[0].at(0).toString(),
            "Connection lost: The server closed the connection");
  EXPECT_EQ(fixture.messages[0].at(1).value<MessageBar::Kind>(), MessageBar::Kind::Failure);
  // A red token was chosen before the drop. confirm has to check the connection itself, because a
  // selection made earlier could otherwise still be sent.
  page.selection().confirm();
  EXPECT_TRUE(fixture.repository->applied().empty());
  // Told once, however often the connection reports it.
  emit fixture.repository->connectionLost("again", 1006);
  EXPECT_EQ(fixture.messages.size(), 1);
}

}  // namespace
}  // namespace glimmora
