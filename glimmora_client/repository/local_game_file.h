// Where the unfinished offline game is kept between runs: one file, replaced whole by each save
// (written beside it, flushed to the disk, renamed over it), so a crash at any moment leaves the
// previous save or the new one, never a part of either.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "glimmora_client/repository/local_game_save.h"

namespace glimmora {

class LocalGameFile {
 public:
  explicit LocalGameFile(QString path) : path_(std::move(path)) {}

  // local-game.json in the user's data folder.
  static QString defaultPath();

  struct Loaded {
    std::optional<LocalGameSave> save;
    // When the file could not be read as a save: why, and where it was set aside (empty when it
    // could not be moved, in which case it is left where it was).
    std::optional<std::string> problem;
    QString setAsidePath;
  };
  // Nothing when there is no save. A file that is not a readable save is renamed beside itself
  // with a ".damaged" suffix, never over another file, so that it is kept but not offered again.
  Loaded load() const;
  // Replaces the save; throws std::runtime_error when it cannot be written whole, in which case
  // the previous save stays as it was.
  void write(const std::string& text) const;
  // Removes the save (a finished or abandoned game); no save is not an error.
  void clear() const;

  const QString& path() const { return path_; }

 private:
  QString path_;
};

}  // namespace glimmora
