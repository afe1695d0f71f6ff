// A deadline goes off once, never before the last deadline set, and not at all once cleared.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "glimmora_server/deadline.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;
using Clock = Deadline::Clock;

struct DeadlineFixture : ::testing::Test {
  boost::asio::io_context io;
  std::shared_ptr<int> owner = std::make_shared<int>(0);
  int expired = 0;
  Clock::time_point expiredAt;
  Deadline deadline{Strand(io.get_executor(), true), [this] {
                      ++expired;
                      expiredAt = Clock::now();
                    }};

  // Runs `work` on the io context after `delay`.
  void after(Clock::duration delay, std::function<void()> work) {
    auto timer = std::make_shared<boost::asio::steady_timer>(io, delay);
    timer->async_wait([timer, work = std::move(work)](boost::system::error_code) { work(); });
  }
};

TEST_F(DeadlineFixture, AMovedDeadlineGoesOffOnceAtTheLastOneSet) {
  Clock::time_point start = Clock::now();
  deadline.expiresAfter(60ms, owner);
  after(30ms, [&] { deadline.expiresAfter(60ms, owner); });
  io.run_for(5s);
  EXPECT_EQ(expired, 1);
  EXPECT_GE(expiredAt - start, 90ms);
  EXPECT_FALSE(deadline.expiry());
}

TEST_F(DeadlineFixture, AnEarlierDeadlineReplacesTheWait) {
  Clock::time_point start = Clock::now();
  deadline.expiresAfter(1h, owner);
  deadline.expiresAfter(20ms, owner);
  io.run_for(5s);
  EXPECT_EQ(expired, 1);
  EXPECT_GE(expiredAt - start, 20ms);
}

TEST_F(DeadlineFixture, AClearedDeadlineLapsesAndACancelledOneLetsItsOwnerGo) {
  deadline.expiresAfter(20ms, owner);
  deadline.clear();
  EXPECT_FALSE(deadline.expiry());
  // The lapsed wait is the only work, so run() returns once it has gone off.
  io.run_for(5s);
  EXPECT_EQ(expired, 0);

  std::weak_ptr<int> watched = owner;
  deadline.expiresAfter(1h, std::move(owner));
  deadline.cancel();
  io.restart();
  io.run_for(5s);
  EXPECT_EQ(expired, 0);
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace glimmora
