// The settings file lives in a temporary folder of the window's own, so a tool or a test never
// reads or changes the player's settings.
#include "glimmora_client/testing/app_window.h"

#include <QtQuickTest/quicktest.h>
#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>
#include <algorithm>
#include <functional>

#include "glimmora_client/core/persistence/qsettings_preferences_store.h"
#include "glimmora_client/core/persistence/settings_service.h"
#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "glimmora_client/ui/shell/window_manager.h"

namespace glimmora {
namespace {

constexpr int kWaitMs = 5000;
// How long the pointer rests on an item before a click, as a person's does.
constexpr int kRestMs = 60;

bool isShown(const QQuickItem* item) {
  return item->isVisible() && item->opacity() > 0;
}

// Shown items by name in the visual tree: a pushed page and a repeater's delegates need not be
// QObject children of the window, but every item on screen is a visual descendant of it.
void collectShown(QQuickItem* item, const std::function<bool(const QQuickItem&)>& wanted,
                  QList<QQuickItem*>& found) {
  if (!isShown(item)) {
    return;
  }
  if (wanted(*item)) {
    found.append(item);
  }
  for (QQuickItem* child : item->childItems()) {
    collectShown(child, wanted, found);
  }
}

void collectShown(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& found) {
  collectShown(
      item, [&](const QQuickItem& shown) { return shown.objectName() == objectName; }, found);
}

// A popup between open and opened, or closing and closed, still takes the presses over it: a
// dialog fading out covers the card a person clicks next once it has gone.
bool popupInTransition(const QObject& window) {
  const QList<QObject*> objects = window.findChildren<QObject*>();
  return std::any_of(objects.begin(), objects.end(), [](const QObject* object) {
    return object->inherits("QQuickPopup") &&
           object->property("visible").toBool() != object->property("opened").toBool();
  });
}

// An animation, or a one-shot timer that starts one later, still changing what the items under
// `root` show. One that repeats for ever (a pulse, a shimmer) never ends and does not count.
bool animating(const QObject& root) {
  const QList<QObject*> objects = root.findChildren<QObject*>();
  return std::any_of(objects.begin(), objects.end(), [](const QObject* object) {
    if (object->inherits("QQuickAbstractAnimation")) {
      return object->property("running").toBool() && object->property("loops").toInt() > 0;
    }
    if (object->inherits("QQmlTimer")) {
      return object->property("running").toBool() && !object->property("repeat").toBool();
    }
    return false;
  });
}

// The clocks on screen start again: the turn countdown from the turn's full time, each running
// busy indicator from its first frame. Returns the indicators stopped, for `startSpinners`;
// `window` has drawn one frame without them, which ends their animations.
QList<QQuickItem*> restartClocks(QQuickWindow& window) {
  QQuickItem* root = window.contentItem();
  while (root->parentItem() != nullptr) {
    root = root->parentItem();
  }
  QList<QQuickItem*> headers;
  collectShown(root, QStringLiteral("gameHud"), headers);
  for (QQuickItem* header : headers) {
    auto* countdown = header->property("countdown").value<QObject*>();
    const int duration = header->property("turnDuration").toInt();
    if (countdown != nullptr) {
      QMetaObject::invokeMethod(countdown, "start", Q_ARG(int, duration));
    }
  }
  QList<QQuickItem*> indicators;
  collectShown(
      root, [](const QQuickItem& shown) { return shown.inherits("QQuickBusyIndicator"); },
      indicators);
  QList<QQuickItem*> spinners;
  for (QQuickItem* indicator : indicators) {
    auto* spinner = indicator->property("contentItem").value<QQuickItem*>();
    if (indicator->property("running").toBool() && spinner != nullptr &&
        spinner->property("running").isValid()) {
      spinner->setProperty("running", false);
      spinners.append(spinner);
    }
  }
  if (!spinners.isEmpty()) {
    (void)window.grabWindow();
  }
  return spinners;
}

void startSpinners(const QList<QQuickItem*>& spinners) {
  for (QQuickItem* spinner : spinners) {
    spinner->setProperty("running", true);
  }
}

void waitOrThrow(const std::function<bool()>& done, const std::string& what) {
  if (!QTest::qWaitFor(done, kWaitMs)) {
    throw std::runtime_error(what);
  }
}

}  // namespace

AppWindow::AppWindow(const QString& theme, QSize size, const QString& language,
                     std::shared_ptr<PreferencesStore> store, const QLocale& systemLocale,
                     const std::string& savedGame) {
  if (store == nullptr) {
    store = std::make_shared<QSettingsPreferencesStore>(dir_.filePath("settings.ini"));
  }
  SettingsService settings(store);
  settings.saveThemeMode(theme);
  if (!language.isEmpty()) {
    settings.saveLanguage(language);
  }
  container_ = std::make_unique<ProviderContainer>(store, systemLocale);
  container_->setSavedGamePath(savedGamePath());
  if (!savedGame.empty()) {
    LocalGameFile(savedGamePath()).write(savedGame);
  }
  engine_ = std::make_unique<QQmlApplicationEngine>();
  window_ = loadApplicationWindow(*engine_, *container_);
  if (window_ == nullptr) {
    throw std::runtime_error("the window could not be created");
  }
  WindowManager::prepareAndShow(*window_);
  window_->resize(size);
  // A window system may apply the size later than asked (X11 does).
  waitOrThrow([&] { return window_->size() == size; },
              "the window did not take the requested size");
}

AppWindow::~AppWindow() {
  // The QML objects go before the container they read.
  engine_.reset();
}

void AppWindow::setLocalPlayer(const PlayerIdentity& identity) {
  container_->identityProvider()->setIdentity(identity);
}

QObject& AppWindow::stack() {
  return *find("screenStack");
}

void AppWindow::callStack(const QString& call, const QVariantMap& values) {
  QObject& screens = stack();
  QQmlContext context(qmlContext(&screens));
  for (auto value = values.begin(); value != values.end(); ++value) {
    context.setContextProperty(value.key(), value.value());
  }
  QQmlExpression expression(&context, &screens, call);
  expression.evaluate();
  if (expression.hasError()) {
    throw std::runtime_error("the screen stack refused " + call.toStdString() + ": " +
                             expression.error().toString().toStdString());
  }
  waitForStack();
}

void AppWindow::waitForStack() {
  QObject& screens = stack();
  // Clicks during a transition would land where the parts are sliding from.
  waitOrThrow([&] { return !screens.property("busy").toBool(); },
              "the page transition never ended");
}

void AppWindow::waitForPage(const QString& objectName) {
  QObject& screens = stack();
  waitOrThrow(
      [&] {
        auto* current = qvariant_cast<QObject*>(screens.property("currentItem"));
        return !screens.property("busy").toBool() && current != nullptr &&
               current->objectName() == objectName;
      },
      "the screen never became " + objectName.toStdString());
}

QObject* AppWindow::waitForDialog(const QString& objectName) {
  QObject* dialog = nullptr;
  waitOrThrow(
      [&] {
        dialog = window_->findChild<QObject*>(objectName);
        return dialog != nullptr && dialog->property("opened").toBool();
      },
      "the dialog " + objectName.toStdString() + " never opened");
  return dialog;
}

QQuickItem* AppWindow::tryFind(const QString& objectName) {
  QList<QQuickItem*> shown = findAll(objectName);
  return shown.isEmpty() ? nullptr : shown.front();
}

QQuickItem* AppWindow::find(const QString& objectName) {
  QQuickItem* found = nullptr;
  waitOrThrow([&] { return (found = tryFind(objectName)) != nullptr; },
              "the screen never showed " + objectName.toStdString());
  return found;
}

QList<QQuickItem*> AppWindow::findAll(const QString& objectName) {
  QList<QQuickItem*> shown;
  collectShown(window_->contentItem(), objectName, shown);
  return shown;
}

QPoint AppWindow::centreOf(const QQuickItem* item) const {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void AppWindow::waitForRest() {
  // A page pushed a moment ago is still sliding in, and the screen stack hands no press to its
  // pages until it is at rest.
  if (QQuickItem* screens = tryFind(QStringLiteral("screenStack"))) {
    waitOrThrow([&] { return !screens->property("busy").toBool(); },
                "the page transition never ended");
  }
  waitOrThrow([&] { return !popupInTransition(*window_); },
              "a popup never finished opening or closing");
  // An item whose layout still waits for the next frame is drawn, and takes presses, elsewhere
  // than it says now: a row just added to a column moves everything below it.
  if (!QQuickTest::qWaitForPolish(window_, kWaitMs)) {
    throw std::runtime_error("the window's layout never settled");
  }
}

void AppWindow::waitForAnimations(const QObject& root) {
  waitOrThrow([&] { return !animating(root); }, "the screen's animations never ended");
}

void AppWindow::click(const QQuickItem* item) {
  waitForRest();
  QPointer<const QQuickItem> target(item);
  QPoint point = centreOf(item);
  QTest::mouseMove(window_, point);
  QTest::qWait(kRestMs);
  // A board card enlarges under a resting pointer, and a state that came meanwhile can move the
  // item: the press goes where the item then is.
  waitForRest();
  if (target != nullptr && centreOf(target) != point) {
    point = centreOf(target);
    QTest::mouseMove(window_, point);
  }
  QTest::mouseClick(window_, Qt::LeftButton, {}, point);
}

void AppWindow::hover(const QQuickItem* item) {
  hover(centreOf(item));
}

void AppWindow::hover(QPoint point) {
  QTest::mouseMove(window_, point);
}

void AppWindow::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window_, key, modifiers);
}

void AppWindow::type(const QString& text) {
  for (QChar letter : text) {
    QTest::keyClick(window_, letter.toLatin1());
  }
}

void AppWindow::settle(int ms) {
  QTest::qWait(ms);
}

QImage AppWindow::grab() {
  // The picture is the last thing a scene does, so the bindings of `running` broken here no
  // longer matter.
  startSpinners(restartClocks(*window_));
  return window_->grabWindow();
}

}  // namespace glimmora
