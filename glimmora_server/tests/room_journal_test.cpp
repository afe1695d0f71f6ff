// The room's journal: a change is told only once written, undone and refused when it is not,
// undone when telling it throws; work that arrives during a save waits its turn.
#include "glimmora_server/room_journal.h"

#include <gtest/gtest.h>

#include "glimmora_server/store/room_store.h"
#include "glimmora_server/testing/in_process_server.h"

namespace glimmora::testing {
namespace {

constexpr const char* kNotSaved = "not saved; try again";

// Answers each save when the test says so, in order.
class AnsweringStore final : public RoomStore {
 public:
  void save(RoomRecord, std::int64_t, Done done) override { waiting.push_back(std::move(done)); }
  void answerNext(std::optional<std::string> failure) {
    Done done = std::move(waiting.front());
    waiting.erase(waiting.begin());
    done(std::move(failure));
  }

  std::vector<Done> waiting;
};

class RoomJournalTest : public ::testing::Test {
 protected:
  RoomJournal journal(RoomStore* store) {
    return RoomJournal(newStrand(server_.context().io, 1), store,
                       [this](const std::string& line) { log_.push_back(line); });
  }
  bool logged(const std::string& text) const {
    return std::any_of(log_.begin(), log_.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
  // A change whose steps write what they did into `events_`.
  RoomJournal::Change change(std::shared_ptr<Connection> asking, bool refusable,
                             bool tellThrows = false) {
    return RoomJournal::Change{"changing",
                               RoomRecord{},
                               [this, tellThrows] {
                                 events_.push_back("tell");
                                 if (tellThrows) {
                                   throw std::runtime_error("broken");
                                 }
                               },
                               [this] { events_.push_back("undo"); },
                               std::move(asking),
                               refusable ? kNotSaved : nullptr};
  }

  InProcessServer server_;
  std::vector<std::string> log_;
  std::vector<std::string> events_;
};

TEST_F(RoomJournalTest, TellsWhatWasWrittenAndUndoesWhatWasNot) {
  struct Case {
    const char* name;
    bool withStore;
    std::optional<std::string> failure;
    bool refusable;
    bool tellThrows;
    std::vector<std::string> events;
    // What the connection that asked hears from the journal, and whether it is closed.
    std::vector<std::string> answers;
    bool closed;
    const char* logLine;
  };
  const std::vector<Case> cases = {
      {"written", true, std::nullopt, true, false, {"tell"}, {}, false, nullptr},
      {"not written",
       true,
       "disk full",
       true,
       false,
       {"undo"},
       {kNotSaved},
       false,
       "SAVING THE GAME FAILED: \"disk full\""},
      {"not written, cannot be refused",
       true,
       "disk full",
       false,
       false,
       {"tell"},
       {},
       false,
       "SAVING THE GAME FAILED"},
      {"telling throws",
       true,
       std::nullopt,
       true,
       true,
       {"tell", "undo"},
       {},
       true,
       "unexpected error changing"},
      {"no store", false, std::nullopt, true, false, {"tell"}, {}, false, nullptr},
      {"no store, telling throws",
       false,
       std::nullopt,
       false,
       true,
       {"tell", "undo"},
       {},
       true,
       "undone; closing #"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events_.clear();
    log_.clear();
    AnsweringStore store;
    RoomJournal journal = this->journal(c.withStore ? &store : nullptr);
    std::shared_ptr<ScriptedSession> asking = server_.connect();
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> kept = owner;
    journal.commit(std::move(owner), change(asking, c.refusable, c.tellThrows));
    server_.settle();
    if (c.withStore) {
      // Nothing is told or undone before the store answers, and the owner is kept till then.
      EXPECT_TRUE(events_.empty());
      EXPECT_FALSE(kept.expired());
      store.answerNext(c.failure);
      server_.settle();
    }
    EXPECT_TRUE(kept.expired());
    EXPECT_EQ(events_, c.events);
    std::vector<std::string> answers;
    for (const std::string& text : asking->takeReceived()) {
      answers.push_back(Json::parse(text)["data"]["message"]);
    }
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(!asking->open(), c.closed);
    if (c.logLine != nullptr) {
      EXPECT_TRUE(logged(c.logLine));
    }
  }
}

// Whether a record is written is known as soon as the store answers, on the store's thread: at
// shutdown a busy event loop may take up the answer only after the drain's deadline.
TEST_F(RoomJournalTest, TellsWhetherTheRecordIsWrittenBeforeTheRoomTakesUpTheAnswer) {
  struct Case {
    const char* name;
    bool withStore;
    // How the store answers: with this failure, or not at all (dropped at shutdown).
    std::optional<std::optional<std::string>> answer;
    bool written;
  };
  const std::vector<Case> cases = {
      {"written", true, std::optional<std::string>(), true},
      {"failed", true, std::optional<std::string>("disk full"), false},
      {"dropped unanswered", true, std::nullopt, false},
      {"no store", false, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsweringStore store;
    RoomJournal journal = this->journal(c.withStore ? &store : nullptr);
    std::vector<bool> told;
    RoomJournal::Change saving = change(nullptr, false);
    saving.stored = [&](bool written) { told.push_back(written); };
    journal.commit(nullptr, std::move(saving));
    if (c.withStore) {
      EXPECT_TRUE(told.empty());
      if (c.answer) {
        store.answerNext(*c.answer);
      } else {
        store.waiting.clear();
      }
    }
    // The room's strand has not run.
    EXPECT_EQ(told, std::vector<bool>{c.written});
    server_.settle();
    EXPECT_EQ(told, std::vector<bool>{c.written});
  }
}

TEST_F(RoomJournalTest, WorkThatArrivesDuringASaveWaitsForItInArrivalOrder) {
  AnsweringStore store;
  RoomJournal journal = this->journal(&store);
  journal.commit(nullptr, change(nullptr, false));
  journal.whenIdle([this] { events_.push_back("first"); });
  journal.whenIdle([&] {
    events_.push_back("second, which saves");
    journal.commit(nullptr, change(nullptr, false));
  });
  journal.whenIdle([this] { events_.push_back("third"); });
  EXPECT_TRUE(events_.empty());

  store.answerNext(std::nullopt);
  server_.settle();
  // The second's save holds the third back in turn.
  EXPECT_EQ(events_, (std::vector<std::string>{"tell", "first", "second, which saves"}));
  store.answerNext(std::nullopt);
  server_.settle();
  EXPECT_EQ(events_.back(), "third");

  // At shutdown, what waits for a save that will not be answered is dropped.
  events_.clear();
  journal.commit(nullptr, change(nullptr, false));
  journal.whenIdle([this] { events_.push_back("dropped"); });
  journal.dropWaiting();
  store.waiting.clear();
  server_.settle();
  EXPECT_TRUE(events_.empty());
  journal.whenIdle([this] { events_.push_back("after"); });
  EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace glimmora::testing
