// The preferences store of the running client: an INI file in the user's configuration folder,
// read once and kept in memory, written off the interface's thread.
#pragma once

#include <QThreadPool>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <optional>

#include "glimmora_client/core/persistence/preferences_store.h"

namespace glimmora {

// Changes are coalesced: the file is written kWriteDelay after the last change, by a thread of its
// own, all keys in one atomic replace. flush() and the destructor write what is still pending and
// wait for it; the client's store dies as the application returns from its event loop, so a quit
// right after a change keeps it.
// Lives on the thread with the event loop that calls it (the interface's).
class QSettingsPreferencesStore final : public PreferencesStore {
 public:
  static constexpr std::chrono::milliseconds kWriteDelay{300};

  // Writes every stored value to the file; runs on the writer thread and throws PreferencesError.
  using FileWriter = std::function<void(const QString& path, const QVariantMap& values)>;

  explicit QSettingsPreferencesStore(QString filePath);
  QSettingsPreferencesStore(QString filePath, FileWriter writer);
  ~QSettingsPreferencesStore() override;

  // The settings file of this user; needs the application and organisation names set.
  static QString defaultFilePath();

  QVariant value(const QString& key) const override;
  // Accepts the value at once. A write that fails later is reported on the console; the value
  // stays for the rest of the run, and the write that follows the next change puts it back.
  void setValue(const QString& key, const QVariant& value) override;

  // Writes any pending change now and returns once every write has ended.
  void flush();

 private:
  const QVariantMap& values() const;
  void startWrite();

  QString filePath_;
  FileWriter writer_;
  // Read on first use; the file is not read again during the run.
  mutable std::optional<QVariantMap> values_;
  bool pending_ = false;
  QTimer delay_;
  // One thread, so the writes reach the file in the order they were started.
  QThreadPool writerThread_;
};

}  // namespace glimmora
