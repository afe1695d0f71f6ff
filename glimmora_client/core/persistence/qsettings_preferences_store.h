// The preferences store of the running client: an INI file in the user's configuration folder.
#pragma once

#include "glimmora_client/core/persistence/preferences_store.h"

namespace glimmora {

class QSettingsPreferencesStore final : public PreferencesStore {
 public:
  explicit QSettingsPreferencesStore(QString filePath);

  // The settings file of this user; needs the application and organisation names set.
  static QString defaultFilePath();

  QVariant value(const QString& key) const override;
  void setValue(const QString& key, const QVariant& value) override;

 private:
  QString filePath_;
};

}  // namespace glimmora
