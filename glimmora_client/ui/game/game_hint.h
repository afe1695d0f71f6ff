// The game screen's hint part: in a local game of one person against bots, the expert bot is
// asked, briefly and off the user-interface thread, for a move for the person's turn. The move is
// shown (what it takes from the bank, the card or the pile it uses) and never played.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <optional>
#include <stop_token>
#include <vector>

#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/ui/game/bot_turn.h"
#include "glimmora_client/ui/shell/message_bar.h"
#include "glimmora_shared/models/game_state.h"
#include "glimmora_shared/models/player_identity.h"

namespace glimmora {

// What the screen lights of a hinted move: {serial, bankGems, cardIds, pileTier} (the bank piles
// it takes from, the card it buys or reserves, the pile it reserves from; 0 for none).
QVariantMap hintedMoveData(const Action& move, int serial);

class GameHint : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The hint part of a game page")

  Q_PROPERTY(bool offered READ offered NOTIFY changed)
  // The person's turn, nothing under way and no hint being searched.
  Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
  Q_PROPERTY(bool searching READ searching NOTIFY changed)
  // The hinted move (see hintedMoveData); serial 0 and nothing lit when none is shown.
  Q_PROPERTY(QVariant move READ moveData NOTIFY changed)

 public:
  static constexpr std::chrono::milliseconds kBudget{300};

  // By default the expert searches for kBudget.
  explicit GameHint(QObject* parent = nullptr);
  // A search under way is asked to stop; its move is dropped.
  ~GameHint() override;

  // Seam for tests: what searches the move.
  void setSearch(BotMover search) { search_ = std::move(search); }

  // The local game of `seats` played by `person`; none (an online game) offers nothing.
  void control(LocalGameRepository* game, const std::vector<PlayerIdentity>& seats,
               std::optional<PlayerIdentity> person);
  // Looks again at the table: `shown` is the state as the person sees it (none before the
  // first), `idle` whether it is the person's turn with no move being sent. A hint shown is put
  // out once the state it was found for is no longer the one shown.
  void update(const GameState* shown, bool idle);

  bool offered() const { return game_ != nullptr && offered_; }
  bool enabled() const { return offered() && idle_ && shown_ && !searching_; }
  bool searching() const { return searching_; }
  QVariant moveData() const { return move_; }
  // Searches a move for the state shown; counted with the game once found.
  Q_INVOKABLE void ask();

 signals:
  void changed();
  void message(const QString& text, glimmora::MessageBar::Kind kind, int durationMs);

 private:
  void finish(const GameState& askedFor, const std::optional<Action>& move);
  void clearMove();

  BotMover search_;
  QPointer<LocalGameRepository> game_;
  bool offered_ = false;
  std::optional<PlayerIdentity> person_;
  std::optional<GameState> shown_;
  bool idle_ = false;
  bool searching_ = false;
  int serial_ = 0;
  QVariantMap move_;
  // The state the shown hint was found for.
  std::optional<GameState> hintedState_;
  std::stop_source searches_;
};

}  // namespace glimmora
