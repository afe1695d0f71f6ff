// Each write hands the writer thread a copy of every value, so a failed write loses nothing that
// the next one does not put back, and the interface's thread never waits on the disk.
#include "glimmora_client/core/persistence/qsettings_preferences_store.h"

#include <QDebug>
#include <QStandardPaths>

#include "glimmora_client/core/persistence/settings_file.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

QSettingsPreferencesStore::QSettingsPreferencesStore(QString filePath)
    : QSettingsPreferencesStore(std::move(filePath), writeSettingsFile) {}

QSettingsPreferencesStore::QSettingsPreferencesStore(QString filePath, FileWriter writer)
    : filePath_(std::move(filePath)), writer_(std::move(writer)) {
  delay_.setSingleShot(true);
  delay_.setInterval(kWriteDelay);
  QObject::connect(&delay_, &QTimer::timeout, [this] { startWrite(); });
  writerThread_.setMaxThreadCount(1);
}

QSettingsPreferencesStore::~QSettingsPreferencesStore() {
  flush();
}

QString QSettingsPreferencesStore::defaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini";
}

const QVariantMap& QSettingsPreferencesStore::values() const {
  if (!values_) {
    values_ = readSettingsFile(filePath_);
  }
  return *values_;
}

QVariant QSettingsPreferencesStore::value(const QString& key) const {
  return values().value(key);
}

void QSettingsPreferencesStore::setValue(const QString& key, const QVariant& value) {
  // Writing replaces the whole file; a file that could not be read would lose its other keys.
  values();
  values_->insert(key, value);
  pending_ = true;
  delay_.start();
}

void QSettingsPreferencesStore::flush() {
  if (pending_) {
    startWrite();
  }
  writerThread_.waitForDone();
}

void QSettingsPreferencesStore::startWrite() {
  delay_.stop();
  pending_ = false;
  writerThread_.start([path = filePath_, values = *values_, write = writer_] {
    try {
      write(path, values);
    } catch (const std::exception& error) {
      qWarning().noquote() << "Settings Error:" << QString::fromStdString(errorText(error));
    }
  });
}

}  // namespace glimmora
