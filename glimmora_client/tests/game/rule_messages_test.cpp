// Every refusal the rules send reads as a plain sentence, and nothing else technical gets through.
#include <gtest/gtest.h>

#include "glimmora_client/ui/game/rule_messages.h"

namespace glimmora {
namespace {

// Each row passes one raw refusal through ruleMessageText and compares the whole sentence, so a
// changed wording on either side fails its row. Rows with the same right-hand side pin down that
// different refusals merge into one sentence, while the last rows pin down the general answer for
// text that matches no known refusal, including an empty one.
TEST(RuleMessages, EachRefusalOfTheRulesReadsAsASentence) {
  struct Case {
    // May carry details such as the card id t2_w_3 or "Need 2 gold, have 1". Those are dropped
    // from the shown sentence, but the 2 of "Tier 2 deck empty" has to survive into "The tier 2
    // pile is empty".
    const char* rules;
    const char* shown;
  };
  for (const Case& c : {
           Case{"Game is not playing", "The game is not in play"},
           Case{"Not your turn", "It is not your turn"},
           Case{"Card not found on board", "That card is no longer on the board"},
           Case{"Card t2_w_3 not found on board", "That card is no longer on the board"},
           Case{"Card t2_w_3 to reserve not found", "That card is no longer on the board"},
           Case{"Card not in reserved hand", "That card is not one of your reserved cards"},
           Case{"Card not reserved", "That card is not one of your reserved cards"},
           Case{"Maximum 3 reserved cards allowed", "You already hold three reserved cards"},
           Case{"Card to reserve not available", "Only a card on the board can be reserved"},
           Case{"Tier 2 deck empty", "The tier 2 pile is empty"},
           Case{"Cannot hold more than 10 tokens",
                "A take may not leave you with more than ten tokens"},
           Case{"Cannot take 2 gold", "Gold comes only with a reserved card"},
           Case{"Cannot take gold directly", "Gold comes only with a reserved card"},
           Case{"Not enough gems to take 2 (Need 4)",
                "Two of one colour come only from a pile of four or more"},
           Case{"Invalid move", "Take three different colours or two of one colour"},
           Case{"Invalid gem combination", "Take three different colours or two of one colour"},
           Case{"Gem white not available", "No tokens of that colour are left"},
           Case{"Cannot afford card", "You cannot pay for this card"},
           Case{"Cannot afford card: Need 2 gold, have 1", "You cannot pay for this card"},
           Case{"Player p9 not found", "This move is not allowed"},
           Case{"[json.exception.type_error.302] type must be number", "This move is not allowed"},
           Case{"", "This move is not allowed"},
       }) {
    // The raw text is streamed as well because a loop reports the same source position for each
    // row; a failing row does not stop the later ones.
    EXPECT_EQ(ruleMessageText(c.rules).toStdString(), c.shown) << c.rules;
  }
}

}  // namespace
}  // namespace glimmora
