// A fake repository the Qt Quick Tests build their game states with.
#pragma once

#include <QVariantList>
#include <QVariantMap>

#include "fake_game_repository.h"

namespace glimmora {

class FixtureRepository : public FakeGameRepository {
  Q_OBJECT
  Q_PROPERTY(int appliedCount READ appliedCount NOTIFY appliedCountChanged)

 public:
  explicit FixtureRepository(QObject* parent = nullptr);

  // A dealt game for the local player and `seats` - 1 bots, the local player to move; published.
  Q_INVOKABLE void deal(int seats);
  // The seats of the dealt game, as GamePage takes them.
  Q_INVOKABLE QVariantList seatList() const;
  // Replaces a tier's face-up row by `count` made-up cards; published.
  Q_INVOKABLE void showTierCards(int tier, int count);
  // Gives the local player tokens (gem name to count) and `reserved` made-up reserved cards;
  // published.
  Q_INVOKABLE void giveLocalPlayer(const QVariantMap& gems, int reserved);
  // Gives every seat the same name, as two players who left the nickname empty have online;
  // published.
  Q_INVOKABLE void nameEverySeat(const QString& name);
  // The turn goes to the next seat; published.
  Q_INVOKABLE void passTurn();
  // Sets a seat's score; published.
  Q_INVOKABLE void scoreSeat(int seat, int score);

  void applyAction(const Action& action) override;
  int appliedCount() const { return static_cast<int>(applied().size()); }

 signals:
  void appliedCountChanged();

 private:
  GameState state_;
  std::vector<PlayerIdentity> seats_;
};

}  // namespace glimmora
