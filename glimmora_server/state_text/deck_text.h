// The text of the standard deck's cards and nobles, made once for every game the server plays:
// nearly every card and noble in a state is one of them, and their text never changes.
#pragma once

#include <string>

#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"

namespace glimmora::json_text {

// The kept text when the card or noble is exactly a standard one (every member alike, its gem
// counts in the same order); otherwise its text written afresh. Either way, its toJson().dump().
void appendDeckCard(std::string& out, const GlimmoraCard& card);
void appendDeckNoble(std::string& out, const Noble& noble);

}  // namespace glimmora::json_text
