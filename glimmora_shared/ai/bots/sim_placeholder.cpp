// Placeholder cards for simulated pile reservations.
#include "glimmora_shared/ai/bots/sim_placeholder.h"

namespace glimmora {

std::optional<GlimmoraCard> placeholderCardFor(const Action& move, const std::string& cardId) {
  const auto* reserve = std::get_if<ReserveFromPile>(&move);
  if (reserve == nullptr) {
    return std::nullopt;
  }
  return GlimmoraCard(cardId, reserve->tier, 0, Gem::white, GemCounts{});
}

}  // namespace glimmora
