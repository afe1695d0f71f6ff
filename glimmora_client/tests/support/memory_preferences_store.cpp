// Fails the way the file-backed store does: with a PreferencesError.
#include "memory_preferences_store.h"

namespace glimmora {

QVariant MemoryPreferencesStore::value(const QString& key) const {
  if (failReads) {
    throw PreferencesError("store unavailable");
  }
  return values.value(key);
}

void MemoryPreferencesStore::setValue(const QString& key, const QVariant& value) {
  if (failWrites) {
    throw PreferencesError("write refused");
  }
  values.insert(key, value);
  if (onWrite) {
    onWrite(key + "=" + value.toString());
  }
}

}  // namespace glimmora
