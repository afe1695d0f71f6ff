// Only a stored name together with a stored avatar makes an identity; the client never writes them.
#include "glimmora_client/core/providers/identity_loader.h"

#include <QDebug>

#include "glimmora_client/core/providers/identity_service.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/core/providers/state_change.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

IdentityLoader::IdentityLoader(ProviderContainer& container, QObject* parent)
    : QObject(parent), container_(container) {
  // Queued, so the constructor returns before run asks the container for its services, and whoever
  // creates the loader can connect to statusChanged first.
  QMetaObject::invokeMethod(this, &IdentityLoader::run, Qt::QueuedConnection);
}

void IdentityLoader::run() {
  try {
    const StoredIdentity stored = container_.settingsServiceProvider().loadIdentity();
    // A missing name or avatar is no error: the cell is left as it is and the task still ends as
    // Finished.
    if (stored.name && stored.avatar) {
      // Inside the try, so an identity the service rejects by throwing ends as Failed too.
      container_.identityServiceProvider()->setIdentity(*stored.name, *stored.avatar);
    }
  } catch (const std::exception& error) {
    qWarning().noquote() << "Identity Error:" << QString::fromStdString(errorText(error));
    finish(Status::Failed);
    // Without this return the status would go on from Failed to Finished.
    return;
  }
  finish(Status::Finished);
}

void IdentityLoader::finish(Status result) {
  replaceState(status_, result,
               [this](Status previous, Status current) { emit statusChanged(previous, current); });
}

}  // namespace glimmora
