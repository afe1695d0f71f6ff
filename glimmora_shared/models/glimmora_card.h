// A development card: an immutable value with its JSON and text forms.
#pragma once

#include <ostream>
#include <string>

#include "glimmora_shared/models/gem.h"
#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

class GlimmoraCard {
 public:
  GlimmoraCard(std::string id, int tier, int points, Gem bonusGem, GemCounts cost)
      : id_(std::move(id)), tier_(tier), points_(points), bonusGem_(bonusGem), cost_(cost) {}

  const std::string& id() const { return id_; }
  int tier() const { return tier_; }
  int points() const { return points_; }
  Gem bonusGem() const { return bonusGem_; }
  const GemCounts& cost() const { return cost_; }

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
