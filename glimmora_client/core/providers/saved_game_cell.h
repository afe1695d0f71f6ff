// The unfinished offline game kept between runs (savedGameProvider): what the welcome page offers
// to continue, and the autosave a local game writes through. Without a file (the tests, the screen
// tools unless they give one) nothing is offered and nothing is written.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "glimmora_client/repository/local_game_autosave.h"
#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_client/repository/local_game_save.h"

namespace glimmora {

class SavedGameCell : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("held by the state container")
  Q_PROPERTY(bool hasSave READ hasSave NOTIFY saveChanged)
  // The saved game's round.
  Q_PROPERTY(int round READ round NOTIFY saveChanged)
  // Set when the save found at start could not be read: it was set aside and a new game begins.
  Q_PROPERTY(bool saveWasDamaged READ saveWasDamaged NOTIFY saveChanged)

 public:
  // An empty path keeps no game. The file is read at once; the autosave is made with the cell.
  explicit SavedGameCell(const QString& path, QObject* parent = nullptr);

  bool hasSave() const { return save_.has_value(); }
  int round() const { return save_ ? save_->round : 0; }
  bool saveWasDamaged() const { return damaged_; }
  const std::optional<LocalGameSave>& save() const { return save_; }

  // Forgets the saved game for good (the player abandoned it).
  Q_INVOKABLE void abandon();
  // The damaged save has been told about.
  Q_INVOKABLE void acknowledgeDamage();
  // Where a local game keeps itself from its first state on; none without a file. The offer
  // follows what it keeps: the game on the page, once left unfinished, is the one to continue.
  LocalGameAutosave* autosave();

 signals:
  void saveChanged();

 private:
  std::optional<LocalGameFile> file_;
  std::unique_ptr<LocalGameAutosave> autosave_;
  std::optional<LocalGameSave> save_;
  bool damaged_ = false;
};

}  // namespace glimmora
