// The page is pushed through the screen stack's own push, evaluated in QML, exactly as a screen
// of the client pushes it.
#include "game_window.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>
#include <stdexcept>

#include "glimmora_client/core/persistence/qsettings_preferences_store.h"
#include "glimmora_client/core/persistence/settings_service.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "glimmora_client/ui/shell/window_manager.h"

namespace glimmora {
namespace {

// Drives the client's real QML window from C++. The constructor saves the theme, builds the
// provider container on that same store, loads the application and returns once the welcome page
// is shown. openGame then pushes the game page and waits for its transition to end, after which
// pageState and the pointer and key helpers can work on it. Finding a part means walking the
// visual tree below the window's content item, and the waits keep the event loop running so that
// QML can make progress meanwhile. Failures of loading, pushing or waiting surface as
// std::runtime_error.
constexpr int kWaitMs = 5000;
constexpr int kRestMs = 60;
constexpr const char* kGamePageUrl = "qrc:/qt/qml/Glimmora/ui/game/GamePage.qml";

// isVisible() already takes hidden ancestors into account, but opacity() is the item's own value.
// A child with opacity 1 inside a parent with opacity 0 passes here, so collectShown has to stop
// at the parent.
bool isShown(const QQuickItem* item) {
  return item->isVisible() && item->opacity() > 0;
}

// Shown items by name in the visual tree: a pushed page and a repeater's delegates need not be
// QObject children of the window, but every item on screen is a visual descendant of it.
void collectShown(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found) {
  // Leaving here drops the whole subtree, which is what excludes items whose ancestor is fully
  // transparent.
  if (!isShown(item)) {
    return;
  }
  if (item->objectName() == objectName) {
    found.append(item);
  }
  // The walk goes on below a match too, so nested items of the same name are all found, a parent
  // ahead of its children.
  for (QQuickItem* child : item->childItems()) {
    collectShown(child, objectName, found);
  }
}

}  // namespace

GameWindow::GameWindow(const QString& theme, QSize size) {
  auto store = std::make_shared<QSettingsPreferencesStore>(dir_.filePath("settings.ini"));
  // Saved before the container and the engine exist, so whatever reads the store during start-up
  // already finds this theme.
  SettingsService(store).saveThemeMode(theme);
  container_ = std::make_unique<ProviderContainer>(store);
  engine_ = std::make_unique<QQmlApplicationEngine>();
  configureEngine(*engine_, *container_);
  engine_->load(QUrl(kGlimmoraAppUrl));
  // load() reports a failure only by leaving no root object. A root that is not a window makes the
  // cast give null, so both cases end in the throw below.
  window_ = engine_->rootObjects().isEmpty()
                ? nullptr
                : qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
  if (window_ == nullptr) {
    throw std::runtime_error("the window could not be created");
  }
  WindowManager::prepareAndShow(*window_);
  window_->resize(size);
  // Called for its wait alone: the constructor either returns with the welcome page on screen or
  // throws.
  find("welcomePage");
}

GameWindow::~GameWindow() {
  // The QML objects go first, while the container that configureEngine was given still exists.
  // window_ belongs to the engine and must not be used after this.
  engine_.reset();
}

void GameWindow::setLocalPlayer(const PlayerIdentity& identity) {
  container_->identityProvider()->setIdentity(identity);
}

void GameWindow::openGame(const std::vector<PlayerIdentity>& players, IGameRepository* repository,
                          int botPauseMs) {
  QVariantList seats = seatsData(players);
  QObject* stack = window_->findChild<QObject*>("screenStack");
  if (stack == nullptr) {
    throw std::runtime_error("the window has no screen stack");
  }
  // A child of the stack's own context: the expression sees everything the stack sees, and the
  // harness names stay out of the application's contexts. It lives only for this call.
  QQmlContext context(qmlContext(stack));
  context.setContextProperty("harnessPlayers", seats);
  context.setContextProperty("harnessRepository", repository);
  context.setContextProperty("harnessPause", botPauseMs);
  QQmlExpression push(&context, stack,
                      QStringLiteral("push(\"%1\", {players: harnessPlayers, repository: "
                                     "harnessRepository, botPauseMs: harnessPause})")
                          .arg(kGamePageUrl));
  push.evaluate();
  // evaluate() does not throw on a QML error, so the error has to be asked for.
  if (push.hasError()) {
    throw std::runtime_error("cannot open the game page: " + push.error().toString().toStdString());
  }
  find("gamePage");
  // Clicks during the push transition would land where the parts are sliding from.
  if (!QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, kWaitMs)) {
    throw std::runtime_error("the game page never settled");
  }
}

GamePageState& GameWindow::pageState() {
  QObject* page = find("gamePage");
  // The cast gives null both when the property is missing and when it holds another type.
  auto* state = qvariant_cast<GamePageState*>(page->property("pageState"));
  if (state == nullptr) {
    throw std::runtime_error("the game page has no state");
  }
  return *state;
}

QQuickItem* GameWindow::tryFind(const QString& objectName) {
  QList<QQuickItem*> shown = findAll(objectName);
  return shown.isEmpty() ? nullptr : shown.front();
}

QQuickItem* GameWindow::find(const QString& objectName) {
  QQuickItem* found = nullptr;
  // The search is repeated while events are processed, and the last try leaves its result in
  // found. The pointer is good only as long as QML keeps the item.
  if (!QTest::qWaitFor([&] { return (found = tryFind(objectName)) != nullptr; }, kWaitMs)) {
    throw std::runtime_error("the screen never showed " + objectName.toStdString());
  }
  return found;
}

QList<QQuickItem*> GameWindow::findAll(const QString& objectName) {
  QList<QQuickItem*> shown;
  collectShown(window_->contentItem(), objectName, shown);
  return shown;
}

QPoint GameWindow::centreOf(const QQuickItem* item) const {
  // mapToScene applies the item's position and scale, so an enlarged card is still hit in its
  // middle. Halves are rounded: a 101 wide unscaled item at x 10 has its centre at 60.5, which
  // becomes 61.
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void GameWindow::click(const QQuickItem* item) {
  // As a person does: the pointer comes to rest (a board card enlarges under it) before the press.
  QPoint point = centreOf(item);
  QTest::mouseMove(window_, point);
  QTest::qWait(kRestMs);
  QTest::mouseClick(window_, Qt::LeftButton, {}, point);
}

void GameWindow::hover(const QQuickItem* item) {
  QTest::mouseMove(window_, centreOf(item));
}

void GameWindow::pressKey(Qt::Key key) {
  QTest::keyClick(window_, key);
}

void GameWindow::settle(int ms) {
  QTest::qWait(ms);
}

QImage GameWindow::grab() {
  return window_->grabWindow();
}

}  // namespace glimmora
