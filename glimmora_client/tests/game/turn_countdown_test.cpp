// The turn header's countdown: where it starts, how it reads, when it turns red and stops.
#include "glimmora_client/ui/game/widgets/turn_countdown.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(TurnCountdown, FormatsMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  for (Case c : {Case{45, "00:45"}, Case{90, "01:30"}, Case{600, "10:00"}, Case{0, "00:00"},
                 Case{59, "00:59"}, Case{61, "01:01"}}) {
    EXPECT_EQ(TurnCountdown::formatTime(c.seconds), c.text) << c.seconds;
  }
}

TEST(TurnCountdown, ADurationBelowOneStartsAt45) {
  TurnCountdown countdown;
  countdown.start(0);
  EXPECT_EQ(countdown.text(), "00:45");
  countdown.start(-3);
  EXPECT_EQ(countdown.remainingSeconds(), 45);
  countdown.start(30);
  EXPECT_EQ(countdown.remainingSeconds(), 30);
}

TEST(TurnCountdown, TurnsRedAtTenAndStopsAtZero) {
  TurnCountdown countdown;
  countdown.start(11);
  EXPECT_FALSE(countdown.urgent());
  countdown.tick();
  EXPECT_EQ(countdown.remainingSeconds(), 10);
  EXPECT_TRUE(countdown.urgent());
  for (int i = 0; i < 10; ++i) {
    countdown.tick();
  }
  EXPECT_EQ(countdown.text(), "00:00");
  EXPECT_TRUE(countdown.isRunning());
  countdown.tick();  // the tick that finds it at zero stops it
  EXPECT_FALSE(countdown.isRunning());
  EXPECT_EQ(countdown.remainingSeconds(), 0);
}

TEST(TurnCountdown, StandsStillWhilePausedAndGoesOnFromWhereItStood) {
  TurnCountdown countdown;
  countdown.start(30);
  countdown.tick();
  countdown.setPaused(true);
  EXPECT_FALSE(countdown.isRunning());
  // A new turn while paused shows its whole time and waits.
  countdown.start(20);
  EXPECT_EQ(countdown.remainingSeconds(), 20);
  EXPECT_FALSE(countdown.isRunning());
  countdown.setPaused(false);
  EXPECT_TRUE(countdown.isRunning());
  EXPECT_EQ(countdown.remainingSeconds(), 20);
}

}  // namespace
}  // namespace glimmora
