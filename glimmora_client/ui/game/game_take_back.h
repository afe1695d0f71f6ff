// The game screen's take-back part: in a local game of one person against bots, the person's last
// move and the bots' replies since can be taken back on the person's turn. A game of two or more
// people at one screen, or an online game, offers none.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

// The seats of people, not bots, among `seats`.
int peopleAmong(const std::vector<PlayerIdentity>& seats);
// Whether `seats` are one person's against bots: the games that offer take-backs and hints.
bool isOnePersonAgainstBots(const std::vector<PlayerIdentity>& seats);

class GameTakeBack : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The take-back part of a game page")

  Q_PROPERTY(bool offered READ offered NOTIFY changed)
  // There is a move to take back, and it is the person's turn with nothing under way.
  Q_PROPERTY(bool enabled READ enabled NOTIFY changed)

 public:
  using QObject::QObject;

  // The local game of `seats` played by `person`; none (an online game) offers nothing.
  void control(LocalGameRepository* game, const std::vector<PlayerIdentity>& seats,
               std::optional<PlayerIdentity> person);
  // Looks again at the turn: `idle` when it is the person's turn with no move being sent.
  void update(bool idle);

  bool offered() const { return game_ != nullptr && offered_; }
  bool enabled() const { return enabled_; }
  // Takes the moves back when enabled.
  Q_INVOKABLE void takeBack();

 signals:
  void changed();
  // Just before the moves are taken back: the person's choice under way is dropped.
  void takingBack();

 private:
  QPointer<LocalGameRepository> game_;
  bool offered_ = false;
  std::optional<PlayerIdentity> person_;
  bool enabled_ = false;
};

}  // namespace glimmora
