// An immutable list with value semantics whose storage is shared between copies, so a successor
// state shares every list it did not change. Helpers return a new list and leave this one alone.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glimmora_shared/util/hash.h"

namespace glimmora {

template <typename T>
class SharedList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  SharedList() : items_(emptyStorage()) {}
  SharedList(std::initializer_list<T> items)
      : items_(std::make_shared<const std::vector<T>>(items)) {}
  explicit SharedList(std::vector<T> items)
      : items_(std::make_shared<const std::vector<T>>(std::move(items))) {}

  std::size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  const T& operator[](std::size_t index) const { return (*items_)[index]; }
  const T& front() const { return items_->front(); }
  const T& back() const { return items_->back(); }
  const_iterator begin() const { return items_->begin(); }
  const_iterator end() const { return items_->end(); }
  // A read-only view of the elements.
  const std::vector<T>& items() const { return *items_; }

  // True when both lists use the same storage (no copy was made).
  bool sharesStorageWith(const SharedList& other) const { return items_ == other.items_; }

  SharedList append(T item) const {
    std::vector<T> copy;
    copy.reserve(size() + 1);
    copy.insert(copy.end(), begin(), end());
    copy.push_back(std::move(item));
    return SharedList(std::move(copy));
  }

  // Index of the first element satisfying `pred`.
  template <typename Pred>
  std::optional<std::size_t> findIndex(Pred pred) const {
    for (std::size_t i = 0; i < size(); ++i) {
      if (pred((*items_)[i])) {
        return i;
      }
    }
    return std::nullopt;
  }

  SharedList removeAt(std::size_t index) const {
    std::vector<T> copy;
    copy.reserve(size() - 1);
    copy.insert(copy.end(), begin(), begin() + static_cast<std::ptrdiff_t>(index));
    copy.insert(copy.end(), begin() + static_cast<std::ptrdiff_t>(index) + 1, end());
    return SharedList(std::move(copy));
  }

  // Removes the first element equal to `item`; unchanged (and still shared) when there is none.
  SharedList removeFirst(const T& item) const {
    auto index = findIndex([&](const T& element) { return element == item; });
    return index ? removeAt(*index) : *this;
  }

  SharedList replaceAt(std::size_t index, T item) const {
    std::vector<T> copy(begin(), end());
    copy[index] = std::move(item);
    return SharedList(std::move(copy));
  }

  bool operator==(const SharedList& other) const {
    return items_ == other.items_ || *items_ == *other.items_;
  }

  std::size_t hash() const {
    std::size_t seed = size();
    for (const T& item : *items_) {
      seed = hashCombine(seed, std::hash<T>{}(item));
    }
    return seed;
  }

  // "[a, b]" with each element's text form.
  std::string toString() const {
    std::string text = "[";
    for (std::size_t i = 0; i < size(); ++i) {
      if (i > 0) {
        text += ", ";
      }
      text += (*items_)[i].toString();
    }
    return text + "]";
  }

 private:
  static const std::shared_ptr<const std::vector<T>>& emptyStorage() {
    static const auto empty = std::make_shared<const std::vector<T>>();
    return empty;
  }

  std::shared_ptr<const std::vector<T>> items_;
};

}  // namespace glimmora

template <typename T>
struct std::hash<glimmora::SharedList<T>> {
  std::size_t operator()(const glimmora::SharedList<T>& list) const { return list.hash(); }
};
