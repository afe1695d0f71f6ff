// The turn index of a finished local game always points at seat 0 (the engine ends a game only
// when the turn comes round to it), so it says nothing about who won.
#include "glimmora_client/ui/game/game_winner.h"

#include <QString>
#include <QVariantMap>
#include <algorithm>

#include "glimmora_client/ui/game/seat_names.h"

namespace glimmora {

std::vector<PlayerState> rankPlayers(const GameState& state) {
  std::vector<PlayerState> ranked(state.playerStates().begin(), state.playerStates().end());
  // Stable: players tied on points and cards keep their seat order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const PlayerState& a, const PlayerState& b) {
    if (a.score() != b.score()) {
      return a.score() > b.score();
    }
    return a.purchasedCards().size() < b.purchasedCards().size();
  });
  return ranked;
}

QVariantList standingsData(const GameState& state, const std::vector<PlayerIdentity>& seats,
                           const std::optional<PlayerIdentity>& me) {
  std::vector<PlayerState> ranked = rankPlayers(state);
  QVariantList standings;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const PlayerState& player = ranked[i];
    QString name = QString::fromStdString(player.playerId());
    for (const PlayerIdentity& seat : seats) {
      if (seat.uuid() == player.playerId()) {
        name = seatDisplayName(seat);
        break;
      }
    }
    standings.append(QVariantMap{
        {"rank", static_cast<int>(i) + 1},
        {"playerId", QString::fromStdString(player.playerId())},
        {"name", name},
        {"points", player.score()},
        {"cards", static_cast<int>(player.purchasedCards().size())},
        {"nobles", static_cast<int>(player.nobles().size())},
        {"isLocal", me && me->uuid() == player.playerId()},
    });
  }
  return standings;
}

}  // namespace glimmora
