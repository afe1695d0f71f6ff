// The local player's identity (identityProvider): empty at start, replaced by IdentityService.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>

#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

using OptionalIdentity = std::optional<PlayerIdentity>;

// Holds one optional identity and replaces it whole. All four properties share one change signal,
// so QML never has to combine a new name with an old avatar.
class IdentityCell : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(bool hasIdentity READ hasIdentity NOTIFY identityChanged)
  Q_PROPERTY(QString uuid READ uuid NOTIFY identityChanged)
  Q_PROPERTY(QString name READ name NOTIFY identityChanged)
  Q_PROPERTY(QString avatarId READ avatarId NOTIFY identityChanged)

 public:
  explicit IdentityCell(QObject* parent = nullptr) : QObject(parent) {}

  // Refers to the member itself, so a caller that needs the old identity after setIdentity must
  // copy it first.
  const OptionalIdentity& identity() const { return identity_; }
  void setIdentity(PlayerIdentity identity);

  bool hasIdentity() const { return identity_.has_value(); }
  QString uuid() const;
  QString name() const;
  QString avatarId() const;

 signals:
  void identityChanged(const glimmora::OptionalIdentity& previous,
                       const glimmora::OptionalIdentity& current);

 private:
  // Empty until the first setIdentity; no method here empties it again.
  OptionalIdentity identity_;
};

}  // namespace glimmora
