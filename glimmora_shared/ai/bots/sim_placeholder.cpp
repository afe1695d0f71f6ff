// Placeholder cards for simulated blind reserves.
#include "glimmora_shared/ai/bots/sim_placeholder.h"

namespace glimmora {

Json withPlaceholderCard(const Json& move, const std::string& cardId) {
  Json copy = move;
  auto type = move.find("type");
  if (type != move.end() && *type == "reserve_deck") {
    copy["drawnCard"] = Json{{"id", cardId},
                             {"tier", move.value("tier", Json())},
                             {"points", 0},
                             {"bonusGem", "white"},
                             {"cost", Json::object()}};
  }
  return copy;
}

}  // namespace glimmora
