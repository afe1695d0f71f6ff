// The per-user store of typed values under text keys that keeps the settings between runs.
#pragma once

#include <QString>
#include <QVariant>
#include <stdexcept>

namespace glimmora {

// The store could not be read or did not accept a write.
class PreferencesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key holds a value of another type than the one it is read as.
class PreferencesTypeError : public PreferencesError {
 public:
  using PreferencesError::PreferencesError;
};

class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;

  // The stored value, or an invalid QVariant when the key is absent. Throws PreferencesError when
  // the store cannot be read.
  virtual QVariant value(const QString& key) const = 0;

  // Returns once the store has accepted the value; throws PreferencesError when it does not.
  virtual void setValue(const QString& key, const QVariant& value) = 0;
};

}  // namespace glimmora
