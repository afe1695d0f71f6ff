// The gem-count map: a small heap-free value that keeps insertion order and tells an absent gem
// from a stored 0, while every rule reads an absent gem as 0.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include "glimmora_shared/models/gem.h"
#include "glimmora_shared/util/json.h"

namespace glimmora {

class GemCounts {
 public:
  struct Entry {
    Gem gem;
    int count;
  };

  GemCounts() = default;
  // Entries in the given order; a repeated gem keeps its first position and takes the last count.
  GemCounts(std::initializer_list<Entry> entries);

  // The count, 0 when absent.
  int operator[](Gem gem) const { return counts_[gemIndex(gem)]; }
  bool contains(Gem gem) const { return (present_ & bit(gem)) != 0; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Sum of all stored counts.
  int total() const;

  // Stores a count; a new gem goes at the end of the order.
  void set(Gem gem, int count);
  // Adds to the count (absent reads as 0); a new gem goes at the end of the order.
  void add(Gem gem, int delta) { set(gem, (*this)[gem] + delta); }

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Entry;

    Iterator(const GemCounts* owner, std::size_t pos) : owner_(owner), pos_(pos) {}
    Entry operator*() const {
      Gem gem = owner_->order_[pos_];
      return {gem, owner_->counts_[gemIndex(gem)]};
    }
    Iterator& operator++() {
      ++pos_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return pos_ == other.pos_; }

   private:
    const GemCounts* owner_;
    std::size_t pos_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size_}; }

  // Equal when both hold the same gems with the same counts, whatever the order.
  bool operator==(const GemCounts& other) const;
  std::size_t hash() const;

  Json toJson() const;
  // Reads a gem-name-to-integer object, keeping its member order.
  static GemCounts fromJson(const Json& json);
  // "{Gem.red: 3, Gem.white: 1}"
  std::string toString() const;

 private:
  static constexpr std::uint8_t bit(Gem gem) { return std::uint8_t(1u << gemIndex(gem)); }

  std::array<int, kGemCount> counts_{};
  std::array<Gem, kGemCount> order_{};
  std::uint8_t present_ = 0;
  std::uint8_t size_ = 0;
};

std::ostream& operator<<(std::ostream& out, const GemCounts& counts);

}  // namespace glimmora

template <>
struct std::hash<glimmora::GemCounts> {
  std::size_t operator()(const glimmora::GemCounts& counts) const { return counts.hash(); }
};
