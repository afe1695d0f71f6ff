// glimmora-game-timing [--moves N] [--log open|folded] [--size WxH]
// Measures the game screen headless: the time from pressing confirm to the first frame that shows
// the new state, the work of each frame while the new states arrive (the local move's and the
// bots'), and the frame times while a board card's hover enlargement animates.
#include <QtQml/qqmlextensionplugin.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <vector>

#include "glimmora_client/testing/game_screen.h"
#include "glimmora_client/ui/game/game_page_state.h"
#include "glimmora_client/ui/shell/qml_setup.h"
#include "screenshot_cli.h"

// Plays a local game against three bots in the real window and times its frames. FrameClock
// records the start and end of each frame on one clock, and the measuring functions note a time on
// that clock, act through the window, then ask for the frames finished since. confirmToRedraw
// plays the local moves and hoverFrames moves the pointer over the cards; both return plain lists
// of milliseconds, which print reduces to median, 90th percentile and maximum. Frames may be
// recorded on the render thread while the measurements run on the main thread.
Q_IMPORT_QML_PLUGIN(GlimmoraPlugin)

namespace glimmora {
namespace {

constexpr int kTurnWaitMs = 60000;
// More local moves than a game has.
constexpr int kMostMoves = 200;
// Has to match the length of the card's hover animation: hoverFrames derives from it how long to
// record and how long to let the last card shrink back.
constexpr int kAnimationMs = 200;

struct Summary {
  double median;
  double p90;
  double max;
};

// Takes its own copy because it sorts. The list must not be empty, which print checks first.
Summary summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  auto at = [&](double share) {
    // Nearest sample, without interpolation. With 20 values the median is index 10, the 11th
    // smallest, and p90 is index 18, the 19th. The min keeps the index inside the list for a share
    // close to 1.
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
  };
  return {at(0.5), at(0.9), values.back()};
}

void print(const char* what, const std::vector<double>& values) {
  if (values.empty()) {
    std::cout << what << ": no samples\n";
    return;
  }
  Summary s = summarise(values);
  std::cout << what << ": " << values.size() << " samples, median " << s.median << " ms, p90 "
            << s.p90 << " ms, max " << s.max << " ms\n";
}

// Frames as the render loop finishes them, possibly on its own thread.
class FrameClock {
 public:
  explicit FrameClock(QQuickWindow& window) {
    clock_.start();
    // A direct connection runs the lambda on the thread that emits the signal, at the moment it is
    // emitted. A queued one would stamp the time at which the main thread got round to it.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [this] { frameStart_ = clock_.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [this] {
          std::lock_guard lock(mutex_);
          qint64 now = clock_.nsecsElapsed();
          // Pairs this swap with the latest synchronisation, so a frame's span covers
          // synchronising, rendering and swapping.
          frames_.push_back({frameStart_.load(), now});
        },
        Qt::DirectConnection);
  }

  qint64 now() const { return clock_.nsecsElapsed(); }

  // Frames finished after `since`: (start, end) in nanoseconds.
  std::vector<std::pair<qint64, qint64>> framesSince(qint64 since) {
    // Returns a copy, so the caller can read it without the lock while new frames arrive. Frames
    // are stored in the order they were swapped, so the first one found is the earliest.
    std::lock_guard lock(mutex_);
    std::vector<std::pair<qint64, qint64>> found;
    for (auto frame : frames_) {
      // The end decides, not the start: a frame already under way at `since` is included if it
      // finishes later.
      if (frame.second > since) {
        found.push_back(frame);
      }
    }
    return found;
  }

 private:
  QElapsedTimer clock_;
  std::atomic<qint64> frameStart_ = 0;
  std::mutex mutex_;
  std::vector<std::pair<qint64, qint64>> frames_;
};

