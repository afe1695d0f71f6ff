// A noble tile: an immutable value with its JSON and text forms.
#pragma once

#include <ostream>
#include <string>

#include "glimmora_shared/models/gem_counts.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

// Holds a noble's id, points and gem requirements, which the constructor sets and the accessors
// expose read-only; the references they return last no longer than the noble. Equality compares
// the three members, with requirements equal whatever their gem order, and the std::hash
// specialization has to stay consistent with it.
class Noble {
 public:
  Noble(std::string id, int points, GemCounts requirements)
      : id_(std::move(id)), points_(points), requirements_(requirements) {}

  const std::string& id() const { return id_; }
  int points() const { return points_; }
  const GemCounts& requirements() const { return requirements_; }

  Json toJson() const;
  static Noble fromJson(const Json& json);
  std::string toString() const;

  bool operator==(const Noble& other) const = default;

 private:
  std::string id_;
  int points_;
  GemCounts requirements_;
};

std::ostream& operator<<(std::ostream& out, const Noble& noble);

}  // namespace glimmora

template <>
struct std::hash<glimmora::Noble> {
  std::size_t operator()(const glimmora::Noble& noble) const;
};
