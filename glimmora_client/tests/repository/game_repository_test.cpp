// The publishing rule every game repository keeps, on the interface's own helpers: listeners hear
// after the publishing call, in the order published, and nothing once the repository is disposed.
#include "glimmora_client/repository/game_repository.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <string>
#include <vector>

#include "glimmora_shared/logic/utils/game_setup_helper.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora::test {
namespace {

// A repository with nothing but the publishing helpers, opened up for the test.
class Publisher final : public IGameRepository {
 public:
  GameState currentState() const override { throw GameException("No state"); }
  int turnDuration() const override { return 45; }
  void initialize(const std::vector<PlayerIdentity>&) override {}
  void applyAction(const Action&) override {}
  void dispose() override { markDisposed(); }

  using IGameRepository::publishSignal;
  using IGameRepository::publishState;
};

GameState stateWithId(const std::string& id) {
  GameSetupResult setup = GameSetupHelper::setupGame(
      {PlayerIdentity("p0", "Ann", "1"), PlayerIdentity("p1", "Bo", "2")});
  return setup.state.copyWith({.id = id});
}

class GameRepositoryPublishingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&repository_, &IGameRepository::stateReceived,
                     [this](const GameState& state) { heard_.push_back(state.id()); });
    QObject::connect(
        &repository_, &IGameRepository::connectionLost,
        [this](const QString& reason, int) { heard_.push_back(reason.toStdString()); });
  }

  // A signal of the repository's own, published the way a subclass publishes its events.
  void publishLoss(const QString& reason) {
    repository_.publishSignal([this, reason] { emit repository_.connectionLost(reason, 1000); });
  }

  Publisher repository_;
  std::vector<std::string> heard_;
};

TEST_F(GameRepositoryPublishingTest, ListenersHearAfterThePublishingCallInTheOrderPublished) {
  repository_.publishState(stateWithId("first"));
  publishLoss("second");
  repository_.publishState(stateWithId("third"));
  EXPECT_TRUE(heard_.empty());

  QCoreApplication::processEvents();
  EXPECT_EQ(heard_, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(GameRepositoryPublishingTest, NothingIsHeardOnceDisposedNotEvenWhatWasPublishedBefore) {
  repository_.publishState(stateWithId("before"));
  publishLoss("before");
  repository_.dispose();
  repository_.publishState(stateWithId("after"));
  publishLoss("after");

  QCoreApplication::processEvents();
  EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace glimmora::test
