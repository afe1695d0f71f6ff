// Placeholder cards for simulated blind reserves.
#include "glimmora_shared/ai/bots/sim_placeholder.h"

namespace glimmora {

bool needsPlaceholderCard(const Json& move) {
  auto type = move.find("type");
  return type != move.end() && type->is_string() &&
         type->get_ref<const std::string&>() == "reserve_deck";
}

Json withPlaceholderCard(const Json& move, const std::string& cardId) {
  Json copy = move;
  if (needsPlaceholderCard(move)) {
    copy["drawnCard"] = Json{{"id", cardId},
                             {"tier", move.value("tier", Json())},
                             {"points", 0},
                             {"bonusGem", "white"},
                             {"cost", Json::object()}};
  }
  return copy;
}

}  // namespace glimmora
