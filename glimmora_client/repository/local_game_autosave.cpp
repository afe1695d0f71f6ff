// The local save's writer thread.
#include "glimmora_client/repository/local_game_autosave.h"

#include <QMetaObject>

namespace glimmora {

LocalGameAutosave::LocalGameAutosave(LocalGameFile file, QObject* parent)
    : QObject(parent), file_(std::move(file)) {
  // One thread: the jobs run in the order asked.
  writer_.setMaxThreadCount(1);
}

// drain() runs on the pool's thread and uses this object's members, so they must outlive it.
LocalGameAutosave::~LocalGameAutosave() {
  writer_.waitForDone();
}

void LocalGameAutosave::store(const LocalGameSave& save) {
  latest_ = save;
  schedule(encodeLocalGameSave(save));
  emit latestChanged();
}

void LocalGameAutosave::clear() {
  latest_.reset();
  schedule(std::nullopt);
  emit latestChanged();
}

void LocalGameAutosave::waitForWrites() {
  writer_.waitForDone();
}

// A waiting_ that holds an empty Job asks for a clear, while a waiting_ without a value means no
// work. If B and then C are stored while A is being written, only C follows A.
void LocalGameAutosave::schedule(Job job) {
  std::lock_guard lock(mutex_);
  waiting_ = std::move(job);
  if (!draining_) {
    draining_ = true;
    writer_.start([this] { drain(); });
  }
}

void LocalGameAutosave::drain() {
  for (;;) {
    Job job;
    {
      std::lock_guard lock(mutex_);
      // Finding no work and lowering draining_ share one lock: a job scheduled between them would
      // start no new drain and stay unwritten.
      if (!waiting_) {
        draining_ = false;
        return;
      }
      job = std::move(*waiting_);
      waiting_.reset();
    }
    std::optional<QString> problem;
    try {
      if (job) {
        file_.write(*job);
      } else {
        file_.clear();
      }
    } catch (const std::exception& error) {
      problem = QString::fromStdString(error.what());
    }
    // Three failures in a row are told once. Only drain() touches failing_, one run at a time, so
    // it needs no lock.
    bool tell = problem && !failing_;
    failing_ = problem.has_value();
    if (tell) {
      QMetaObject::invokeMethod(
          this, [this, text = *problem] { emit writeFailed(text); }, Qt::QueuedConnection);
    }
  }
}

}  // namespace glimmora
