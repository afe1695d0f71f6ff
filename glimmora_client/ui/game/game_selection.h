// The game screen's selection part: what the local player has chosen on the board (tokens, or one
// card to buy or reserve) within the client-side rules, the card dialog's choices, and sending the
// move. The bank bar, the board's cards, the player's hand and the card dialog use it.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <string>

#include "glimmora_client/ui/game/game_connection.h"
#include "glimmora_client/ui/game/game_source.h"
#include "glimmora_client/ui/game/local_move.h"
#include "glimmora_client/ui/game/selection_rules.h"
#include "glimmora_client/ui/game/turn_driver.h"
#include "glimmora_client/ui/shell/message_bar.h"

namespace glimmora {

class GameSelection : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The selection part of a game page")

  // The chosen tokens, by gem name.
  Q_PROPERTY(QVariantMap selectedGems READ selectedGemsData NOTIFY changed)
  Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)

 public:
  GameSelection(const GameSource& source, const GameConnection& connection, TurnDriver& turns,
                QObject* parent = nullptr);

  // The steps as QML calls them, with gems by name and cards by id.
  Q_INVOKABLE void takeGem(const QString& gem);
  Q_INVOKABLE void tapCard(const QString& cardId);
  // A tap on the pile of tier 1, 2 or 3: the dialog of its unseen top card.
  Q_INVOKABLE void tapPile(int tier);
  // "购买" (false) or "预留" (true) in the card dialog: chooses the card and sends it at once.
  Q_INVOKABLE void chooseDialogCard(bool reserve);
  // Sends the chosen move, once the rules accept it.
  Q_INVOKABLE void confirm();
  // Drops the selection.
  Q_INVOKABLE void undo();

  void onTakeGem(Gem gem);
  void onCardTap(const GlimmoraCard& card);
  void onPileTap(int tier);
  void setDraftCard(const GlimmoraCard& card, bool isReserve);
  // Nothing is being sent any more (the connection dropped).
  void stopSending();

  // The local player's turn in the current state, with the connection (if any) up.
  bool isCurrentTurn() const;
  bool isSending() const { return sending_; }
  const GemCounts& selectedGems() const { return selection_.gems; }
  const std::optional<GlimmoraCard>& draftCard() const { return selection_.card; }
  bool isReserving() const { return selection_.reserving; }
  QVariantMap selectedGemsData() const;
  bool canConfirm() const { return !selection_.empty(); }

 signals:
  void changed();
  void sendingChanged();
  // Open the card dialog; the two flags enable "购买" and "预留" (see cardChoices).
  void cardDialogRequested(const QVariantMap& card, bool canBuy, bool canReserve);
  // For the window's message bar.
  void message(const QString& text, glimmora::MessageBar::Kind kind, int durationMs);
  // A sound key of the audio service.
  void soundRequested(const QString& key);

 private:
  bool isBusy() const { return sending_ || turns_.isBotPlaying(); }
  // Opens the card dialog for the card lying at `place`, after the turn checks of a tap.
  void openCardDialog(const GlimmoraCard& card, CardPlace place);
  void setSending(bool sending);
  void changeSelection(LocalSelection selection);
  // The rules' refusal of the local player's action in `state`, if they refuse it.
  std::optional<std::string> refusalOf(const GameState& state, const Action& action) const;
  void showError(const QString& text);

  const GameSource& source_;
  const GameConnection& connection_;
  TurnDriver& turns_;
  bool sending_ = false;
  LocalSelection selection_;
  // The card of the open dialog and what its two buttons were enabled for when it opened.
  std::optional<GlimmoraCard> dialogCard_;
  bool dialogCanBuy_ = false;
  bool dialogCanReserve_ = false;
};

}  // namespace glimmora
