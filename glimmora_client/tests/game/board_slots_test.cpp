// Where the board draws a tier's cards from one state to the next: a table of before/after rows.
#include "glimmora_client/ui/game/board_slots.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using Ids = std::vector<std::string>;

struct SlotCase {
  const char* name;
  Ids before;
  // The state's list of the tier.
  Ids cards;
  Ids after;
};

TEST(BoardSlots, CardsKeepTheirSlotsAndNewcomersFillTheFreedOnes) {
  const SlotCase cases[] = {
      {"first state: the state's order", {}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"nothing changed", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      // The engine puts the replacement at the end of the tier; the board puts it where the
      // bought or reserved card lay.
      {"the first card bought", {"a", "b", "c", "d"}, {"b", "c", "d", "e"}, {"e", "b", "c", "d"}},
      {"a middle card reserved", {"a", "b", "c", "d"}, {"a", "b", "d", "e"}, {"a", "b", "e", "d"}},
      {"the last card bought", {"a", "b", "c", "d"}, {"a", "b", "c", "e"}, {"a", "b", "c", "e"}},
      {"a card shown in another slot than the state's place",
       {"e", "b", "c", "d"},
       {"c", "d", "e", "f"},
       {"e", "f", "c", "d"}},
      {"pile empty: the slot stays empty",
       {"a", "b", "c", "d"},
       {"a", "c", "d"},
       {"a", "", "c", "d"}},
      {"pile empty, last slot", {"a", "b", "c", "d"}, {"a", "b", "c"}, {"a", "b", "c", ""}},
      {"an empty slot stays empty while no card comes",
       {"a", "", "c", "d"},
       {"c", "d"},
       {"", "", "c", "d"}},
      {"several changes at once (a state jump after a reconnection)",
       {"a", "b", "c", "d"},
       {"b", "d", "x", "y"},
       {"x", "b", "y", "d"}},
      {"more cards than slots go to the end",
       {"a", "b"},
       {"a", "b", "c", "d"},
       {"a", "b", "c", "d"}},
      {"a card new to an emptied slot",
       {"", "b", "c", "d"},
       {"b", "c", "d", "e"},
       {"e", "b", "c", "d"}},
      {"a new game: no card stays, the state's order",
       {"a", "b", "c", "d"},
       {"p", "q", "r", "s"},
       {"p", "q", "r", "s"}},
      {"the tier emptied", {"a", "", "", ""}, {}, {}},
  };
  for (const SlotCase& c : cases) {
    EXPECT_EQ(boardSlots(c.before, c.cards), c.after) << c.name;
  }
}

}  // namespace
}  // namespace glimmora
