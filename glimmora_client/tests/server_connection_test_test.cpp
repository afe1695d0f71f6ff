// The settings page's server test: which URL it asks and what it reports, against a loopback
// HTTP server.
#include <gtest/gtest.h>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "glimmora_client/core/network/my_http_overrides.h"
#include "glimmora_client/ui/settings/server_connection_test.h"
#include "loopback_http_server.h"

namespace glimmora {
namespace {

// Checks how a server address becomes a health check URL and how the answer to it becomes a
// message for the user. The URL rules are tested directly through the static healthCheckUrl. Whole
// runs are then watched through signal spies against a loopback HTTP server that replies with a
// chosen status. A run ends in succeeded or failed, normally through the event loop, but a refused
// address is reported before run returns.
TEST(ServerConnectionTestTest, HealthCheckUrlRewritesSchemeAndPath) {
  // ws becomes http and wss becomes https, while http and https stay. The path is replaced, not
  // extended, so /a/b becomes /health, and the port, query and fragment are kept.
  const std::pair<const char*, const char*> cases[] = {
      {"ws://127.0.0.1:8080", "http://127.0.0.1:8080/health"},
      {"wss://example.org", "https://example.org/health"},
      {"http://example.org:81/rooms", "http://example.org:81/health"},
      {"https://example.org/a/b?x=1#top", "https://example.org/health?x=1#top"},
  };
  for (const auto& [address, expected] : cases) {
    EXPECT_EQ(ServerConnectionTest::healthCheckUrl(address), QUrl(expected)) << address;
  }
}

TEST(ServerConnectionTestTest, AddressesWithoutHostOrHttpSchemeAreRefused) {
  for (const char* address : {"", "localhost:8080", "example.org", "ws://", "http://exa mple.org",
                              "file:///etc/passwd", "file://server/share", "ftp://example.org"}) {
    EXPECT_THROW(ServerConnectionTest::healthCheckUrl(address), std::invalid_argument) << address;
  }
}

// The message texts of each signal, in the order they were emitted.
struct Outcome {
  QList<QString> connecting;
  QList<QString> succeeded;
  QList<QString> failed;
};

class ServerConnectionRun : public testing::Test {
 protected:
  // Runs the test against the address and waits for its outcome.
  Outcome run(const QString& address) {
    ServerConnectionTest test;
    // The spies are attached before the run starts, because some signals can be emitted while run
    // is still executing.
    QSignalSpy connecting(&test, &ServerConnectionTest::connecting);
    QSignalSpy succeeded(&test, &ServerConnectionTest::succeeded);
    QSignalSpy failed(&test, &ServerConnectionTest::failed);
    test.run(address);
    // An EXPECT and not an ASSERT, since the function returns a value; after a timeout the caller
    // gets empty lists.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !succeeded.isEmpty() || !failed.isEmpty(); }, 10000));
    return {texts(connecting), texts(succeeded), texts(failed)};
  }

  static QList<QString> texts(const QSignalSpy& spy) {
    QList<QString> result;
    for (const QList<QVariant>& arguments : spy) {
      result.append(arguments.at(0).toString());
    }
    return result;
  }
};

TEST_F(ServerConnectionRun, StatusDecidesReachable) {
  // A null text means success is expected. A 404 counts as reachable, since some server did
  // answer, while a 301 is a failure.
  const std::pair<int, const char*> cases[] = {
      {200, nullptr}, {404, nullptr}, {500, "Failed: Status 500"}, {301, "Failed: Status 301"}};
  for (const auto& [status, failure] : cases) {
    LoopbackHttpServer server(status);
    const Outcome outcome = run(QString("ws://127.0.0.1:%1/lobby").arg(server.port()));
    EXPECT_EQ(outcome.connecting, QList<QString>{"Connecting..."});
    if (failure == nullptr) {
      EXPECT_EQ(outcome.succeeded, QList<QString>{"Success: Server Reachable!"}) << status;
      EXPECT_TRUE(outcome.failed.isEmpty()) << status;
    } else {
      EXPECT_EQ(outcome.failed, QList<QString>{failure});
    }
    // Exactly one request is made, and the /lobby of the address is not part of it.
    EXPECT_EQ(server.requestLines(), QStringList{"GET /health HTTP/1.1"});
  }
}

TEST_F(ServerConnectionRun, RefusedConnectionFails) {
  QTcpServer closed;
  // Port 0 lets the system choose a free port. Closing the listener then leaves a port where
  // connections are refused.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  const Outcome outcome = run(QString("ws://127.0.0.1:%1").arg(port));
  ASSERT_EQ(outcome.failed.size(), 1);
  EXPECT_EQ(outcome.failed[0], "Failed: Connection refused");
}

TEST_F(ServerConnectionRun, NoHostFailsBeforeAnyRequest) {
  // Uses the test object directly, not the fixture's run, which would wait and so hide whether the
  // report was immediate.
  ServerConnectionTest test;
  QSignalSpy failed(&test, &ServerConnectionTest::failed);
  test.run("localhost:8080");
  ASSERT_EQ(failed.size(), 1);  // already reported when run returns
  EXPECT_EQ(failed[0][0].toString(),
            "Failed: Invalid argument: No host specified in URI localhost:8080");
}

// Counts the clients made, to show the test goes through the process-wide factory.
class CountingOverrides : public MyHttpOverrides {
 public:
  // The counter lives outside, because install takes ownership of the object.
  explicit CountingOverrides(int& made) : made_(made) {}
  QNetworkAccessManager* createHttpClient(QObject* parent) override {
    ++made_;
    // Hands on to the real factory, so the request is still made.
    return MyHttpOverrides::createHttpClient(parent);
  }

 private:
  int& made_;
};

TEST_F(ServerConnectionRun, RequestsGoThroughTheProcessWideFactory) {
  int made = 0;
  MyHttpOverrides::install(std::make_unique<CountingOverrides>(made));
  LoopbackHttpServer server(200);
  run(QString("http://127.0.0.1:%1").arg(server.port()));
  // Puts the plain factory back, since the counting one refers to a local of this test and would
  // otherwise serve later tests too.
  MyHttpOverrides::install(std::make_unique<MyHttpOverrides>());
  EXPECT_EQ(made, 1);
}

TEST_F(ServerConnectionRun, ATestDestroyedWhileWaitingReportsNothing) {
  LoopbackHttpServer server(200);
  bool reported = false;
  {
    ServerConnectionTest test;
    QObject::connect(&test, &ServerConnectionTest::succeeded, [&] { reported = true; });
    QObject::connect(&test, &ServerConnectionTest::failed, [&] { reported = true; });
    // Returns before any reply can be handled, as that needs the event loop; the scope then ends
    // and destroys the test with its request pending.
    test.run(QString("http://127.0.0.1:%1").arg(server.port()));
  }
  // Runs the event loop long enough for a late reply to show itself.
  QTest::qWait(100);
  EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace glimmora
