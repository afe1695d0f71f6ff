// The process-wide factory of network clients: every HTTP request the client makes goes through a
// client it creates, with ordinary certificate verification.
#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <memory>

class QNetworkAccessManager;
class QObject;

namespace glimmora {

class MyHttpOverrides : public QQmlNetworkAccessManagerFactory {
 public:
  // Installs the factory for the whole process, replacing any earlier one.
  static void install(std::unique_ptr<MyHttpOverrides> overrides);
  // The installed factory; a default one is installed on first use.
  static MyHttpOverrides& current();

  virtual QNetworkAccessManager* createHttpClient(QObject* parent);

  // QML's own network access (remote images and the like) goes through the same factory.
  QNetworkAccessManager* create(QObject* parent) override { return createHttpClient(parent); }
};

}  // namespace glimmora
