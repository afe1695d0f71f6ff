// The game screen's pause part: a local game's turn clock stands still while something covers the
// table (a page pushed over it, a dialog, the minimised window, the cover between two people's
// turns at one screen) or while the player has paused it. Each reason is held on its own: one
// ending never resumes a clock another still holds.
// An online game's clock is the server's: nothing here pauses it and no pause is offered.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "glimmora_client/repository/local_game_repository.h"

namespace glimmora {

class GamePause : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The pause part of a game page")

  // A local game: the pause overlay and its key are offered.
  Q_PROPERTY(bool offered READ offered NOTIFY changed)
  // The pause overlay is open.
  Q_PROPERTY(bool overlayOpen READ overlayOpen WRITE setOverlayOpen NOTIFY changed)
  // Something the view knows of covers the table: another page, a dialog, a minimised window.
  Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY changed)
  // The game's clock stands still.
  Q_PROPERTY(bool paused READ paused NOTIFY changed)

 public:
  using QObject::QObject;

  // The local game whose clock this part holds; none (an online game) holds nothing.
  void control(LocalGameRepository* game);

  bool offered() const { return game_ != nullptr; }
  bool overlayOpen() const { return overlayOpen_; }
  void setOverlayOpen(bool open);
  Q_INVOKABLE void toggleOverlay() { setOverlayOpen(!overlayOpen_); }
  bool covered() const { return covered_; }
  void setCovered(bool covered);
  // The screen is being handed from one person to the next.
  void setHandingOver(bool handingOver);
  bool paused() const { return game_ != nullptr && (overlayOpen_ || covered_ || handingOver_); }

 signals:
  void changed();

 private:
  // Hands the pause to the game and tells the view.
  void apply();

  QPointer<LocalGameRepository> game_;
  bool overlayOpen_ = false;
  bool covered_ = false;
  bool handingOver_ = false;
};

}  // namespace glimmora
