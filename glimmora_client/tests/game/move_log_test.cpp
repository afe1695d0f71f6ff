// The game log and the last move lit, over the states of whole bot games: one entry per turn,
// newest first, added in place; what each turn changed on the board; and the turn's call when it
// comes back to the local player.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "game_page_fixture.h"
#include "glimmora_client/ui/game/move_log.h"
#include "glimmora_client/ui/game/seat_names.h"
#include "glimmora_shared/ai/utils/bot_game.h"
#include "glimmora_shared/logic/history/move_description.h"
#include "glimmora_shared/logic/history/round_count.h"

namespace glimmora {
namespace {

// One turn: the action in JSON form and the state that it led to.
struct PlayedTurn {
  Json action;
  GameState state;
};

// The state before turn i is turns[i - 1].state, or first when i is 0.
struct PlayedGame {
  std::vector<PlayerIdentity> seats;
  GameState first;
  std::vector<PlayedTurn> turns;
};

// Seat 0 plays as the local player; every seat is a bot of BotGame's ("bot_{i}").
PlayedGame playGame(std::uint64_t seed) {
  // The tests lean on what their seeds yield: 11 must reach a finished game, 5 must show both a
  // refill and a noble, and 3 must last at least ten turns.
  BotGame game({BotDifficulty::standard, BotDifficulty::easy, BotDifficulty::standard}, seed);
  PlayedGame played{{}, game.initialState(), {}};
  for (const PlayerIdentity& seat : game.initialState().players()) {
    played.seats.push_back(seat);
  }
  game.play(600, [&](const BotTurn& turn) {
    // In the engine protocol's form: a refilled row's card rides along as "replacementCard".
    Json action = actionToJson(turn.action);
    // A card reserved blind from a pile is also drawn, but it fills no gap in a row. It is left
    // out here, so the tests do not expect it to be lit on the board.
    if (turn.drawn && !std::holds_alternative<ReserveFromPile>(turn.action)) {
      action["replacementCard"] = turn.drawn->toJson();
    }
    played.turns.push_back({std::move(action), turn.state});
  });
  return played;
}

// Keeps the uuids, since actions name their player by uuid, and replaces the names. Seat 0 becomes
// the person "Ada"; the others stay bots, as "HARD BOT 1" and "HARD BOT 2".
std::vector<PlayerIdentity> namedSeats(const std::vector<PlayerIdentity>& seats) {
  std::vector<PlayerIdentity> named;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    named.emplace_back(seats[i].uuid(), i == 0 ? "Ada" : "HARD BOT " + std::to_string(i), "1",
                       i != 0);
  }
  return named;
}

// Records a whole game state by state, then compares every row with the action that was played.
// The log itself sees only states, so mover, kind and round must all be worked out from the
// difference between two of them.
TEST(MoveLog, AWholeGameIsToldTurnByTurnNewestFirstWithoutRebuildingTheList) {
  const PlayedGame game = playGame(11);
  ASSERT_TRUE(game.turns.back().state.status() == GameStatus::finished);
  const std::vector<PlayerIdentity> seats = namedSeats(game.seats);
  const PlayerIdentity& me = seats[0];

  MoveLog log;
  KeyedListModel<LogRow>& entries = log.entries();
  QAbstractItemModelTester tester(&entries, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy resets(&entries, &QAbstractItemModel::modelReset);
  QSignalSpy removed(&entries, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&entries, &QAbstractItemModel::dataChanged);
  QSignalSpy inserted(&entries, &QAbstractItemModel::rowsInserted);

  // The first state has nothing before it to compare with, so it only sets the starting point and
  // adds no row.
  EXPECT_FALSE(log.record(game.first, seats, me));
  EXPECT_EQ(entries.rowCount(), 0);
  std::vector<GameState> seen{game.first};
  std::vector<int> rounds;
  for (const PlayedTurn& turn : game.turns) {
    // Taken before the turn's own state is added, so it is the round in which the turn is played
    // and not the one it may open.
    rounds.push_back(roundOf(seen));
    EXPECT_TRUE(log.record(turn.state, seats, me));
    // The same state again tells nothing more.
    EXPECT_FALSE(log.record(turn.state, seats, me));
    seen.push_back(turn.state);
  }

  ASSERT_EQ(entries.rowCount(), static_cast<int>(game.turns.size()));
  // One insertion signal per turn: rows are never added in batches here.
  EXPECT_EQ(inserted.size(), entries.rowCount());
  for (const QList<QVariant>& insertion : inserted) {
    // Argument 1 of rowsInserted is the first new row; 0 means that the entry went in at the top.
    EXPECT_EQ(insertion[1].toInt(), 0);
  }
  // With no reset, removal or data change, a view can keep the entries it already shows and only
  // add the new one.
  EXPECT_EQ(resets.size(), 0);
  EXPECT_EQ(removed.size(), 0);
  EXPECT_EQ(changed.size(), 0);

  // Row 0 is the last turn; each row tells its turn's mover, kind and round.
  const std::vector<LogRow>& rows = entries.rows();
  for (std::size_t i = 0; i < game.turns.size(); ++i) {
    // The list runs backwards: in a game of 40 turns, turn 0 is in row 39 and turn 39 in row 0.
    const LogRow& row = rows[game.turns.size() - 1 - i];
    const Json& action = game.turns[i].action;
    const std::string mover = action.value("playerId", "");
    SCOPED_TRACE(i);
    const auto seat = std::find_if(seats.begin(), seats.end(),
                                   [&](const PlayerIdentity& s) { return s.uuid() == mover; });
    ASSERT_NE(seat, seats.end());
    EXPECT_EQ(row.playerName, seatDisplayName(*seat));
    EXPECT_EQ(row.isLocal, mover == me.uuid());
    EXPECT_EQ(row.round, rounds[i]);
    const std::string type = action.value("type", "");
    // Buying from the board or the hand counts as one kind, and so does reserving a card or from a
    // pile. Any other type is expected to read as a pass.
    const QString expected = type == "take_gems"                                ? "take"
                             : type == "buy_card" || type == "buy_reserved"     ? "buy"
                             : type == "reserve_card" || type == "reserve_deck" ? "reserve"
                                                                                : "pass";
    EXPECT_EQ(row.kind, expected) << action.dump();
    // Only the turn that ended the game carries the mark.
    EXPECT_EQ(row.finished, i + 1 == game.turns.size());
  }
}

// Works out from the states before and after each turn what should be lit, and compares it with
// lastMove() right after that turn is recorded.
TEST(MoveLog, TheLastMoveLightsWhatAnOpponentChangedAndNothingOfTheLocalPlayers) {
  const PlayedGame game = playGame(5);
  const std::vector<PlayerIdentity> seats = namedSeats(game.seats);
  MoveLog log;
  // Without this starting point the first turn would have no state to be compared with.
  log.record(game.first, seats, seats[0]);

  GameState before = game.first;
  int serial = 0;
  bool sawRefill = false;
  bool sawNoble = false;
  for (const PlayedTurn& turn : game.turns) {
    log.record(turn.state, seats, seats[0]);
    const QVariantMap lit = log.lastMove();
    SCOPED_TRACE(turn.action.dump());
    // The serial must rise on every turn, the local player's included, so two turns that light the
    // same things can still be told apart.
    EXPECT_GT(lit["serial"].toInt(), serial);
    serial = lit["serial"].toInt();
    const std::string mover = turn.action.value("playerId", "");
    // A turn of the local player names no player and lights neither bank piles nor a noble.
    if (mover == seats[0].uuid()) {
      EXPECT_EQ(lit["playerId"].toString(), "");
      EXPECT_TRUE(lit["bankGems"].toStringList().isEmpty());
      EXPECT_TRUE(lit["noble"].toMap().isEmpty());
    } else {
      EXPECT_EQ(lit["playerId"].toString().toStdString(), mover);
      QStringList piles;
      for (Gem gem : kAllGems) {
        // A change in either direction counts: tokens taken lower a pile and tokens paid raise it.
        // The names are gathered in the order of kAllGems, which the lit list must follow.
        if (before.availableGems()[gem] != turn.state.availableGems()[gem]) {
          piles.append(QString::fromLatin1(gemName(gem).data()));
        }
      }
      EXPECT_EQ(lit["bankGems"].toStringList(), piles);
      // Null when the turn brought no new card to a row, as when tokens are taken; then no card
      // may be lit.
      if (const Json* replacement =
              turn.action.contains("replacementCard") && !turn.action["replacementCard"].is_null()
                  ? &turn.action["replacementCard"]
                  : nullptr) {
        // The lit card is the one that came into the row, not the one that left it.
        EXPECT_EQ(lit["cardIds"].toStringList(),
                  QStringList{QString::fromStdString((*replacement)["id"].get<std::string>())});
        sawRefill = true;
      } else {
        EXPECT_TRUE(lit["cardIds"].toStringList().isEmpty());
      }
      for (const MoveEvent& event : describeMove(before, turn.state)) {
        if (event.kind == MoveEventKind::noble) {
          EXPECT_EQ(lit["noble"].toMap()["id"].toString().toStdString(), event.noble->id());
          // The visitor is named as in the newest log row, which belongs to this same turn.
          EXPECT_EQ(lit["noble"].toMap()["visitor"].toString(),
                    log.entries().rows().front().playerName);
          sawNoble = true;
        }
      }
    }
    // Moves on after local turns too; otherwise the next opponent would be charged with the local
    // player's changes.
    before = turn.state;
  }
  // These two make sure that the checks inside the branches above really ran in this game.
  EXPECT_TRUE(sawRefill);
  EXPECT_TRUE(sawNoble);
}

// Jumps from turn 0 to turn 9, leaving out the eight states between. The log cannot tell who did
// what across such a gap, so it adds a single "resumed" row with no player and lights nobody's
// move.
TEST(MoveLog, StatesThatDoNotFollowEachOtherSayOnlyThatTheGameResumed) {
  const PlayedGame game = playGame(3);
  const std::vector<PlayerIdentity> seats = namedSeats(game.seats);
  MoveLog log;
  log.record(game.turns[0].state, seats, seats[0]);
  EXPECT_TRUE(log.record(game.turns[9].state, seats, seats[0]));

  ASSERT_EQ(log.entries().rowCount(), 1);
  const LogRow& row = log.entries().rows().front();
  EXPECT_EQ(row.kind, "resumed");
  EXPECT_EQ(row.playerName, "");
  // Told in the round the game resumed in.
  EXPECT_EQ(row.round,
            nextRound(roundAtJoin(game.turns[0].state), game.turns[0].state, game.turns[9].state));
  EXPECT_EQ(log.lastMove()["playerId"].toString(), "");
}

// On an English system each name comes back letter for letter, the trailing space of "HARD BOT 1 "
// included.
TEST(MoveLog, BotNamesAreShownInTheScreensLanguageAndOtherNamesAsGiven) {
  struct Case {
    PlayerIdentity seat;
    const char* shown;
  };
  for (const Case& c : {
           Case{PlayerIdentity("bot_0", "HARD BOT 1", "2", true), "HARD BOT 1"},
           Case{PlayerIdentity("bot_1", "EXPERT BOT 12", "2", true), "EXPERT BOT 12"},
           // A person may call themselves anything, a bot's pattern included.
           Case{PlayerIdentity("u", "HARD BOT 1", "2", false), "HARD BOT 1"},
           Case{PlayerIdentity("bot_2", "HARD BOT 1 ", "2", true), "HARD BOT 1 "},
           Case{PlayerIdentity("u", "艾达", "2", false), "艾达"},
       }) {
    EXPECT_EQ(seatDisplayName(c.seat), c.shown) << c.seat.name();
  }
}

// Plays one full round of four seats, with each bot held at its pause until the test releases it.
TEST(GamePageTurnCall, TheTurnCallsOnlyWhenItComesBackFromAnotherSeat) {
  GamePageFixture fixture(humanAndThreeBots(), dealtGame(humanAndThreeBots()));
  // Listening starts before the page settles, so a call made on opening would be caught.
  QSignalSpy calls(&fixture.page, &GamePageState::turnCameBack);
  fixture.settle();
  // The game opens on the local player's turn: nothing came back.
  EXPECT_EQ(calls.size(), 0);

  fixture.page.selection().onTakeGem(Gem::red);
  fixture.page.selection().confirm();
  fixture.settle();
  // Checked before each release: no call may come after the local player's move or after the first
  // two bots. Only the third bot's move hands the turn back.
  for (int bot = 1; bot <= 3; ++bot) {
    EXPECT_EQ(calls.size(), 0);
    fixture.releasePause();
    fixture.settle();
  }
  EXPECT_TRUE(fixture.page.board().isMyTurn());
  EXPECT_EQ(calls.size(), 1);
  // The log told all four turns, the local player's first (now last in the list).
  KeyedListModelBase* log = &fixture.page.log().entries();
  ASSERT_EQ(log->rowCount(), 4);
  EXPECT_EQ(log->data(log->index(3), LogRow::kPlayerName).toString(), "Ada");
  EXPECT_EQ(log->data(log->index(0), LogRow::kPlayerName).toString(), "STD BOT 3");
}

// Two passes arrive before the page settles. Had the log compared only the drawn states, it would
// have missed the one between them and could not have told both turns.
TEST(GamePageLog, StatesPublishedTogetherAreEachToldThoughOnlyTheLastIsDrawn) {
  const std::vector<PlayerIdentity> seats = humanAndThreeBots();
  GamePageFixture fixture({}, dealtGame(seats), true);
  const GameState first = fixture.repository->currentState();
  const GameState second = passTurn(first, {});
  // Both arrive before the page draws either, as two updates in one network read do.
  fixture.repository->publish(second);
  // Built from second, not from the repository's state, so the two updates follow each other: Ada
  // passes, then the first bot.
  fixture.repository->publish(passTurn(second, {}));
  fixture.settle();

  KeyedListModelBase* log = &fixture.page.log().entries();
  ASSERT_EQ(log->rowCount(), 2);
  EXPECT_EQ(log->data(log->index(0), LogRow::kKind).toString(), "pass");
  EXPECT_EQ(log->data(log->index(0), LogRow::kPlayerName).toString(), "HARD BOT 1");
  EXPECT_EQ(log->data(log->index(1), LogRow::kPlayerName).toString(), "Ada");
  // What is lit belongs to the later of the two passes.
  EXPECT_EQ(fixture.page.log().lastMove()["playerId"].toString(), "bot_0");
}

}  // namespace
}  // namespace glimmora
