// The client's real window, driven the way a person drives it, for the screenshot tools and the
// tests that play through the screens: its own empty settings, and helpers to open a screen, find
// its parts by object name, point at them, click, type, and wait for a page or a dialog.
#pragma once

#include <QImage>
#include <QList>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>
#include <stdexcept>
#include <string>

#include "glimmora_client/core/persistence/preferences_store.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

// Every wait throws std::runtime_error naming what never came, after 5 seconds.
class AppWindow {
 public:
  // Stores the theme ("dark", "light" or "system") and the language ("en" or "zh_CN"; empty
  // leaves it unset, as on a first run, which speaks the language of `systemLocale`) in the
  // window's settings, loads the application window and shows it at `size`; the first screen may
  // still be loading. The settings are `store` when given, else a file of the window's own. The
  // unfinished offline game is kept in a file of the window's own, which starts as `savedGame`
  // (a save's text; empty: no saved game). Throws std::runtime_error when the window cannot start.
  explicit AppWindow(const QString& theme = QStringLiteral("dark"), QSize size = {1100, 700},
                     const QString& language = {},
                     std::shared_ptr<PreferencesStore> store = nullptr,
                     const QLocale& systemLocale = QLocale::system(),
                     const std::string& savedGame = {});
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  ProviderContainer& container() { return *container_; }
  // Where the window keeps the unfinished offline game.
  QString savedGamePath() const { return dir_.filePath(QStringLiteral("local-game.json")); }
  QQuickWindow& window() { return *window_; }

  // Makes `identity` the local player.
  void setLocalPlayer(const PlayerIdentity& identity);

  // Evaluates `call` on the screen stack, as a screen of the client does ("push(...)",
  // "replace(...)"), with `values` named in scope, and waits for the transition to end.
  void callStack(const QString& call, const QVariantMap& values = {});
  // Waits until the screen stack's transition has ended.
  void waitForStack();
  // Waits until the page with the object name is the screen stack's current page, at rest.
  void waitForPage(const QString& objectName);
  // Waits until the popup with the object name has opened (a popup is no item of the screen).
  QObject* waitForDialog(const QString& objectName);

  // The first visible item with the object name, waiting for it; throws when none comes.
  QQuickItem* find(const QString& objectName);
  QList<QQuickItem*> findAll(const QString& objectName);
  QQuickItem* tryFind(const QString& objectName);

  // The C++ object behind the page with the object name (its "pageState" property).
  template <class State>
  State& pageState(const QString& pageName) {
    auto* state = qvariant_cast<State*>(find(pageName)->property("pageState"));
    if (state == nullptr) {
      throw std::runtime_error("the page " + pageName.toStdString() + " has no state");
    }
    return *state;
  }

  QPoint centreOf(const QQuickItem* item) const;
  // Waits until nothing is about to move: no page transition under way, no popup opening or
  // closing, and no layout pending.
  void waitForRest();
  // Waits until every animation under `root` that ends has ended, and every one-shot timer that
  // would start one has fired: what it shows has come in and stays.
  void waitForAnimations(const QObject& root);
  // As a person clicks: once the screen is at rest, the pointer comes to rest on the item (it may
  // react to the hover) first.
  void click(const QQuickItem* item);
  void hover(const QQuickItem* item);
  void hover(QPoint point);
  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Types `text` key by key into the item that has the focus.
  void type(const QString& text);
  // Lets animations and queued work run for `ms` milliseconds.
  void settle(int ms = 400);
  // The window's picture, its clocks started again first (the turn countdown from the turn's full
  // time, each busy indicator from its first frame), so that a scene gives the same picture
  // however long it took to set up. The indicators' `running` bindings are broken: take the
  // picture last.
  QImage grab();

 private:
  QObject& stack();

  QTemporaryDir dir_;
  std::unique_ptr<ProviderContainer> container_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;
};

}  // namespace glimmora
