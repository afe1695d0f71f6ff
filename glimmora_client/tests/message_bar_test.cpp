// The message bar shows one message at a time and hides it after its duration.
#include <gtest/gtest.h>
#include <QTest>

#include "glimmora_client/ui/shell/message_bar.h"

namespace glimmora {
namespace {

TEST(MessageBarTest, ANewMessageReplacesTheShownOneAndRestartsItsTime) {
  MessageBar bar;
  bar.show("Connecting...", MessageBar::Kind::Info, 60'000);
  bar.show("Failed: Status 500", MessageBar::Kind::Failure, 1);
  EXPECT_TRUE(bar.shown());
  EXPECT_EQ(bar.text(), "Failed: Status 500");
  EXPECT_EQ(bar.kind(), MessageBar::Kind::Failure);
  // Only the new message's short time counts, not the long one it replaced.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.shown(); }, 10'000));
}

}  // namespace
}  // namespace glimmora
