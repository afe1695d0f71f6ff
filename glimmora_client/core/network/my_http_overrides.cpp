// Nothing here touches the SSL configuration: certificate errors stay errors.
#include "glimmora_client/core/network/my_http_overrides.h"

#include <QNetworkAccessManager>

namespace glimmora {
namespace {

// A function-local static is created on first use, so it does not depend on the initialisation
// order of other globals.
std::unique_ptr<MyHttpOverrides>& installed() {
  static std::unique_ptr<MyHttpOverrides> overrides;
  return overrides;
}

}  // namespace

void MyHttpOverrides::install(std::unique_ptr<MyHttpOverrides> overrides) {
  // The assignment destroys the earlier factory, so references obtained from current() before this
  // call must not be used afterwards.
  installed() = std::move(overrides);
}

MyHttpOverrides& MyHttpOverrides::current() {
  if (!installed()) {
    installed() = std::make_unique<MyHttpOverrides>();
  }
  return *installed();
}

QNetworkAccessManager* MyHttpOverrides::createHttpClient(QObject* parent) {
  return new QNetworkAccessManager(parent);
}

}  // namespace glimmora
