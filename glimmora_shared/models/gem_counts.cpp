// Gem-count map operations and its JSON and text forms.
#include "glimmora_shared/models/gem_counts.h"

#include "glimmora_shared/util/hash.h"

namespace glimmora {

GemCounts::GemCounts(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) {
    set(entry.gem, entry.count);
  }
}

int GemCounts::total() const {
  int sum = 0;
  for (Entry entry : *this) {
    sum += entry.count;
  }
  return sum;
}

void GemCounts::set(Gem gem, int count) {
  if (!contains(gem)) {
    order_[size_++] = gem;
    present_ |= bit(gem);
  }
  counts_[gemIndex(gem)] = count;
}

bool GemCounts::operator==(const GemCounts& other) const {
  // Absent gems always hold 0 in counts_, so the arrays compare exactly.
  return present_ == other.present_ && counts_ == other.counts_;
}

std::size_t GemCounts::hash() const {
  // Walk in gem order, not insertion order, so the hash ignores key order.
  std::size_t seed = present_;
  for (Gem gem : kAllGems) {
    if (contains(gem)) {
      seed = hashCombine(seed, std::hash<int>{}(counts_[gemIndex(gem)]));
    }
  }
  return seed;
}

Json GemCounts::toJson() const {
  Json json = objectWithRoom(size());
  for (Entry entry : *this) {
    json[std::string(gemName(entry.gem))] = entry.count;
  }
  return json;
}

GemCounts GemCounts::fromJson(const Json& json) {
  asObject(json, "gem counts");
  GemCounts counts;
  for (auto it = json.begin(); it != json.end(); ++it) {
    Gem gem = gemFromName(it.key());
    counts.set(gem, asInt(it.value(), it.key()));
  }
  return counts;
}

std::string GemCounts::toString() const {
  std::string text = "{";
  bool first = true;
  for (Entry entry : *this) {
    if (!first) {
      text += ", ";
    }
    first = false;
    text += glimmora::toString(entry.gem) + ": " + std::to_string(entry.count);
  }
  return text + "}";
}

std::ostream& operator<<(std::ostream& out, const GemCounts& counts) {
  return out << counts.toString();
}

}  // namespace glimmora
