// Keeps the local save up to date without holding up the screen: saves are written in order on a
// thread of their own, and one waiting behind another replaces it, so only the newest is written.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <mutex>
#include <optional>
#include <string>

#include "glimmora_client/repository/local_game_file.h"
#include "glimmora_client/repository/local_game_save.h"

namespace glimmora {

class LocalGameAutosave final : public QObject {
  Q_OBJECT

 public:
  explicit LocalGameAutosave(LocalGameFile file, QObject* parent = nullptr);
  // Finishes the write under way and the one waiting.
  ~LocalGameAutosave() override;

  // The save is encoded here and written later.
  void store(const LocalGameSave& save);
  // Removes the save once the writes before it are done.
  void clear();
  // The game last stored, until cleared.
  const std::optional<LocalGameSave>& latest() const { return latest_; }
  // Returns once everything asked for so far is on the disk (or has failed).
  void waitForWrites();

 signals:
  // A save could not be written; the previous one stays. Told once until a write succeeds again.
  void writeFailed(const QString& problem);
  // latest() changed.
  void latestChanged();

 private:
  // Text to write, or nothing to clear.
  using Job = std::optional<std::string>;

  void schedule(Job job);
  void drain();

  const LocalGameFile file_;
  std::optional<LocalGameSave> latest_;
  std::mutex mutex_;
  std::optional<Job> waiting_;
  bool draining_ = false;
  bool failing_ = false;
  QThreadPool writer_;
};

}  // namespace glimmora
