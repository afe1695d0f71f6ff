// Local players are never bots; their uuid is a version-4 UUID without braces.
#include "glimmora_client/core/providers/identity_service.h"

#include <QUuid>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/provider_container.h"

namespace glimmora {

IdentityService::IdentityService(ProviderContainer& container, QObject* parent)
    : QObject(parent), container_(container) {}

void IdentityService::setIdentity(const QString& name, const QString& avatarId) {
  if (name.isEmpty()) {
    return;
  }
  container_.identityProvider()->setIdentity(
      PlayerIdentity(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                     name.toStdString(), avatarId.toStdString(), false));
}

}  // namespace glimmora
