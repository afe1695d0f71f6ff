// Setting the local player's identity and taking over a stored one at start.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QUuid>

#include "glimmora_client/core/providers/identity_cell.h"
#include "glimmora_client/core/providers/identity_loader.h"
#include "glimmora_client/core/providers/identity_service.h"
#include "glimmora_client/core/providers/provider_container.h"
#include "memory_preferences_store.h"

namespace glimmora {
namespace {

using Status = IdentityLoader::Status;

// Plain copies of what the loader left, since the container they come from ends with loadIdentity.
struct LoadOutcome {
  Status status;
  QString name;  // empty when no identity was set
  QString avatarId;
};

// Runs the loading task of a fresh container over the given stored values to its end.
LoadOutcome loadIdentity(QMap<QString, QVariant> stored, bool failReads = false) {
  auto store = std::make_shared<MemoryPreferencesStore>();
  store->values = std::move(stored);
  store->failReads = failReads;
  ProviderContainer container(store);
  IdentityLoader* loader = container.identityLoaderProvider();
  // The task must still be running here: the spy is attached only after this, and a change of
  // status made earlier would be missed and the wait would run out.
  EXPECT_EQ(loader->status(), Status::Running);
  QSignalSpy done(loader, &IdentityLoader::statusChanged);
  // Runs the event loop until the status changes, for at most 5 seconds.
  EXPECT_TRUE(done.wait(5000));
  // Makes sure that an empty name stands for no identity, which the tests below rely on when they
  // look at the name alone.
  EXPECT_EQ(container.identityProvider()->hasIdentity(),
            !container.identityProvider()->name().isEmpty());
  return {loader->status(), container.identityProvider()->name(),
          container.identityProvider()->avatarId()};
}

TEST(IdentityTest, SetIdentityMakesANewLocalPlayerEachTime) {
  ProviderContainer container(std::make_shared<MemoryPreferencesStore>());
  IdentityCell* cell = container.identityProvider();
  QSignalSpy spy(cell, &IdentityCell::identityChanged);

  container.identityServiceProvider()->setIdentity("Ada", "avatar_1");
  // A copy, because the next setIdentity replaces what the cell holds.
  const PlayerIdentity first = *cell->identity();
  container.identityServiceProvider()->setIdentity("Ada", "avatar_1");
  const PlayerIdentity second = *cell->identity();

  EXPECT_EQ(first.name(), "Ada");
  EXPECT_EQ(first.avatarId(), "avatar_1");
  EXPECT_FALSE(first.isBot());
  // Same name and avatar, yet another uuid: each call makes a new player rather than editing the
  // old one.
  EXPECT_NE(first.uuid(), second.uuid());
  EXPECT_EQ(QUuid::fromString(QString::fromStdString(first.uuid())).version(), QUuid::Random);
  // Stops the test if there are fewer than two signals, as spy[1] is read next.
  ASSERT_EQ(spy.size(), 2);
  EXPECT_EQ(spy[1][0].value<OptionalIdentity>(), first);
}

TEST(IdentityTest, AnEmptyNameKeepsThePreviousIdentity) {
  ProviderContainer container(std::make_shared<MemoryPreferencesStore>());
  // With nothing set before, an empty name leaves the cell without an identity.
  container.identityServiceProvider()->setIdentity("", "avatar_1");
  EXPECT_FALSE(container.identityProvider()->hasIdentity());
  // Two spaces count as a name and are kept untrimmed. The empty name after it is refused as a
  // whole, so avatar_2 is not taken over either.
  container.identityServiceProvider()->setIdentity("  ", "avatar_1");
  container.identityServiceProvider()->setIdentity("", "avatar_2");
  EXPECT_EQ(container.identityProvider()->name(), "  ");
  EXPECT_EQ(container.identityProvider()->avatarId(), "avatar_1");
}

TEST(IdentityTest, AStoredIdentityNeedsBothNameAndAvatar) {
  const LoadOutcome both = loadIdentity({{"player_name", "Ada"}, {"player_avatar", "3"}});
  EXPECT_EQ(both.status, Status::Finished);
  EXPECT_EQ(both.name, "Ada");
  EXPECT_EQ(both.avatarId, "3");

  // Name alone, avatar alone, an empty name and nothing at all: each ends as Finished, because an
  // incomplete identity is an ordinary result and not a failed load.
  for (const auto& stored : {QMap<QString, QVariant>{{"player_name", "Ada"}},
                             QMap<QString, QVariant>{{"player_avatar", "3"}},
                             QMap<QString, QVariant>{{"player_name", ""}, {"player_avatar", "3"}},
                             QMap<QString, QVariant>{}}) {
    const LoadOutcome outcome = loadIdentity(stored);
    EXPECT_EQ(outcome.status, Status::Finished);
    EXPECT_EQ(outcome.name, "");
  }
}

TEST(IdentityTest, AFailedLoadEndsTheTaskWithoutIdentity) {
  // The first load fails on reading. The second reads a number where the name should be: 7 must
  // not be turned into the name "7", and unlike a missing name it makes the load fail.
  for (const LoadOutcome& outcome :
       {loadIdentity({}, true), loadIdentity({{"player_name", 7}, {"player_avatar", "3"}})}) {
    EXPECT_EQ(outcome.status, Status::Failed);
    EXPECT_EQ(outcome.name, "");
  }
}

}  // namespace
}  // namespace glimmora
