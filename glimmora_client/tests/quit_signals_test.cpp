// A termination signal ends the client the normal way, so a settings change made just before it
// reaches the file.
#include "glimmora_client/ui/shell/quit_signals.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <memory>

#include "glimmora_client/core/persistence/qsettings_preferences_store.h"

namespace glimmora {
namespace {

TEST(QuitSignals, SigtermEndsTheEventLoopAndThePendingSettingIsWritten) {
  QTemporaryDir folder;
  const QString path = folder.filePath("settings.ini");
  auto store = std::make_unique<QSettingsPreferencesStore>(path);
  quitOnTerminationSignals(*QCoreApplication::instance());

  store->setValue("themeMode", "dark");
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  bool timedOut = false;
  QTimer::singleShot(5000, [&timedOut] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(timedOut) << "SIGTERM did not end the event loop";

  store.reset();
  EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("themeMode").toString(), "dark");
}

}  // namespace
}  // namespace glimmora
