// A development card: an immutable value with its JSON and text forms.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "glimmora_shared/models/gem.h"
#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

// The id of the hidden card: the back of a card of a known tier, standing in for a card reserved
// from a pile wherever the one shown the state may not see it. Its JSON form is the id and the
// tier alone, {"id": "hidden", "tier": 3}.
inline constexpr std::string_view kHiddenCardId = "hidden";

class GlimmoraCard {
 public:
  GlimmoraCard(std::string id, int tier, int points, Gem bonusGem, GemCounts cost)
      : id_(std::move(id)), tier_(tier), points_(points), bonusGem_(bonusGem), cost_(cost) {}

  // The hidden card of the tier: no points and no cost; its bonus reads as gold, which no real
  // card gives.
  static GlimmoraCard hidden(int tier) {
    return GlimmoraCard(std::string(kHiddenCardId), tier, 0, Gem::gold, {});
  }
  bool isHidden() const { return id_ == kHiddenCardId; }

  const std::string& id() const { return id_; }
  int tier() const { return tier_; }
  int points() const { return points_; }
  Gem bonusGem() const { return bonusGem_; }
  const GemCounts& cost() const { return cost_; }

  // A hidden card writes and reads its own form; a card object with the hidden id is read as the
  // hidden card of its tier, whatever else it holds.
  Json toJson() const;
  static GlimmoraCard fromJson(const Json& json);
  std::string toString() const;

  bool operator==(const GlimmoraCard& other) const = default;

 private:
  std::string id_;
  int tier_;
  int points_;
  Gem bonusGem_;
  GemCounts cost_;
};

std::ostream& operator<<(std::ostream& out, const GlimmoraCard& card);

}  // namespace glimmora

template <>
struct std::hash<glimmora::GlimmoraCard> {
  std::size_t operator()(const glimmora::GlimmoraCard& card) const;
};
