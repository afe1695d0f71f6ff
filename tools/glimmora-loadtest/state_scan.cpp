// Walks the frame's members in one pass, skipping what is not needed; for a seat that is not on
// turn it stops once it knows whose turn and whether the game is over (the first members).
#include "state_scan.h"

#include <stdexcept>

#include "json_cursor.h"

namespace glimmora::loadtest {

namespace {

// A gem's index here is its index in GemArray, so the order must match the one the header gives.
constexpr std::array<std::string_view, 6> kGemNames = {"white", "blue",  "green",
                                                       "red",   "black", "gold"};

void readGems(JsonCursor& in, GemArray& counts) {
  in.object([&](std::string_view name) {
    // The count is read before its name is looked up, so an unknown gem's value is consumed too
    // and the cursor reaches the next member. Gems not named keep their zero: {"blue": 2, "gold":
    // 1} gives {0, 2, 0, 0, 0, 1}.
    std::int64_t count = in.integer();
    for (std::size_t gem = 0; gem < kGemNames.size(); ++gem) {
      if (kGemNames[gem] == name) {
        counts[gem] = static_cast<int>(count);
      }
    }
    return true;
  });
}

void readCards(JsonCursor& in, std::vector<ScannedCard>& cards) {
  in.array([&](std::size_t) {
    // The reference holds while the card is read, since nothing else is appended to the list until
    // its object ends.
    ScannedCard& card = cards.emplace_back();
    in.object([&](std::string_view key) {
      if (key == "id") {
        card.id = in.string();
      } else if (key == "points") {
        card.points = static_cast<int>(in.integer());
      } else if (key == "cost") {
        readGems(in, card.cost);
      } else {
        in.skip();
      }
      return true;
    });
  });
}

void readPlayer(JsonCursor& in, ScannedState& state) {
  in.object([&](std::string_view key) {
    if (key == "gems") {
      readGems(in, state.gems);
    } else if (key == "bonuses") {
      readGems(in, state.bonuses);
    } else if (key == "reservedCards") {
      readCards(in, state.reserved);
    } else {
      in.skip();
    }
    return true;
  });
}

// The seat of the player in "players", which comes before everything else read here.
std::optional<std::size_t> readSeat(JsonCursor& in, std::string_view playerId) {
  std::optional<std::size_t> seat;
  in.array([&](std::size_t index) {
    in.object([&](std::string_view key) {
      if (key == "uuid" && in.string() == playerId) {
        seat = index;
      } else if (key != "uuid") {
        // A uuid that does not match was already consumed by the comparison above, so only other
        // members are skipped here.
        in.skip();
      }
      return true;
    });
  });
  return seat;
}

ScannedState readState(JsonCursor& in, std::string_view playerId) {
  ScannedState state;
  std::optional<std::size_t> seat;
  bool turnRead = false;
  bool statusRead = false;
  in.object([&](std::string_view key) {
    if (key == "players") {
      seat = readSeat(in, playerId);
      if (!seat) {
        throw std::runtime_error("state without the player's seat");
      }
    } else if (seat && key == "turnIndex") {
      state.turnIndex = static_cast<std::size_t>(in.integer());
      turnRead = true;
    } else if (key == "status") {
      state.finished = in.string() == "finished";
      statusRead = true;
    } else if (key == "availableGems" && seat) {
      readGems(in, state.bank);
    } else if (key == "tier1Cards" || key == "tier2Cards" || key == "tier3Cards") {
      // All three tiers go into one list, in the order the frame has them.
      readCards(in, state.board);
    } else if (key == "playerStates") {
      in.array([&](std::size_t index) {
        // Entries of "playerStates" are matched to "players" by position, not by id.
        if (seat && index == *seat) {
          readPlayer(in, state);
        } else {
          in.skip();
        }
      });
    } else {
      in.skip();
    }
    if (turnRead && statusRead) {
      // The seat can be dereferenced because turnRead is set only after a seat was found. For seat
      // 1 in an unfinished game, turnIndex 1 lets the walk go on and turnIndex 0 ends it.
      state.onTurn = !state.finished && state.turnIndex == *seat;
    }
    return !(turnRead && statusRead && !state.onTurn);
  });
  if (!turnRead || !statusRead) {
    throw std::runtime_error("state without its players, turn or status");
  }
  return state;
}

}  // namespace

std::optional<ScannedState> scanStateFrame(std::string_view frame, std::string_view playerId) {
  JsonCursor in(frame);
  std::optional<ScannedState> state;
  bool isState = false;
  in.object([&](std::string_view key) {
    // The type has to come before the data: "data" met earlier is skipped like any other member.
    // Another type ends the walk at once with an empty result.
    if (key == "type") {
      std::string_view type = in.string();
      isState = type == "game_update" || type == "game_started";
      return isState;
    }
    if (key != "data" || !isState) {
      in.skip();
      return true;
    }
    in.object([&](std::string_view member) {
      if (member != "state" && member != "initialState") {
        in.skip();
        return true;
      }
      state = readState(in, playerId);
      // readState may stop in the middle of the state, so neither this walk nor the outer one can
      // go on from there.
      return false;
    });
    return false;
  });
  if (isState && !state) {
    throw std::runtime_error("state message without a state");
  }
  return state;
}

}  // namespace glimmora::loadtest
