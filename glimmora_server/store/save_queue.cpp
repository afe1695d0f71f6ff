// The writer thread: batches, answers, and the engine's upkeep between them.
#include "glimmora_server/store/save_queue.h"

#include <utility>

#include "glimmora_shared/util/errors.h"

namespace glimmora {

SaveQueue::SaveQueue(StoreEngine& engine) : engine_(engine), writer_([this] { run(); }) {}

SaveQueue::~SaveQueue() {
  stop();
}

void SaveQueue::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) {
    writer_.join();
  }
}

void SaveQueue::close() {
  std::deque<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped = std::exchange(queue_, {});
  }
  stop();
  // Their answers hold the rooms: they go here, outside the lock, while the event loop is alive.
  dropped.clear();
}

void SaveQueue::push(RoomRecord record, std::int64_t ownerRevision, RoomStore::Done done) {
  {
    std::lock_guard lock(mutex_);
    if (closed_) {
      return;
    }
    queue_.push_back(Job{std::move(record), ownerRevision, std::move(done)});
  }
  wake_.notify_one();
}

bool SaveQueue::flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

void SaveQueue::run() {
  std::unique_lock lock(mutex_);
  Clock::time_point upkeepAt = Clock::now();
  for (;;) {
    wake_.wait_until(lock, upkeepAt, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_ && queue_.empty()) {
      return;
    }
    std::deque<Job> jobs = std::exchange(queue_, {});
    // A store being shut down writes what it was handed and nothing more: no clean-up, no
    // reconnecting.
    const bool stopping = stopping_;
    busy_ = true;
    lock.unlock();
    if (!jobs.empty()) {
      write(jobs);
    }
    if (!stopping && (Clock::now() >= upkeepAt || !jobs.empty())) {
      upkeepAt = engine_.upkeep();
    }
    jobs.clear();
    lock.lock();
    busy_ = false;
    if (queue_.empty()) {
      idle_.notify_all();
    }
  }
}

void SaveQueue::answer(Job& job, std::optional<std::string> failure) {
  // After close() nobody is answered, since the rooms' event loop may be gone.
  {
    std::lock_guard lock(mutex_);
    if (closed_) {
      return;
    }
  }
  // The room's answer is its own business: nothing it does may stop the writer.
  try {
    job.done(std::move(failure));
  } catch (...) {
  }
}

void SaveQueue::write(std::deque<Job>& jobs) {
  std::vector<PendingSave> batch;
  std::vector<Job*> written;
  batch.reserve(jobs.size());
  for (Job& job : jobs) {
    try {
      batch.push_back(
          PendingSave{&job.record, job.ownerRevision, encodeRoomRecord(job.record), {}});
      written.push_back(&job);
    } catch (const std::exception& error) {
      answer(job, errorText(error));
    }
  }
  if (batch.empty()) {
    return;
  }
  try {
    engine_.write(batch);
  } catch (const std::exception& error) {
    for (PendingSave& pending : batch) {
      pending.failure = errorText(error);
    }
  }
  for (std::size_t i = 0; i < batch.size(); ++i) {
    answer(*written[i], std::move(batch[i].failure));
  }
}

}  // namespace glimmora
