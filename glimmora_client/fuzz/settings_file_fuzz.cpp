// Arbitrary bytes as the settings file: every load either reads or fails with a PreferencesError,
// never crashes; a text saved next to them reads back exactly after a restart.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "glimmora_client/core/persistence/qsettings_preferences_store.h"
#include "glimmora_client/core/persistence/settings_service.h"

namespace {

template <typename Load>
void tryLoad(Load load) {
  try {
    load();
  } catch (const glimmora::PreferencesError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  static int argc = 1;
  static char name[] = "settings_file_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir dir;
  static int run = 0;
  // A path of its own each time: QSettings caches a file it has read by its path.
  const QString path = dir.filePath(QString("settings%1.ini").arg(++run));
  const QString nextRun = path + ".next";
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
      __builtin_trap();
    }
  }

  // The same bytes as a text value, invalid UTF-8 and all, as a hand edit could leave it.
  const QString text = QString::fromUtf8(bytes);
  {
    auto store = std::make_shared<QSettingsPreferencesStore>(path);
    SettingsService service(store);
    tryLoad([&] { service.loadThemeMode(); });
    tryLoad([&] { service.loadAudioSettings(); });
    tryLoad([&] { service.loadVisualSettings(); });
    tryLoad([&] { service.loadTurnDuration(); });
    tryLoad([&] { service.loadServerConfig(); });
    tryLoad([&] { service.loadIdentity(); });
    tryLoad([&] { service.loadLanguage(); });
    tryLoad([&] {
      // Whatever the file holds, the setup comes back in bounds.
      const StoredGameSetup setup = service.loadGameSetup();
      if (setup != StoredGameSetup::sanitized(setup) || setup.names.size() != 3 ||
          setup.people + setup.bots < 2 || setup.people + setup.bots > 4) {
        __builtin_trap();
      }
    });
    service.saveServerConfig(text);
    store->flush();
  }
  if (!QFile::copy(path, nextRun)) {
    __builtin_trap();
  }
  SettingsService later(std::make_shared<QSettingsPreferencesStore>(nextRun));
  if (later.loadServerConfig() != text) {
    __builtin_trap();
  }
  QFile::remove(path);
  QFile::remove(nextRun);
  return 0;
}
