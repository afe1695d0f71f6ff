// The standings of a finished game: the seats still in it by points, then fewer cards, sharing a
// place on a tie; the seats that went out after them, the last one out first.
#include <gtest/gtest.h>

#include "glimmora_server/game_standings.h"

namespace glimmora {
namespace {

// Builds finished games from two numbers a seat and checks how they are ranked. finishedWith turns
// each Seat into a player of the game state, while the seat's standing goes separately into
// SeatStandings; both are matched by position, so they must list the seats in the same order.
// standingsOf joins the two, and line flattens the ranking into one string that a case can state
// and a failure shows whole. The second test drives SeatStandings itself and the JSON text.
struct Seat {
  int points;
  int cards;
  SeatStanding standing = {};
};

GameState finishedWith(const std::vector<Seat>& seats) {
  std::vector<PlayerState> players;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    std::vector<GlimmoraCard> bought;
    for (int card = 0; card < seats[i].cards; ++card) {
      // Card ids repeat from seat to seat, since only how many cards a seat holds matters to these
      // cases.
      bought.emplace_back("t1_card_" + std::to_string(card), 1, 0, Gem::red, GemCounts{});
    }
    players.push_back(PlayerState::fresh("p" + std::to_string(i))
                          .copyWith({.purchasedCards = SharedList<GlimmoraCard>(std::move(bought)),
                                     .score = seats[i].points}));
  }
  GameState::Fields fields;
  fields.status = GameStatus::finished;
  fields.playerStates = SharedList<PlayerState>(std::move(players));
  return GameState(std::move(fields));
}

// "p1:1:won p0:2:lost"
std::string line(const std::vector<Standing>& standings) {
  std::string text;
  for (const Standing& s : standings) {
    text += (text.empty() ? "" : " ") + s.playerId + ":" + std::to_string(s.place) + ":" +
            std::string(s.result);
  }
  return text;
}

TEST(GameStandingsTest, RanksTheSeatsInTheGameThenThoseThatWentOut) {
  // The number is the turn of going out, and a higher one ranks higher: secondOut takes place 2
  // and firstOut place 3 in the same game.
  const SeatStanding firstOut{SeatOut::resigned, 1, false};
  const SeatStanding secondOut{SeatOut::away, 2, false};
  const SeatStanding skipped{SeatOut::none, 0, true};
  struct Case {
    const char* name;
    std::vector<Seat> seats;
    std::string standings;
  };
  // Tied seats keep their seat order and use up the places they share: with 15, 9 and 15 points p0
  // and p2 are both first, so p1 is third, not second.
  const std::vector<Case> cases = {
      {"by points", {{12, 5}, {16, 9}, {15, 4}}, "p1:1:won p2:2:lost p0:3:lost"},
      {"fewer cards break a tie", {{15, 8}, {15, 7}}, "p1:1:won p0:2:lost"},
      {"a whole tie shares the place", {{15, 7}, {9, 3}, {15, 7}}, "p0:1:won p2:1:won p1:3:lost"},
      {"a resigner is last whatever its points",
       {{18, 9, firstOut}, {3, 2}, {5, 2}},
       "p2:1:won p1:2:lost p0:3:resigned"},
      {"the last one out ranks above the first",
       {{0, 0, firstOut}, {1, 0}, {0, 0, secondOut}},
       "p1:1:won p2:2:away p0:3:resigned"},
      {"a skipped seat is still in the game", {{2, 1, skipped}, {1, 0}}, "p0:1:won p1:2:lost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SeatStanding> standings;
    for (const Seat& seat : c.seats) {
      standings.push_back(seat.standing);
    }
    std::vector<Standing> ranked =
        standingsOf(finishedWith(c.seats), SeatStandings(std::move(standings)));
    EXPECT_EQ(line(ranked), c.standings);
  }
}

TEST(GameStandingsTest, SeatsGoOutInTurnAndAreWrittenAsJson) {
  SeatStandings seats(3);
  seats.goOut(2, SeatOut::resigned);
  seats.skip(0, true);
  seats.goOut(0, SeatOut::away);
  // Seat 2 left first and gets 1, seat 0 gets 2, which leaves one of the three seats in the game.
  EXPECT_EQ(seats[2], (SeatStanding{SeatOut::resigned, 1, false}));
  // Going out ends the skipping: the seat no longer plays at all.
  EXPECT_EQ(seats[0], (SeatStanding{SeatOut::away, 2, false}));
  EXPECT_EQ(seats.inGame(), 1u);
  EXPECT_EQ(standingsText({Standing{"p\"1", 1, 15, 7, "won"}}),
            R"([{"playerId":"p\"1","place":1,"points":15,"cards":7,"result":"won"}])");
}

}  // namespace
}  // namespace glimmora
