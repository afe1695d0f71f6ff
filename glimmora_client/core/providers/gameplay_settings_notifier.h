// The turn duration and the turn alert (gameplaySettingsProvider): loaded at creation, stored on
// every change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <functional>

#include "glimmora_client/core/persistence/settings_service.h"
#include "glimmora_client/core/providers/gameplay_settings.h"

namespace glimmora {

class GameplaySettingsNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(glimmora::GameplaySettings state READ state NOTIFY stateChanged)

 public:
  GameplaySettingsNotifier(SettingsService& settings, QObject* parent = nullptr);

  const GameplaySettings& state() const { return state_; }

  // Unlike the other holders this stores first and changes the state only once the store has
  // accepted the value, so a failed store leaves the old duration.
  Q_INVOKABLE void setTurnDuration(int seconds);
  // Stored first, like the duration.
  Q_INVOKABLE void setTurnAlert(bool enabled);

 signals:
  void stateChanged(const glimmora::GameplaySettings& previous,
                    const glimmora::GameplaySettings& current);

 private:
  void load();
  // Runs the store and changes the state only when it succeeded.
  void storeThenChange(const std::function<void()>& store,
                       const GameplaySettings::Changes& changes);
  void changeState(const GameplaySettings& next);

  SettingsService& settings_;
  GameplaySettings state_;
};

}  // namespace glimmora
