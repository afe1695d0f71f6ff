// The fixed cards and nobles of the standard game, built once and shared by every game.
#pragma once

#include <vector>

#include "glimmora_shared/models/glimmora_card.h"
#include "glimmora_shared/models/noble.h"

namespace glimmora {

class StandardDeckData {
 public:
  static const std::vector<GlimmoraCard>& tier1();
  static const std::vector<GlimmoraCard>& tier2();
  static const std::vector<GlimmoraCard>& tier3();
  // The 10 nobles, "n_0" to "n_9".
  static const std::vector<Noble>& nobles();
  // A new list of all 90 cards: tier 1, then 2, then 3, each in table order.
  static std::vector<GlimmoraCard> allCards();
};

}  // namespace glimmora
