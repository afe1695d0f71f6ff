// The game screen's pointer part: the board card drawn enlarged under the pointer, and the
// opponent whose holdings are shown while the pointer rests on them or since a click pinned them.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

#include "glimmora_client/ui/game/game_source.h"

namespace glimmora {

class GamePointer : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The pointer part of a game page")

  // The board card drawn enlarged; empty when none.
  Q_PROPERTY(QString hoveredCardId READ hoveredCardId NOTIFY cardHoverChanged)
  Q_PROPERTY(QString hoveredOpponentId READ hoveredOpponentId NOTIFY opponentHoverChanged)
  // The opponent's holdings as they were when the detail opened (see holdingsData) and "name".
  Q_PROPERTY(QVariant opponentDetail READ opponentDetail NOTIFY opponentHoverChanged)

 public:
  explicit GamePointer(const GameSource& source, QObject* parent = nullptr);

  // Enlarges a board card, unless an opponent's detail is open or the card is not on the board.
  Q_INVOKABLE void hoverCard(const QString& cardId);
  // Drops the enlarged card; given a card id, only when that card is the one enlarged.
  Q_INVOKABLE void clearHover(const QString& cardId = QString());
  // The pointer resting on an opponent opens its detail until it leaves; a click keeps the detail
  // open (pinned), and a click on the same opponent again closes it.
  Q_INVOKABLE void hoverOpponent(const QString& uuid);
  Q_INVOKABLE void leaveOpponent();
  Q_INVOKABLE void toggleOpponent(const QString& uuid);
  // A card that left the board (bought, reserved or gone with its tier) is no longer enlarged.
  void forgetGoneCard(const std::optional<GameState>& state);

  QString hoveredCardId() const { return hoveredCardId_; }
  QString hoveredOpponentId() const { return hoveredOpponentId_; }
  QVariant opponentDetail() const { return opponentDetail_; }

 signals:
  void cardHoverChanged();
  void opponentHoverChanged();

 private:
  void openOpponentDetail(const QString& uuid);
  void closeOpponentDetail();

  const GameSource& source_;
  QString hoveredCardId_;
  QString hoveredOpponentId_;
  QVariant opponentDetail_;
  bool opponentPinned_ = false;
};

}  // namespace glimmora
