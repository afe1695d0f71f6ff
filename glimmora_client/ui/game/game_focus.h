// The game screen's keyboard focus: one of the things on the table that can be chosen or read,
// in groups the player moves through (Tab, Shift+Tab) and along (the arrow keys): the bank's
// piles, each tier's pile and cards (tier 3 first, as the board shows them), the nobles, and the
// player's reserved cards. Choosing a focused thing does what a click on it does.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "glimmora_client/ui/game/game_selection.h"
#include "glimmora_client/ui/game/game_view_models.h"

namespace glimmora {

class GameFocus : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The keyboard focus part of a game page")

  // The focused thing as "gem:red", "pile:3", "card:<id>", "noble:<id>" or "reserved:<id>";
  // empty before the keyboard is first used.
  Q_PROPERTY(QString current READ current NOTIFY changed)

 public:
  GameFocus(GameViewModels& board, GameSelection& selection, QObject* parent = nullptr);

  const QString& current() const { return current_; }
  // The groups as the board shows them now, empty groups left out.
  std::vector<QStringList> groups() const;

  // Along the current group, wrapping at its ends; the first thing of the first group when
  // nothing is focused.
  Q_INVOKABLE void step(int by);
  // To the next (or previous) group's thing at the same place, or its last when it is shorter.
  Q_INVOKABLE void stepGroup(int by);
  // Acts on the focused thing as a click does; false when nothing is focused (or a noble, which
  // is only read).
  Q_INVOKABLE bool choose();
  // The board changed: a focused thing that left it gives the focus to the thing now at its
  // place in its group.
  void refresh();

 signals:
  void changed();

 private:
  // The group and place of the current thing; none when it is not on the board.
  struct Place {
    int group = -1;
    int index = -1;
  };
  Place find(const std::vector<QStringList>& groups) const;
  // Focuses the first thing when nothing on the board is focused; true when that (or an empty
  // board) leaves nothing more to do.
  bool startIfUnfocused(const std::vector<QStringList>& all, const Place& place);
  void setCurrent(const QString& key);

  GameViewModels& board_;
  GameSelection& selection_;
  QString current_;
  // Where the current thing was last seen, to hand the focus on when it leaves the board.
  Place last_;
};

}  // namespace glimmora
