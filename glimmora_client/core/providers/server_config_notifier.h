// The game server address of the settings page's server test (serverConfigProvider).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "glimmora_client/core/providers/settings_holder.h"

namespace glimmora {

class ServerConfigNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(QString state READ state NOTIFY stateChanged)

 public:
  // Held until the stored address (or the store's own default) has been loaded.
  static constexpr const char* kInitialUrl = "https://localhost:58080";

  explicit ServerConfigNotifier(SettingsService& settings, QObject* parent = nullptr);

  const QString& state() const { return state_.value(); }

  // The state changes first, then the address is stored unchecked.
  Q_INVOKABLE void setUrl(const QString& url);

 signals:
  void stateChanged(const QString& previous, const QString& current);

 private:
  SettingsHolder<QString> state_;
};

}  // namespace glimmora
