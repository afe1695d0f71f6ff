// QML reads the identity field by field; an empty cell reads as empty texts.
#include "glimmora_client/core/providers/identity_cell.h"

#include "glimmora_client/core/providers/state_change.h"

namespace glimmora {

void IdentityCell::setIdentity(PlayerIdentity identity) {
  replaceState(identity_, OptionalIdentity(std::move(identity)),
               [this](const OptionalIdentity& previous, const OptionalIdentity& current) {
                 emit identityChanged(previous, current);
               });
}

QString IdentityCell::uuid() const {
  return identity_ ? QString::fromStdString(identity_->uuid()) : QString();
}

QString IdentityCell::name() const {
  return identity_ ? QString::fromStdString(identity_->name()) : QString();
}

QString IdentityCell::avatarId() const {
  return identity_ ? QString::fromStdString(identity_->avatarId()) : QString();
}

}  // namespace glimmora
