// The settings page's server test: which URL it asks and what it reports, against a loopback
// HTTP server.
#include <gtest/gtest.h>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <memory>

#include "glimmora_client/core/network/my_http_overrides.h"
#include "glimmora_client/ui/settings/server_reachability_check.h"
#include "loopback_http_server.h"

namespace glimmora {
namespace {

// Exercises ServerReachabilityCheck at two levels: the static healthCheckUrl is called directly
// with address strings, and whole checks are run with their signals recorded. The fixture's run
// helper creates a check per call, spies on it before starting it, and turns the spies into an
// Outcome of plain strings once a result signal has arrived. Tests that must look at a check
// before the event loop turns, or destroy it while it waits, build their own. One test replaces
// the process-wide HTTP overrides and puts the default ones back before it ends.
TEST(ServerReachabilityCheckTest, HealthCheckUrlRewritesSchemeAndPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"ws://127.0.0.1:8080", "http://127.0.0.1:8080/health"},
      {"wss://example.org", "https://example.org/health"},
      {"http://example.org:81/rooms", "http://example.org:81/health"},
      {"https://example.org/a/b?x=1#top", "https://example.org/health?x=1#top"},
  };
  for (const auto& [address, expected] : cases) {
    EXPECT_EQ(ServerReachabilityCheck::healthCheckUrl(address), QUrl(expected)) << address;
  }
}

TEST(ServerReachabilityCheckTest, AddressesWithoutHostOrHttpSchemeAreRefused) {
  for (const char* address : {"", "localhost:8080", "example.org", "ws://", "http://exa mple.org",
                              "file:///etc/passwd", "file://server/share", "ftp://example.org"}) {
    EXPECT_THROW(ServerReachabilityCheck::healthCheckUrl(address), std::invalid_argument)
        << address;
  }
}

struct Outcome {
  QList<QString> connecting;
  QList<QString> succeeded;
  QList<QString> failed;
};

class ReachabilityCheckRun : public testing::Test {
 protected:
  // Runs a check against the address and waits for its outcome.
  Outcome run(const QString& address) {
    ServerReachabilityCheck check;
    // The spies must exist before run is called, because a refused address is reported before run
    // returns.
    QSignalSpy connecting(&check, &ServerReachabilityCheck::connecting);
    QSignalSpy succeeded(&check, &ServerReachabilityCheck::succeeded);
    QSignalSpy failed(&check, &ServerReachabilityCheck::failed);
    check.run(address);
    // The predicate is tried before waiting, so an early failure passes at once. On a timeout the
    // expectation fails but the lists gathered so far are still returned.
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

TEST_F(ReachabilityCheckRun, StatusDecidesReachable) {
  // A null text marks a reachable server: 404 still counts as an answer, while 500 and 301 are
  // reported as failures.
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
    // Exactly one request, with /lobby replaced by /health; a followed redirect or a retry would
    // add a line.
    EXPECT_EQ(server.requestLines(), QStringList{"GET /health HTTP/1.1"});
  }
}

TEST_F(ReachabilityCheckRun, RefusedConnectionFails) {
  // Port 0 lets the system pick a free port. Closing the listener leaves that port with nobody
  // accepting, so the connection is refused.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  const Outcome outcome = run(QString("ws://127.0.0.1:%1").arg(port));
  ASSERT_EQ(outcome.failed.size(), 1);
  EXPECT_EQ(outcome.failed[0], "Failed: Connection refused");
}

TEST_F(ReachabilityCheckRun, NoHostFailsBeforeAnyRequest) {
  // The run helper is not used here, since its wait would hide whether the failure came
  // synchronously.
  ServerReachabilityCheck check;
  QSignalSpy failed(&check, &ServerReachabilityCheck::failed);
  check.run("localhost:8080");
  ASSERT_EQ(failed.size(), 1);  // already reported when run returns
  EXPECT_EQ(failed[0][0].toString(),
            "Failed: Invalid argument: No host specified in URI localhost:8080");
}

// Counts the clients made, to show the check goes through the process-wide factory.
class CountingOverrides : public MyHttpOverrides {
 public:
  explicit CountingOverrides(int& made) : made_(made) {}
  QNetworkAccessManager* createHttpClient(QObject* parent) override {
    ++made_;
    return MyHttpOverrides::createHttpClient(parent);
  }

 private:
  // Refers to the test's own counter, because install takes ownership of this object and the count
  // is read after it has been replaced.
  int& made_;
};

TEST_F(ReachabilityCheckRun, RequestsGoThroughTheProcessWideFactory) {
  int made = 0;
  MyHttpOverrides::install(std::make_unique<CountingOverrides>(made));
  LoopbackHttpServer server(200);
  run(QString("http://127.0.0.1:%1").arg(server.port()));
  // Must happen before made goes out of scope, or the installed overrides would keep a dangling
  // reference.
  MyHttpOverrides::install(std::make_unique<MyHttpOverrides>());
  EXPECT_EQ(made, 1);
}

// The settings page holds nothing that outlives it: a check still waiting for its answer when the
// page goes abandons its request (and, being gone, reports nothing).
TEST_F(ReachabilityCheckRun, ACheckDestroyedWhileWaitingAbandonsItsRequest) {
  LoopbackHttpServer server(LoopbackHttpServer::kNoAnswer);
  auto check = std::make_unique<ServerReachabilityCheck>();
  check->run(QString("http://127.0.0.1:%1").arg(server.port()));
  // The request has to reach the server first, otherwise there would be nothing for it to count as
  // abandoned.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestLines().size() == 1; }, 10000));
  check.reset();
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.abandoned() == 1; }, 10000))
      << "the request outlived the check";
}

}  // namespace
}  // namespace glimmora
