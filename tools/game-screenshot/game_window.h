// The client's real window opened on a game screen, for the screenshot tool and the scripted
// whole-game test: its own empty settings, a local player, and helpers to find, point at and
// click the screen's parts the way a person would.
#pragma once

#include <QImage>
#include <QList>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "glimmora_client/core/providers/provider_container.h"
#include "glimmora_client/repository/game_repository.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

class GamePageState;

class GameWindow {
 public:
  // theme: "dark", "light" or "system". Throws std::runtime_error when the window cannot start.
  GameWindow(const QString& theme, QSize size);
  ~GameWindow();

  ProviderContainer& container() { return *container_; }
  QQuickWindow& window() { return *window_; }

  // Makes `identity` the local player.
  void setLocalPlayer(const PlayerIdentity& identity);
  // Opens the game page on top of the welcome page: a local game for `players`, or, given a
  // repository, a game on that repository (as the lobby opens an online one).
  void openGame(const std::vector<PlayerIdentity>& players, IGameRepository* repository,
                int botPauseMs);

  GamePageState& pageState();
  // The first visible item with the object name, waiting up to 5 seconds; throws when none.
  QQuickItem* find(const QString& objectName);
  QList<QQuickItem*> findAll(const QString& objectName);
  QQuickItem* tryFind(const QString& objectName);

  QPoint centreOf(const QQuickItem* item) const;
  void click(const QQuickItem* item);
  void hover(const QQuickItem* item);
  void pressKey(Qt::Key key);
  // Lets animations and queued work run for `ms` milliseconds.
  void settle(int ms = 400);
  QImage grab();

 private:
  QTemporaryDir dir_;
  std::unique_ptr<ProviderContainer> container_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;
};

}  // namespace glimmora
