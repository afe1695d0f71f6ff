// A preferences store in memory that records every write and can be told to fail.
#pragma once

#include <QMap>
#include <QStringList>
#include <functional>

#include "glimmora_client/core/persistence/preferences_store.h"

namespace glimmora {

class MemoryPreferencesStore final : public PreferencesStore {
 public:
  QVariant value(const QString& key) const override;
  void setValue(const QString& key, const QVariant& value) override;

  QMap<QString, QVariant> values;
  bool failReads = false;
  bool failWrites = false;
  // Called after each accepted write with "key=value".
  std::function<void(const QString&)> onWrite;
};

}  // namespace glimmora
