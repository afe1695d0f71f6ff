// The lobby keeps its own address field; this one serves only the server test.
#include "glimmora_client/core/providers/server_config_notifier.h"

namespace glimmora {

ServerConfigNotifier::ServerConfigNotifier(SettingsService& settings, QObject* parent)
    : QObject(parent),
      state_(settings, QString::fromLatin1(kInitialUrl), this,
             &ServerConfigNotifier::stateChanged) {
  state_.load([](SettingsService& store) { return store.loadServerConfig(); });
}

void ServerConfigNotifier::setUrl(const QString& url) {
  state_.changeThenStore(
      url, [](SettingsService& store, const QString& chosen) { store.saveServerConfig(chosen); });
}

}  // namespace glimmora
