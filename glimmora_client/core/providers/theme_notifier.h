// The chosen theme mode (themeProvider): loaded once at creation, stored on every change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "glimmora_client/core/providers/settings_holder.h"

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

  explicit ThemeNotifier(SettingsService& settings, QObject* parent = nullptr);

  Mode state() const { return state_.value(); }

  // The state changes first, then the mode is stored; a failed store keeps the new state.
  Q_INVOKABLE void setTheme(glimmora::ThemeNotifier::Mode mode);

 signals:
  void stateChanged(glimmora::ThemeNotifier::Mode previous, glimmora::ThemeNotifier::Mode current);

 private:
  SettingsHolder<Mode> state_;
};

}  // namespace glimmora
