// The lobby keeps its own address field; this one serves only the server test.
#include "glimmora_client/core/providers/server_config_notifier.h"

#include "glimmora_client/core/providers/settings_failure_log.h"
#include "glimmora_client/core/providers/state_change.h"

namespace glimmora {

ServerConfigNotifier::ServerConfigNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  load();
}

void ServerConfigNotifier::setUrl(const QString& url) {
  changeState(url);
  try {
    settings_.saveServerConfig(url);
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void ServerConfigNotifier::load() {
  try {
    changeState(settings_.loadServerConfig());
  } catch (const std::exception& error) {
    logSettingsFailure(error);
  }
}

void ServerConfigNotifier::changeState(const QString& next) {
  replaceState(state_, next, [this](const QString& previous, const QString& current) {
    emit stateChanged(previous, current);
  });
}

}  // namespace glimmora
