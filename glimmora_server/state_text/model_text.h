// The JSON text of the game's records, each exactly its toJson().dump(): gem counts, cards,
// nobles and player identities.
#pragma once

#include <string>
#include <vector>

#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora::json_text {

void appendGemCounts(std::string& out, const GemCounts& counts);
void appendCard(std::string& out, const GlimmoraCard& card);
void appendNoble(std::string& out, const Noble& noble);
void appendIdentity(std::string& out, const PlayerIdentity& identity);

// Whether two records are written as the same text: alike in every member, gem counts in the
// same order (GemCounts' own equality ignores the order, which the text shows).
bool sameText(const GemCounts& a, const GemCounts& b);
bool sameText(const GlimmoraCard& a, const GlimmoraCard& b);
bool sameText(const Noble& a, const Noble& b);
bool sameText(const PlayerIdentity& a, const PlayerIdentity& b);

// "[a,b]" with each item written by `appendItem(out, item)`.
template <class List, class AppendItem>
void appendList(std::string& out, const List& list, AppendItem appendItem) {
  out += '[';
  bool first = true;
  for (const auto& item : list) {
    if (!first) {
      out += ',';
    }
    first = false;
    appendItem(out, item);
  }
  out += ']';
}

}  // namespace glimmora::json_text
