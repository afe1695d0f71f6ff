// Only the search runs away from the user-interface thread, on its own copy of the state; its
// result comes back through a watcher owned by the part, so a destroyed part never sees it.
#include "glimmora_client/ui/game/game_hint.h"

#include <QFutureWatcher>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include "glimmora_client/repository/local_game_repository.h"
#include "glimmora_client/ui/game/game_take_back.h"
#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_shared/ai/bot_factory.h"

namespace glimmora {

namespace {

constexpr int kMessageMs = 4000;

// Inherits the call operator of each lambda given, so std::visit picks the handler by the move's
// type. There is no catch-all handler: a new kind of Action fails to compile until both visits in
// this file handle it.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

// Starts with all four keys at their empty values and lets the move fill at most one of them, so
// the view can read any key for any move. A Pass leaves everything unlit.
QVariantMap hintedMoveData(const Action& move, int serial) {
  QVariantMap data{
      {"serial", serial}, {"bankGems", QStringList()}, {"cardIds", QStringList()}, {"pileTier", 0}};
  std::visit(Overloaded{
                 [&](const TakeGems& take) {
                   QStringList gems;
                   for (Gem gem : kAllGems) {
                     // A colour is listed once however many gems are taken: two of one colour give
                     // one entry, three different colours give three.
                     if (take.gems[gem] > 0) {
                       gems.append(gemText(gem));
                     }
                   }
                   data["bankGems"] = gems;
                 },
                 [&](const BuyCard& buy) {
                   data["cardIds"] = QStringList{QString::fromStdString(buy.cardId)};
                 },
                 [&](const BuyReserved& buy) {
                   data["cardIds"] = QStringList{QString::fromStdString(buy.cardId)};
                 },
                 [&](const ReserveCard& reserve) {
                   data["cardIds"] = QStringList{QString::fromStdString(reserve.cardId)};
                 },
                 [&](const ReserveFromPile& reserve) { data["pileTier"] = reserve.tier; },
                 [](const Pass&) {},
             },
             move);
  return data;
}

GameHint::GameHint(QObject* parent)
    : QObject(parent),
      search_([](BotDifficulty, const std::string& playerId, const GameState& state,
                 std::stop_token stop) {
        // The difficulty passed in is ignored here: the default search is the expert's, bounded by
        // both kBudget and the stop token.
        return BotFactory::createBot(BotDifficulty::expert, playerId, std::nullopt,
                                     {.timeLimit = kBudget, .stop = std::move(stop)})
            ->computeNextMove(state);
      }) {
  clearMove();
}

// Only asks the search to stop and does not wait for it. The task may outlive this object, which
// is why it captures copies and never `this`.
GameHint::~GameHint() {
  searches_.request_stop();
}

void GameHint::control(LocalGameRepository* game, const std::vector<PlayerIdentity>& seats,
                       std::optional<PlayerIdentity> person) {
  game_ = game;
  offered_ = isOnePersonAgainstBots(seats);
  person_ = std::move(person);
  emit changed();
}

void GameHint::update(const GameState* shown, bool idle) {
  // Compared before shown_ is overwritten on the next line. An equal state keeps the hint lit; a
  // different one, or none, puts it out.
  const bool sameState = shown != nullptr && shown_ && *shown_ == *shown;
  shown_ = shown != nullptr ? std::optional(*shown) : std::nullopt;
  idle_ = idle;
  if (!sameState && hintedState_) {
    clearMove();
  }
  emit changed();
}

void GameHint::ask() {
  // enabled() also guarantees that shown_ holds a state, which is dereferenced below, and that no
  // other search is running.
  if (!enabled() || !person_) {
    return;
  }
  searching_ = true;
  emit changed();
  struct Found {
    std::optional<Action> move;
  };
  const GameState askedFor = *shown_;
  QFuture<Found> future = QtConcurrent::run([search = search_, playerId = person_->uuid(), askedFor,
                                             stop = searches_.get_token()]() -> Found {
    // A search that throws counts as one that found no move, so finish() still runs and searching_
    // is cleared.
    try {
      return {search(BotDifficulty::expert, playerId, askedFor, stop)};
    } catch (const std::exception&) {
      return {std::nullopt};
    }
  });
  auto* watcher = new QFutureWatcher<Found>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, askedFor] {
    Found found = watcher->result();
    watcher->deleteLater();
    finish(askedFor, found.move);
  });
  watcher->setFuture(future);
}

void GameHint::finish(const GameState& askedFor, const std::optional<Action>& move) {
  // Cleared before any return, since enabled() stays false while it is set.
  searching_ = false;
  // The table moved on while the expert thought: its move belongs to a state no longer shown.
  if (!shown_ || *shown_ != askedFor || game_ == nullptr) {
    emit changed();
    return;
  }
  if (!move) {
    emit message(tr("暂时没有提示"), MessageBar::Kind::Info, kMessageMs);
    emit changed();
    return;
  }
  // Counted only here, so a stale or empty result costs the player nothing.
  game_->countHint();
  hintedState_ = askedFor;
  // Incremented first, so the first hint has serial 1 and 0 stays free for "none". The same move
  // hinted twice still gets a new serial.
  move_ = hintedMoveData(*move, ++serial_);
  const QString text =
      std::visit(Overloaded{
                     [](const TakeGems&) { return tr("提示：拿取亮起的宝石"); },
                     [](const BuyCard&) { return tr("提示：购买亮起的卡牌"); },
                     [](const BuyReserved&) { return tr("提示：购买亮起的预留卡"); },
                     [](const ReserveCard&) { return tr("提示：预留亮起的卡牌"); },
                     [](const ReserveFromPile&) { return tr("提示：从亮起的牌堆预留"); },
                     [](const Pass&) { return tr("提示：本回合只能跳过"); },
                 },
                 *move);
  emit message(text, MessageBar::Kind::Hint, kMessageMs);
  emit changed();
}

// Leaves serial_ alone, so later hints keep counting up.
void GameHint::clearMove() {
  hintedState_.reset();
  move_ = QVariantMap{
      {"serial", 0}, {"bankGems", QStringList()}, {"cardIds", QStringList()}, {"pileTier", 0}};
}

}  // namespace glimmora
