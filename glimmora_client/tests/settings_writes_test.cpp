// How the settings file is written: changes coalesced into one write on a thread of its own, a
// slow disk never holding up the caller, failed writes put back by the next one, and nothing lost
// when the store closes right after a change.
#include <gtest/gtest.h>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>

#include "glimmora_client/core/persistence/preferences_store.h"
#include "glimmora_client/core/persistence/qsettings_preferences_store.h"

namespace glimmora {
namespace {

constexpr int kWaitMs = 5000;

// Stands in for the disk: records each write and the thread it ran on, can hold a write until
// released, and can fail the next one.
struct RecordingDisk {
  struct Write {
    QVariantMap values;
    QThread* thread;
  };

  std::vector<Write> writes() {
    const std::lock_guard lock(mutex);
    return recorded;
  }
  std::size_t count() { return writes().size(); }

  QSettingsPreferencesStore::FileWriter writer() {
    return [this](const QString&, const QVariantMap& values) {
      if (holdWrites) {
        released.acquire();
      }
      const std::lock_guard lock(mutex);
      recorded.push_back({values, QThread::currentThread()});
      if (failNext) {
        failNext = false;
        throw PreferencesError("disk full");
      }
    };
  }

  std::mutex mutex;
  std::vector<Write> recorded;
  std::atomic<bool> holdWrites = false;
  std::atomic<bool> failNext = false;
  QSemaphore released;
};

class SettingsWritesTest : public testing::Test {
 protected:
  QString path() const { return dir_.filePath("settings.ini"); }

  QTemporaryDir dir_;
  RecordingDisk disk_;
};

TEST_F(SettingsWritesTest, ABurstOfChangesIsOneWriteOfTheLastValuesOffTheCallersThread) {
  QSettingsPreferencesStore store(path(), disk_.writer());
  for (int step = 0; step <= 100; ++step) {
    store.setValue("bgm_volume", step / 100.0);
  }
  store.setValue("server_url", "ws://example.org:8080");
  EXPECT_EQ(disk_.count(), 0u) << "written before the changes settled";
  EXPECT_EQ(store.value("bgm_volume"), 1.0);

  ASSERT_TRUE(QTest::qWaitFor([&] { return disk_.count() == 1; }, kWaitMs));
  QTest::qWait(2 * QSettingsPreferencesStore::kWriteDelay.count());
  const std::vector<RecordingDisk::Write> writes = disk_.writes();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].values,
            (QVariantMap{{"bgm_volume", 1.0}, {"server_url", "ws://example.org:8080"}}));
  EXPECT_NE(writes[0].thread, QThread::currentThread());
}

TEST_F(SettingsWritesTest, AStalledWriteHoldsUpNeitherReadsNorChangesAndWritesStayInOrder) {
  disk_.holdWrites = true;
  QSettingsPreferencesStore store(path(), disk_.writer());
  // A failed expectation must not leave the store's last flush waiting on the disk forever.
  const auto unblock [[maybe_unused]] = qScopeGuard([&] { disk_.released.release(2); });
  store.setValue("turn_duration", 30);
  // The delay passes and the write starts, then hangs on the disk.
  QTest::qWait(2 * QSettingsPreferencesStore::kWriteDelay.count());
  store.setValue("turn_duration", 60);
  store.setValue("theme_mode", "light");
  EXPECT_EQ(store.value("turn_duration"), 60);
  QTest::qWait(2 * QSettingsPreferencesStore::kWriteDelay.count());
  EXPECT_EQ(disk_.count(), 0u);

  disk_.released.release(2);
  store.flush();
  const std::vector<RecordingDisk::Write> writes = disk_.writes();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].values, (QVariantMap{{"turn_duration", 30}}));
  EXPECT_EQ(writes[1].values, (QVariantMap{{"turn_duration", 60}, {"theme_mode", "light"}}));
}

TEST_F(SettingsWritesTest, TheWriteAfterAFailedOneCarriesItsValues) {
  disk_.failNext = true;
  QSettingsPreferencesStore store(path(), disk_.writer());
  store.setValue("enable_effects", false);
  store.flush();
  EXPECT_EQ(store.value("enable_effects"), false);
  store.setValue("sfx_volume", 0.25);
  store.flush();
  ASSERT_EQ(disk_.count(), 2u);
  EXPECT_EQ(disk_.writes()[1].values,
            (QVariantMap{{"enable_effects", false}, {"sfx_volume", 0.25}}));
}

TEST_F(SettingsWritesTest, ClosingRightAfterAChangeKeepsItOnDisk) {
  {
    QSettingsPreferencesStore store(path());
    store.setValue("theme_mode", "dark");
    store.setValue("turn_duration", qint64{90});
  }
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[General]\ntheme_mode=dark\nturn_duration=90\n");
}

TEST_F(SettingsWritesTest, ReadingWithoutAChangeWritesNothing) {
  {
    QSettingsPreferencesStore store(path(), disk_.writer());
    EXPECT_FALSE(store.value("server_url").isValid());
  }
  EXPECT_EQ(disk_.count(), 0u);
}

}  // namespace
}  // namespace glimmora
