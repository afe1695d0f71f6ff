// Sets the local player's identity (identityServiceProvider); the welcome page calls it on start.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace glimmora {

class ProviderContainer;

class IdentityService : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")

 public:
  explicit IdentityService(ProviderContainer& container, QObject* parent = nullptr);

  // An empty name changes nothing; any other name gets a fresh random uuid, so two calls with the
  // same name give two different players.
  Q_INVOKABLE void setIdentity(const QString& name, const QString& avatarId);

 private:
  ProviderContainer& container_;
};

}  // namespace glimmora
