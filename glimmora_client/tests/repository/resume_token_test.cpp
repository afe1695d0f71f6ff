// Resume tokens on the client: kept per server and player id, in memory and in the credential
// store when it answers; sent only when known; never relayed with the login_ack event.
#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>

#include "glimmora_client/core/network/resume_token_store.h"
#include "glimmora_client/net/websocket_connection.h"
#include "loopback_ws_server.h"

namespace glimmora::test {
namespace {

// Follows a resume token from the server's login_ack into the store and out again with the next
// login. The store tests use a fake vault over a map that outlives it, so a second store built on
// the same map acts as a restarted client. The connection tests share one store between successive
// connections to a loopback server. Lookups answer through callbacks, so the tests run the event
// loop until an answer is in.
constexpr int kPatienceMs = 10000;

// A credential store in memory that answers on the event loop, or fails, or never answers.
class FakeVault final : public SecretVault {
 public:
  enum class Mode { answers, fails, silent };

  // Holds the map by reference: it must outlive the vault, and its contents stay when the vault is
  // destroyed.
  explicit FakeVault(std::map<QString, std::string>& secrets, Mode mode = Mode::answers)
      : secrets_(secrets), mode_(mode) {}

  void read(const QString& key, ReadDone done) override {
    // The callback is dropped without a call, so the store can only get on by its own timeout.
    if (mode_ == Mode::silent) {
      return;
    }
    QTimer::singleShot(0, [this, key, done] {
      if (mode_ == Mode::fails) {
        return done(std::nullopt, QStringLiteral("no secret service"));
      }
      auto found = secrets_.find(key);
      // A missing key is an empty result with an empty error text, which sets it apart from the
      // failure above.
      done(found == secrets_.end() ? std::nullopt : std::optional(found->second), {});
    });
  }
  void write(const QString& key, const std::string& secret, WriteDone done) override {
    // Stores at once and in every mode; only the completion is put off to the event loop.
    secrets_[key] = secret;
    QTimer::singleShot(0, [done] { done({}); });
  }

 private:
  std::map<QString, std::string>& secrets_;
  Mode mode_;
};

std::optional<std::string> lookUp(ResumeTokenStore& store, const QString& server,
                                  const std::string& playerId) {
  // The outer optional tells whether the callback has run, the inner one whether there was a
  // token. A plain optional could not tell no token from no answer yet.
  std::optional<std::optional<std::string>> answer;
  store.find(server, playerId, [&](std::optional<std::string> token) { answer = token; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kPatienceMs));
  return answer.value_or(std::nullopt);
}

TEST(ResumeTokenStore, KeepsOneTokenPerServerAndPlayerAndOutlivesARestart) {
  std::map<QString, std::string> vault;
  {
    ResumeTokenStore store(std::make_unique<FakeVault>(vault));
    // Remembered with a trailing slash but looked up without one below: both forms must lead to
    // the same entry.
    store.remember("ws://a.example:8080/", "u-1", "token-a");
    store.remember("ws://b.example:8080", "u-1", "token-b");
    EXPECT_EQ(lookUp(store, "ws://a.example:8080", "u-1"), "token-a");
    EXPECT_EQ(lookUp(store, "ws://b.example:8080", "u-1"), "token-b");
    EXPECT_EQ(lookUp(store, "ws://a.example:8080", "u-2"), std::nullopt);
  }
  // A client started again finds the token in the credential store.
  ResumeTokenStore restarted(std::make_unique<FakeVault>(vault));
  EXPECT_EQ(lookUp(restarted, "ws://a.example:8080", "u-1"), "token-a");
}

TEST(ResumeTokenStore, KeepsTokensInMemoryWhenTheCredentialStoreDoesNotAnswer) {
  std::map<QString, std::string> vault;
  for (auto mode : {FakeVault::Mode::fails, FakeVault::Mode::silent}) {
    // The short timeout keeps the silent case from holding up the test.
    ResumeTokenStore store(std::make_unique<FakeVault>(vault, mode), std::chrono::milliseconds(50));
    // Looking up first makes the store meet the failing or silent vault before it has a token to
    // keep.
    EXPECT_EQ(lookUp(store, "ws://a.example", "u-1"), std::nullopt);
    store.remember("ws://a.example", "u-1", "token");
    EXPECT_EQ(lookUp(store, "ws://a.example", "u-1"), "token");
  }
  // The fake's write would have stored the token even in these modes, so an empty map shows that
  // the store did not try to write.
  EXPECT_TRUE(vault.empty());
}

class ResumeTokenRepositoryTest : public ::testing::Test {
 protected:
  std::unique_ptr<WebSocketConnection> connect() {
    auto connection = std::make_unique<WebSocketConnection>(server_.url(), &store_);
    QObject::connect(connection.get(), &ServerConnection::eventReceived, connection.get(),
                     [this](const Json& event) { events_.push_back(event); });
    return connection;
  }

  std::map<QString, std::string> vault_;
  // Declared after vault_, which its fake refers to, and shared by every connection the test
  // makes.
  ResumeTokenStore store_{std::make_unique<FakeVault>(vault_)};
  LoopbackWsServer server_;
  std::vector<Json> events_;
};

TEST_F(ResumeTokenRepositoryTest, ALoginCarriesTheTokenOnlyOnceTheServerHasGivenOne) {
  auto first = connect();
  first->loginWithId("u-1", "Ann");
  // Called while the login may still be waiting for the vault's answer, which comes through the
  // event loop; the login frame must still go out first.
  first->createRoom(45);
  ASSERT_TRUE(server_.waitForFrames(2));
  // A first login is exactly the two-key payload, and nothing overtakes it.
  EXPECT_EQ(server_.received()[0], R"({"type":"login","payload":{"playerId":"u-1","name":"Ann"}})");
  // The first 22 characters are exactly the type key, its value and the comma.
  EXPECT_EQ(server_.received()[1].left(22), R"({"type":"create_room",)");

  server_.sendText(R"({"type":"login_ack","data":{"playerId":"u-1","resumeToken":"s3cret"}})");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !events_.empty(); }, kPatienceMs));
  // The token stays with the store: listeners see the login_ack without it.
  EXPECT_EQ(events_[0], Json::parse(R"({"type":"login_ack","data":{"playerId":"u-1"}})"));
  EXPECT_EQ(lookUp(store_, server_.url(), "u-1"), "s3cret");
  first.reset();

  auto second = connect();
  second->loginWithId("u-1", "Ann");
  // The server counts frames across connections: two came from the first, so the new login is the
  // third, at index 2.
  ASSERT_TRUE(server_.waitForFrames(3));
  EXPECT_EQ(server_.received()[2],
            R"({"type":"login","payload":{"playerId":"u-1","name":"Ann","resumeToken":"s3cret"}})");
}

}  // namespace
}  // namespace glimmora::test
