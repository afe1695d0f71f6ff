// The technical problem of a damaged save goes to the log; the player is told in plain words.
#include "glimmora_client/core/providers/saved_game_cell.h"

#include <QDebug>

namespace glimmora {

// Reads the saved game at start and then mirrors what the autosave last kept, so the offer to
// continue stays current. An empty path leaves file, autosave and save all unset. A load problem
// is logged and raises the damage flag, which stays up until it is acknowledged.
SavedGameCell::SavedGameCell(const QString& path, QObject* parent) : QObject(parent) {
  if (path.isEmpty()) {
    return;
  }
  file_.emplace(path);
  autosave_ = std::make_unique<LocalGameAutosave>(*file_);
  connect(autosave_.get(), &LocalGameAutosave::writeFailed, this,
          [](const QString& problem) { qWarning().noquote() << "Saved Game Error:" << problem; });
  connect(autosave_.get(), &LocalGameAutosave::latestChanged, this, [this] {
    save_ = autosave_->latest();
    emit saveChanged();
  });
  LocalGameFile::Loaded loaded = file_->load();
  save_ = std::move(loaded.save);
  if (loaded.problem) {
    damaged_ = true;
    qWarning().noquote() << "Saved Game Error:" << QString::fromStdString(*loaded.problem)
                         << (loaded.setAsidePath.isEmpty()
                                 ? QStringLiteral("(could not be set aside)")
                                 : QStringLiteral("(set aside as %1)").arg(loaded.setAsidePath));
  }
}

void SavedGameCell::abandon() {
  // A held save implies an autosave, since both are set only past the constructor's empty-path
  // return, so the pointer needs no check of its own.
  if (save_) {
    autosave_->clear();
  }
}

void SavedGameCell::acknowledgeDamage() {
  if (damaged_) {
    damaged_ = false;
    emit saveChanged();
  }
}

LocalGameAutosave* SavedGameCell::autosave() {
  return autosave_.get();
}

}  // namespace glimmora
