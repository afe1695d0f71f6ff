// Where the board draws each face-up card of a tier. The state lists a tier's cards in the order
// the engine keeps them (a replacement goes to the end); the board instead keeps every card in its
// slot while it stays on the table and puts a card new to the table into the first slot freed.
#pragma once

#include <string>
#include <vector>

namespace glimmora {

// The tier's slots after `cards` (the state's list of the tier, in its order) follow `previous`
// (the slots drawn before; empty for a board not drawn yet). Each slot holds a card id; an empty id
// is a slot whose card left with nothing to replace it, kept so the cards after it stay put. A
// card still in `cards` keeps its slot; the cards new to the tier, in the state's order, fill the
// freed slots from the first, then further slots at the end. A tier without cards has no slots.
std::vector<std::string> boardSlots(const std::vector<std::string>& previous,
                                    const std::vector<std::string>& cards);

}  // namespace glimmora
