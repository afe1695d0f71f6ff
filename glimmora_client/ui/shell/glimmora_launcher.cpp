// Start-up order: application, HTTP client factory, window prepared and shown, then the screens.
// The first frame of the welcome page is reported under the logging category glimmora.startup
// (QT_LOGGING_RULES="glimmora.startup.info=true"), which is how start-up time is measured.
#include "glimmora_client/ui/shell/glimmora_launcher.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "glimmora_client/core/network/my_http_overrides.h"
#include "glimmora_client/core/persistence/qsettings_preferences_store.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "glimmora_client/ui/shell/quit_signals.h"
#include "glimmora_client/ui/shell/window_manager.h"

Q_LOGGING_CATEGORY(lcStartup, "glimmora.startup", QtWarningMsg)

namespace glimmora {
namespace {

// Reports the first frame drawn while the welcome page is the current screen.
void reportWelcomeFirstFrame(QQuickWindow& window, const QElapsedTimer& sinceMain) {
  if (!lcStartup().isInfoEnabled()) {
    return;
  }
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&, connection] {
    if (window.findChild<QObject*>("welcomePage") == nullptr) {
      return;
    }
    QObject::disconnect(*connection);
    qCInfo(lcStartup, "welcome page first frame at epoch ms %lld (%lld ms after main started)",
           QDateTime::currentMSecsSinceEpoch(), sinceMain.elapsed());
  });
}

}  // namespace

int runGlimmora(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QGuiApplication::setOrganizationName("Glimmora");
  QGuiApplication::setApplicationName("glimmora");
  QGuiApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(GLIMMORA_APP_ID);
  QGuiApplication::setWindowIcon(QIcon::fromTheme(GLIMMORA_APP_ID));
  quitOnTerminationSignals(app);
  MyHttpOverrides::install(std::make_unique<MyHttpOverrides>());
  prepareQmlApplication();

  // Declared before the engine so that it outlives every QML object that uses it.
  ProviderContainer container(
      std::make_shared<QSettingsPreferencesStore>(QSettingsPreferencesStore::defaultFilePath()));
  container.setSavedGamePath(LocalGameFile::defaultPath());
  QQmlApplicationEngine engine;
  QQuickWindow* window = loadApplicationWindow(engine, container);
  if (window == nullptr) {
    qCritical("The main window could not be created");
    return 1;
  }
  reportWelcomeFirstFrame(*window, sinceMain);
  WindowManager::prepareAndShow(*window);
  return QGuiApplication::exec();
}

}  // namespace glimmora
