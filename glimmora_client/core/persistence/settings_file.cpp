// QSettings does the INI dialect (escapes, quoting, lists) and the atomic replace: with atomic
// sync required, it writes a temporary file beside the target and renames it over the target.
#include "glimmora_client/core/persistence/settings_file.h"

#include <QSettings>

#include "glimmora_client/core/persistence/preferences_store.h"

namespace glimmora {

QVariantMap readSettingsFile(const QString& path) {
  const QSettings settings(path, QSettings::IniFormat);
  // A FormatError still leaves every line that could be parsed readable, so only a file that
  // cannot be opened at all fails the read.
  if (settings.status() == QSettings::AccessError) {
    throw PreferencesError("cannot read the settings file " + path.toStdString());
  }
  QVariantMap values;
  for (const QString& key : settings.allKeys()) {
    // A damaged line can give an empty key, which QSettings can neither read nor write.
    if (!key.isEmpty()) {
      values.insert(key, settings.value(key));
    }
  }
  return values;
}

void writeSettingsFile(const QString& path, const QVariantMap& values) {
  QSettings settings(path, QSettings::IniFormat);
  settings.setAtomicSyncRequired(true);
  for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
    settings.setValue(entry.key(), entry.value());
  }
  settings.sync();
  // A FormatError was met while reading the old file; the new one is written regardless.
  if (settings.status() == QSettings::AccessError) {
    throw PreferencesError("cannot write the settings file " + path.toStdString());
  }
}

}  // namespace glimmora
