// One console line per failed load or save of a setting.
#include "glimmora_client/core/providers/settings_failure_log.h"

#include <QDebug>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

void logSettingsFailure(const std::exception& error) {
  qWarning().noquote() << "Settings Error:" << QString::fromStdString(errorText(error));
}

}  // namespace glimmora
