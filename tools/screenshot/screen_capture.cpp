// The window is the real one, with a settings file of its own in a temporary folder, so a capture
// never reads or changes the player's settings.
#include "screen_capture.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "glimmora_client/core/persistence/qsettings_preferences_store.h"
#include "glimmora_client/core/persistence/settings_service.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "glimmora_client/ui/shell/window_manager.h"

namespace glimmora {
namespace {

constexpr int kWaitMs = 5000;
// Long enough for page transitions, hover fades and the busy indicator to settle.
constexpr int kSettleMs = 600;

QObject* waitForChild(QQuickWindow& window, const char* objectName) {
  QObject* child = nullptr;
  if (!QTest::qWaitFor([&] { return (child = window.findChild<QObject*>(objectName)) != nullptr; },
                       kWaitMs)) {
    throw std::runtime_error(std::string("the screen never showed ") + objectName);
  }
  return child;
}

}  // namespace

QImage captureScreen(const CaptureRequest& request) {
  if (request.screen != "loading" && request.screen != "welcome" && request.screen != "settings") {
    throw std::runtime_error("unknown screen " + request.screen.toStdString() +
                             " (loading, welcome or settings)");
  }
  QTemporaryDir dir;
  auto store = std::make_shared<QSettingsPreferencesStore>(dir.filePath("settings.ini"));
  SettingsService(store).saveThemeMode(request.theme);
  ProviderContainer container(store);

  QQmlApplicationEngine engine;
  configureEngine(engine, container);
  engine.load(QUrl(kGlimmoraAppUrl));
  auto* window = engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
  if (window == nullptr) {
    throw std::runtime_error("the window could not be created");
  }
  WindowManager::prepareAndShow(*window);
  window->resize(request.size);
  // A window system may apply the size later than asked (X11 does).
  if (!QTest::qWaitFor([&] { return window->size() == request.size; }, kWaitMs)) {
    throw std::runtime_error("the window did not take the requested size");
  }
  if (request.screen == "loading") {
    // The stored identity loads on the first turn of the event loop; before it the progress
    // screen is up.
    return window->grabWindow();
  }

  waitForChild(*window, "welcomePage");
  if (request.screen == "settings") {
    // Opened the way a player opens it, through the welcome page's settings icon.
    auto* button = qobject_cast<QQuickItem*>(waitForChild(*window, "settingsButton"));
    QTest::qWait(kSettleMs);
    QTest::mouseClick(
        window, Qt::LeftButton, {},
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    waitForChild(*window, "settingsPage");
    QObject* stack = waitForChild(*window, "screenStack");
    if (!QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, kWaitMs)) {
      throw std::runtime_error("the page transition did not end");
    }
  }
  QTest::qWait(kSettleMs);
  if (request.hover) {
    QTest::mouseMove(window, *request.hover);
    QTest::qWait(kSettleMs);
  }
  return window->grabWindow();
}

}  // namespace glimmora
