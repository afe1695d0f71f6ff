// What the settings holders share: a value that starts at its default, takes the stored one at
// creation, and is changed and stored on every update. Listeners hear of real changes only, with
// both values. A failed read or write of the store is never shown to the player: it is written to
// the console as one line, "Settings Error: {error}".
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "glimmora_client/core/persistence/settings_service.h"
#include "glimmora_client/core/providers/state_change.h"

namespace glimmora {

// Runs one access to the store; false, with the failure logged, when it threw.
bool accessSettings(const std::function<void()>& access);

template <typename T>
class SettingsHolder {
 public:
  using Store = std::function<void(SettingsService&, const T&)>;

  // `changed` is the owner's signal, emitted with the previous and the new value.
  template <typename Owner, typename Signal>
  SettingsHolder(SettingsService& settings, T initial, Owner* owner, Signal changed)
      : settings_(settings),
        value_(std::move(initial)),
        notify_([owner, changed](const T& previous, const T& current) {
          std::invoke(changed, owner, previous, current);
        }) {}

  const T& value() const { return value_; }

  // For the owner's constructor, before anyone can listen: the value becomes what `read` gives,
  // and a failed read keeps the value it had.
  void load(const std::function<T(SettingsService&)>& read) {
    accessSettings([&] { value_ = read(settings_); });
  }

  // The value changes at once and is then stored; a failed store keeps the new value for the run.
  void changeThenStore(T next, const Store& store) {
    replaceState(value_, std::move(next), notify_);
    accessSettings([&] { store(settings_, value_); });
  }

  // The value changes only once the store has accepted it, so a failed store keeps the old one.
  void storeThenChange(T next, const Store& store) {
    if (accessSettings([&] { store(settings_, next); })) {
      replaceState(value_, std::move(next), notify_);
    }
  }

 private:
  SettingsService& settings_;
  T value_;
  std::function<void(const T&, const T&)> notify_;
};

// The stored names of an enumeration's values, one pair for each value.
template <typename E, std::size_t N>
using StoredNames = std::array<std::pair<E, const char*>, N>;

template <typename E, std::size_t N>
QString storedName(const StoredNames<E, N>& names, E value) {
  for (const auto& [named, name] : names) {
    if (named == value) {
      return QString::fromLatin1(name);
    }
  }
  return {};
}

// Nothing for an absent or unknown name.
template <typename E, std::size_t N>
std::optional<E> valueNamed(const StoredNames<E, N>& names, const std::optional<QString>& name) {
  for (const auto& [value, known] : names) {
    if (name == QLatin1String(known)) {
      return value;
    }
  }
  return std::nullopt;
}

}  // namespace glimmora