// Gives false when the turn has not come within kTurnWaitMs. The condition cannot hold while the
// victory page is shown, which is how the loop in confirmToRedraw ends with the game.
bool waitForMyTurn(AppWindow& window) {
  return QTest::qWaitFor(
      [&] {
        GamePageState& state = gamePageState(window);
        return window.tryFind("victoryPage") == nullptr && state.board().isMyTurn() &&
               !state.isProcessing();
      },
      kTurnWaitMs);
}

// toRedraw gets at most one value per move, frameWork one per frame, so the two lists differ in
// length.
struct ConfirmFigures {
  std::vector<double> toRedraw;
  std::vector<double> frameWork;
};

std::vector<double> frameWork(const std::vector<std::pair<qint64, qint64>>& frames) {
  std::vector<double> work;
  for (auto [start, end] : frames) {
    // Nanoseconds to milliseconds: a frame from 2,000,000 to 6,500,000 counts as 4.5 ms.
    work.push_back(static_cast<double>(end - start) / 1e6);
  }
  return work;
}

// Takes one token of a colour the bank still has, while the hand has room; the time runs from
// the confirm press to the end of the first frame drawn after the bank changed. Every frame from
// the press until the turn is back counts as drawn while a new state arrives.
ConfirmFigures confirmToRedraw(AppWindow& window, FrameClock& frames, int moves) {
  ConfirmFigures figures;
  for (int move = 0; move < moves && waitForMyTurn(window); ++move) {
    // Lets what is left of the previous move's animation run out before the next token is picked.
    window.settle(100);
    GamePageState& state = gamePageState(window);
    std::optional<PlayerState> mine = state.localPlayerState();
    QString colour;
    const std::optional<GameState> now = state.state();
    // No break, so the last pile that qualifies gives the colour. Gold is passed over.
    for (GemCounts::Entry pile : now->availableGems()) {
      if (pile.gem != Gem::gold && pile.count > 0) {
        colour = QString::fromLatin1(gemName(pile.gem).data());
      }
    }
    // With 10 tokens in hand, or no coloured token left in the bank, this kind of move is not
    // possible and the measurement ends early with the figures gathered so far.
    if (!mine || mine->gems().total() >= 10 || colour.isEmpty()) {
      break;
    }
    window.click(window.find("bankToken_" + colour));
    QQuickItem* confirm = window.find("confirmButton");
    // The pointer is brought to the button and rests there first, so that the hover effect is not
    // part of the measured time.
    QTest::mouseMove(&window.window(), window.centreOf(confirm));
    window.settle(50);

    // -1 means the bank has not changed yet. Only the first change after the press is kept; later
    // ones, such as those from the bots' moves, leave it alone.
    std::atomic<qint64> changedAt = -1;
    QMetaObject::Connection watch =
        QObject::connect(&state.board().bank(), &QAbstractItemModel::dataChanged, [&] {
          if (changedAt < 0) {
            changedAt = frames.now();
          }
        });
    qint64 pressed = frames.now();
    QTest::mouseClick(&window.window(), Qt::LeftButton, {}, window.centreOf(confirm));
    // Both are needed: the changed model and a frame finished after it. A move that does not get
    // there within 5 seconds adds no redraw sample.
    bool redrawn = QTest::qWaitFor(
        [&] { return changedAt >= 0 && !frames.framesSince(changedAt).empty(); }, 5000);
    // The lambda refers to changedAt, which ends with this round of the loop, so the connection
    // must go before it does.
    QObject::disconnect(watch);
    if (redrawn) {
      figures.toRedraw.push_back(
          static_cast<double>(frames.framesSince(changedAt).front().second - pressed) / 1e6);
    }
    // Waits out the bots' moves, so that their frames fall into the span read next.
    waitForMyTurn(window);
    std::vector<double> work = frameWork(frames.framesSince(pressed));
    figures.frameWork.insert(figures.frameWork.end(), work.begin(), work.end());
  }
  return figures;
}

