// The gameplay settings: for now only the time limit of one turn.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace glimmora {

class GameplaySettings {
  Q_GADGET
  QML_VALUE_TYPE(gameplaySettings)
  Q_PROPERTY(int turnDuration READ turnDuration CONSTANT)

 public:
  GameplaySettings() = default;
  explicit GameplaySettings(int turnDuration) : turnDuration_(turnDuration) {}

  int turnDuration() const { return turnDuration_; }
  GameplaySettings copyWith(int turnDuration) const { return GameplaySettings(turnDuration); }

  bool operator==(const GameplaySettings&) const = default;

 private:
  int turnDuration_ = 45;
};

}  // namespace glimmora
