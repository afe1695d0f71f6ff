// One console line per failed load or save of a setting.
#include "glimmora_client/core/providers/settings_holder.h"

#include <QDebug>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

bool accessSettings(const std::function<void()>& access) {
  try {
    access();
    return true;
  } catch (const std::exception& error) {
    qWarning().noquote() << "Settings Error:" << QString::fromStdString(errorText(error));
    return false;
  }
}

}  // namespace glimmora
