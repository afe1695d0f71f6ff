// A room's game a few moves in, with cards drawn from the hidden piles, as the server would
// save it.
#pragma once

#include <gtest/gtest.h>

#include <random>

#include "glimmora_server/resume_token.h"
#include "glimmora_server/room_game.h"
#include "glimmora_server/store/room_record.h"

namespace glimmora::test {

// Of `players` (2 to 4) seats, "p0", "p1", ...: p0 and p1 have moved, so the turn is the third
// seat's (p0's again in a game of two).
inline RoomRecord midGameRecord(const std::string& roomId = "ABCD2345", std::size_t players = 2) {
  std::mt19937_64 random(7);
  std::vector<PlayerIdentity> seats{PlayerIdentity("p0", "Ann", "1"),
                                    PlayerIdentity("p1", "Bö €", "2")};
  for (std::size_t seat = 2; seat < players; ++seat) {
    std::string number = std::to_string(seat);
    seats.emplace_back("p" + number, "Player " + number, std::to_string(seat + 1));
  }
  RoomGame game(GameSetupHelper::setupGame(seats, random));
  EXPECT_EQ(game.apply("p0", Json{{"type", "reserve_deck"}, {"playerId", "p0"}, {"tier", 2}}),
            std::nullopt);
  EXPECT_EQ(game.apply("p1", Json{{"type", "take_gems"},
                                  {"playerId", "p1"},
                                  {"gems", {{"white", 1}, {"blue", 1}, {"green", 1}}}}),
            std::nullopt);
  RoomRecord record;
  record.roomId = roomId;
  record.turnSeconds = 60;
  record.turnMillisLeft = 12'345;
  for (const PlayerIdentity& player : game.state().players()) {
    record.seats.push_back(SeatRecord{player, resumeTokenHash("token of " + player.uuid())});
  }
  record.state = game.state();
  record.piles = game.piles();
  return record;
}

}  // namespace glimmora::test
