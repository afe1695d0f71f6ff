// The window is the real one, with a settings file of its own in a temporary folder, so a capture
// never reads or changes the player's settings.
#include "screen_capture.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "glimmora_client/core/persistence/qsettings_preferences_store.h"
#include "glimmora_client/core/persistence/settings_service.h"
#include "glimmora_client/core/providers/identity_service.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "glimmora_client/ui/shell/window_manager.h"

namespace glimmora {
namespace {

constexpr int kWaitMs = 5000;
// Long enough for page transitions, hover fades and the busy indicator to settle.
constexpr int kSettleMs = 600;
// The menu's, the victory screen's and the leaderboard's staggered entrances end within this.
constexpr int kEntranceMs = 2000;

const QStringList kScreens = {"loading",     "welcome",     "settings",      "botsetup",
                              "menu",        "menu-nologo", "victory-local", "victory-online",
                              "leaderboard", "lobby",       "rules"};

// The screen stack's own call for each screen that is not reached from the welcome page by a
// click: the menu replaces everything, as the victory screen makes it; the others go on top.
QString stackCall(const QString& screen) {
  const QString module = QStringLiteral("qrc:/qt/qml/Glimmora/ui/");
  if (screen == "menu") {
    return "replace(null, \"" + module + "menu/MainMenuPage.qml\")";
  }
  if (screen == "menu-nologo") {
    return "replace(null, \"" + module +
           "menu/MainMenuPage.qml\", {logoSource: \"qrc:/assets/images/ui/no_logo.png\"})";
  }
  if (screen == "leaderboard") {
    return "push(\"" + module + "leaderboard/LeaderboardPage.qml\")";
  }
  if (screen == "rules") {
    return "push(\"" + module + "rules/RulesPage.qml\")";
  }
  if (screen == "lobby") {
    return "push(\"" + module + "lobby/LobbyPage.qml\")";
  }
  const QString replay = screen == "victory-local"
                             ? "[{uuid: \"u\", name: \"Ada\", avatarId: \"1\", isBot: false}]"
                             : "null";
  const QString standings =
      "[{rank: 1, playerId: \"b1\", name: \"HARD BOT 1\", points: 17, cards: 14, nobles: 2},"
      " {rank: 2, playerId: \"u\", name: \"Ada\", points: 15, cards: 12, nobles: 1, isLocal: true},"
      " {rank: 3, playerId: \"b2\", name: \"EASY BOT 2\", points: 15, cards: 13, nobles: 1},"
      " {rank: 4, playerId: \"b3\", name: \"MEDIUM BOT 3\", points: 9, cards: 10, nobles: 0}]";
  return "push(\"" + module + "game/VictoryPage.qml\", {standings: " + standings +
         ", replayPlayers: " + replay + "})";
}

void clickItem(QQuickWindow& window, QQuickItem& item) {
  QTest::mouseClick(&window, Qt::LeftButton, {},
                    item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint());
}

void waitForStack(QObject& stack) {
  if (!QTest::qWaitFor([&] { return !stack.property("busy").toBool(); }, kWaitMs)) {
    throw std::runtime_error("the page transition did not end");
  }
}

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
  if (!kScreens.contains(request.screen)) {
    throw std::runtime_error("unknown screen " + request.screen.toStdString() + " (" +
                             kScreens.join(", ").toStdString() + ")");
  }
  QTemporaryDir dir;
  auto store = std::make_shared<QSettingsPreferencesStore>(dir.filePath("settings.ini"));
  SettingsService settings(store);
  settings.saveThemeMode(request.theme);
  settings.saveLanguage(request.language);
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
  // As after a start from the welcome page; the menu's name chip shows it.
  container.identityServiceProvider()->setIdentity("Ada", "avatar_1");
  QObject* stack = waitForChild(*window, "screenStack");
  int settleMs = kSettleMs;
  if (request.screen == "settings" || request.screen == "botsetup") {
    // Opened the way a player opens them, from the welcome page.
    auto* button = qobject_cast<QQuickItem*>(waitForChild(
        *window, request.screen == "settings" ? "settingsButton" : "singlePlayerButton"));
    QTest::qWait(kSettleMs);
    clickItem(*window, *button);
    waitForChild(*window, request.screen == "settings" ? "settingsPage" : "botSetupDialog");
    waitForStack(*stack);
  } else if (request.screen != "welcome") {
    QQmlExpression call(qmlContext(stack), stack, stackCall(request.screen));
    call.evaluate();
    if (call.hasError()) {
      throw std::runtime_error("cannot open " + request.screen.toStdString() + ": " +
                               call.error().toString().toStdString());
    }
    waitForStack(*stack);
    settleMs = kEntranceMs;
  }
  QTest::qWait(settleMs);
  if (request.hover) {
    QTest::mouseMove(window, *request.hover);
    QTest::qWait(kSettleMs);
  }
  return window->grabWindow();
}

}  // namespace glimmora
