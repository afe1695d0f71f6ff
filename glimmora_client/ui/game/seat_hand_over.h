// The game screen's hand-over part, for a local game with several people at one screen: the table
// is shown as the person at the turn sees it, and between two people's turns it is covered until
// the next one says they are there, so that no one sees the cards another reserved unseen from a
// pile. Bots' turns keep the view of the person who played last.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>

#include "glimmora_client/ui/game/game_source.h"
#include "glimmora_shared/models/game_state.h"

namespace glimmora {

class SeatHandOver : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The hand-over part of a game page")

  // The table is covered: it shows only what a watcher sees, and the turn clock stands still.
  Q_PROPERTY(bool covering READ covering NOTIFY changed)
  // The person the screen is to be handed to, as the screens name them.
  Q_PROPERTY(QString nextName READ nextName NOTIFY changed)

 public:
  explicit SeatHandOver(GameSource& source, QObject* parent = nullptr)
      : QObject(parent), source_(source) {}

  // Looks at the state the screen shows: when a person other than the one viewing is at the turn,
  // the view goes to no one and the cover goes up for them. True when the view changed. Does
  // nothing on a screen that is not shared.
  bool follow(const std::optional<GameState>& shown);
  // "I'm {name}": the cover goes down and the table is shown as the next person sees it.
  Q_INVOKABLE void ready();

  bool covering() const { return next_.has_value(); }
  QString nextName() const;

 signals:
  void changed();

 private:
  GameSource& source_;
  // Whom the cover waits for.
  std::optional<PlayerIdentity> next_;
};

}  // namespace glimmora
