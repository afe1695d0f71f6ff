// QSettings keeps one parsed copy of the file per process and re-reads it only when it changes on
// disk, so opening a QSettings per operation is cheap and always sees the latest write.
#include "glimmora_client/core/persistence/qsettings_preferences_store.h"

#include <QSettings>
#include <QStandardPaths>

namespace glimmora {

QSettingsPreferencesStore::QSettingsPreferencesStore(QString filePath)
    : filePath_(std::move(filePath)) {}

QString QSettingsPreferencesStore::defaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini";
}

QVariant QSettingsPreferencesStore::value(const QString& key) const {
  const QSettings settings(filePath_, QSettings::IniFormat);
  // A FormatError still leaves every line that could be parsed readable, so only a file that
  // cannot be opened at all fails the read.
  if (settings.status() == QSettings::AccessError) {
    throw PreferencesError("cannot read the settings file " + filePath_.toStdString());
  }
  return settings.value(key);
}

void QSettingsPreferencesStore::setValue(const QString& key, const QVariant& value) {
  QSettings settings(filePath_, QSettings::IniFormat);
  // Writing rewrites the whole file; a file that could not be read would lose its other keys.
  if (settings.status() == QSettings::AccessError) {
    throw PreferencesError("cannot read the settings file " + filePath_.toStdString());
  }
  settings.setValue(key, value);
  settings.sync();
  if (settings.status() == QSettings::AccessError) {
    throw PreferencesError("cannot write the settings file " + filePath_.toStdString());
  }
}

}  // namespace glimmora
