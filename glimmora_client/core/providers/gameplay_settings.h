// The gameplay settings: the time limit of one turn, and whether the window calls the player
// (the taskbar's alert) when the turn comes back while it is not the active window.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>

namespace glimmora {

class GameplaySettings {
  Q_GADGET
  QML_VALUE_TYPE(gameplaySettings)
  Q_PROPERTY(int turnDuration READ turnDuration CONSTANT)
  Q_PROPERTY(bool turnAlert READ turnAlert CONSTANT)

 public:
  struct Changes {
    std::optional<int> turnDuration = std::nullopt;
    std::optional<bool> turnAlert = std::nullopt;
  };

  GameplaySettings() = default;
  explicit GameplaySettings(int turnDuration, bool turnAlert = true)
      : turnDuration_(turnDuration), turnAlert_(turnAlert) {}

  int turnDuration() const { return turnDuration_; }
  bool turnAlert() const { return turnAlert_; }
  GameplaySettings copyWith(const Changes& changes) const {
    return GameplaySettings(changes.turnDuration.value_or(turnDuration_),
                            changes.turnAlert.value_or(turnAlert_));
  }

  bool operator==(const GameplaySettings&) const = default;

 private:
  int turnDuration_ = 45;
  bool turnAlert_ = true;
};

}  // namespace glimmora