// Rests the pointer on each board card in turn, which grows it 1.6 times over 200 ms, and keeps
// the frames drawn meanwhile.
std::pair<std::vector<double>, std::vector<double>> hoverFrames(AppWindow& window,
                                                                FrameClock& frames) {
  std::vector<double> work;
  std::vector<double> intervals;
  QList<QQuickItem*> cards = window.findAll("boardCard");
  for (int round = 0; round < 4; ++round) {
    for (QQuickItem* card : cards) {
      // Moving to the HUD takes the pointer off the previous card, and the wait lets that card
      // shrink back before recording starts. Each card is thus measured growing from rest.
      window.hover(window.find("gameHud"));
      window.settle(kAnimationMs + 100);
      qint64 start = frames.now();
      window.hover(card);
      window.settle(kAnimationMs + 50);
      auto drawn = frames.framesSince(start);
      std::vector<double> drawnWork = frameWork(drawn);
      work.insert(work.end(), drawnWork.begin(), drawnWork.end());
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Intervals are taken only between frames of the same card. Frames ending at 10, 26 and 43
        // ms give 16 and 17; the pause between two cards is never counted.
        if (i > 0) {
          intervals.push_back(static_cast<double>(drawn[i].second - drawn[i - 1].second) / 1e6);
        }
      }
    }
  }
  return {work, intervals};
}

}  // namespace
}  // namespace glimmora

int main(int argc, char** argv) {
  using namespace glimmora;
  // Must come before QGuiApplication, which picks its platform plugin when it is constructed.
  screenshot::preferOffscreenPlatform();
  QGuiApplication app(argc, argv);
  screenshot::ToolCommandLine command(
      "Measures the game screen headless: confirm to redrawn state, and the frames while new "
      "states arrive and while a board card's hover animates.");
  const QCommandLineOption movesOption("moves", "Local moves to time (default 20).", "N");
  const QCommandLineOption logOption("log", "The game log, open or folded (default open).",
                                     "open|folded");
  const QCommandLineOption sizeOption = screenshot::ToolCommandLine::sizeOption();
  command.parser().addOptions({movesOption, logOption, sizeOption});
  command.process(QCoreApplication::arguments());
  const int moves = command.wholeNumber(movesOption, 20, 1, kMostMoves);
  const bool logFolded = command.choice(logOption, "open", {"open", "folded"}) == "folded";
  const QSize size = command.windowSize(sizeOption);
  prepareQmlApplication();
  try {
    AppWindow window(QStringLiteral("dark"), size);
    window.waitForPage("welcomePage");
    window.setLocalPlayer(PlayerIdentity("local-player", "Ada", "avatar_1"));
    // Created before the game opens, so all the times below are counted from one starting point.
    FrameClock frames(window.window());
    openGame(window,
             {PlayerIdentity("local-player", "Ada", "avatar_1"),
              PlayerIdentity("bot_0", "EASY BOT 1", "2", true),
              PlayerIdentity("bot_1", "EASY BOT 2", "3", true),
              PlayerIdentity("bot_2", "EASY BOT 3", "4", true)},
             nullptr, 1);
    if (logFolded) {
      window.pressKey(Qt::Key_L);
    }
    std::cout << "graphics: "
              << (window.window().rendererInterface()->graphicsApi() ==
                          QSGRendererInterface::Software
                      ? "software"
                      : "hardware interface (RHI)")
              << ", window " << size.width() << " x " << size.height() << ", offscreen, game log "
              << (logFolded ? "folded" : "open") << "\n";
    ConfirmFigures confirmed = confirmToRedraw(window, frames, moves);
    print("confirm to redrawn state", confirmed.toRedraw);
    print("frame work while new states arrive (sync to swap)", confirmed.frameWork);
    // Hovering is measured on the local turn, when the bots are not moving and their updates do
    // not add frames of their own.
    waitForMyTurn(window);
    auto [work, intervals] = hoverFrames(window, frames);
    print("frame work while a card hover animates (sync to swap)", work);
    print("frame interval while a card hover animates", intervals);
  } catch (const std::exception& error) {
    std::cerr << "glimmora-game-timing: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
