// The chosen theme mode (themeProvider): loaded once at creation, stored on every change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "glimmora_client/core/persistence/settings_service.h"

namespace glimmora {

class ThemeNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(Mode state READ state NOTIFY stateChanged)

 public:
  // Capitalised because QML only reaches enumerators that start with a capital.
  enum class Mode { System, Light, Dark };
  Q_ENUM(Mode)

  ThemeNotifier(SettingsService& settings, QObject* parent = nullptr);

  Mode state() const { return state_; }

  // The state changes first, then the mode is stored; a failed store keeps the new state.
  Q_INVOKABLE void setTheme(glimmora::ThemeNotifier::Mode mode);

  static QString modeName(Mode mode);

 signals:
  void stateChanged(glimmora::ThemeNotifier::Mode previous, glimmora::ThemeNotifier::Mode current);

 private:
  void loadTheme();
  void changeState(Mode next);

  SettingsService& settings_;
  Mode state_ = Mode::System;
};

}  // namespace glimmora
