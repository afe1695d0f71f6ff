// Everything here runs on the user-interface thread.
#include "glimmora_client/ui/game/game_selection.h"

#include "glimmora_client/ui/game/game_view_data.h"
#include "glimmora_client/ui/game/rule_messages.h"
#include "glimmora_shared/logic/validators/action_validator.h"
#include "glimmora_shared/util/errors.h"

namespace glimmora {

namespace {

// A refused tap shows its text for the short time, through showError; messages from confirm() stay
// four times as long.
constexpr int kErrorMs = 1000;
constexpr int kMessageMs = 4000;

}  // namespace

GameSelection::GameSelection(const GameSource& source, const GameConnection& connection,
                             TurnDriver& turns, QObject* parent)
    : QObject(parent), source_(source), connection_(connection), turns_(turns) {}

// True only with a known local player, the connection up, a game in play and that player's seat at
// turn. A true result therefore also means that a state exists, which onTakeGem relies on when it
// dereferences the state without a test of its own.
bool GameSelection::isCurrentTurn() const {
  std::optional<PlayerIdentity> me = source_.localIdentity();
  if (!me || !connection_.isUp()) {
    return false;
  }
  const std::optional<GameState>& state = source_.state();
  const PlayerIdentity* atTurn = state ? state->seatAtTurn() : nullptr;
  return state && state->status() == GameStatus::playing && atTurn != nullptr &&
         atTurn->uuid() == me->uuid();
}

void GameSelection::setDraftCard(const GlimmoraCard& card, bool isReserve) {
  // Replaces the whole selection, so choosing a card drops any chosen tokens.
  changeSelection({.card = card, .reserving = isReserve});
}

void GameSelection::undo() {
  changeSelection({});
}

void GameSelection::confirm() {
  IGameRepository* repository = source_.repository();
  if (isBusy() || repository == nullptr || !connection_.isUp()) {
    return;
  }
  std::optional<PlayerIdentity> me = source_.localIdentity();
  const std::optional<GameState>& state = source_.state();
  if (!me) {
    return;
  }
  const PlayerState* mine = state ? source_.localPlayer(*state) : nullptr;
  std::optional<LocalMove> move = buildLocalMove(selection_, me->uuid(), mine);
  if (!move) {
    emit message(tr("请先选择筹码或卡牌"), MessageBar::Kind::Hint, kMessageMs);
    return;
  }

  // The engine carries out whatever it is handed. A selection kept while a turn ran out can have
  // gone stale (a pile emptied meanwhile would go below zero), and no tap checks the ten-token
  // limit, so the rules are asked first; a refusal reads like the repository's own.
  if (!state) {
    // Nothing can be chosen before the first state.
    return;
  }
  if (std::optional<std::string> refusal = refusalOf(*state, move->action)) {
    emit message(tr("Action Failed: %1").arg(ruleMessageText(*refusal)), MessageBar::Kind::Failure,
                 kMessageMs);
    return;
  }
  // Set before the call, so that isBusy() turns away a tap or a second confirm() arriving while
  // the repository is at work.
  setSending(true);
  try {
    repository->applyAction(move->action);
  } catch (const std::exception& error) {
    // Only the sending flag is released on failure. The selection stays, so the player can confirm
    // it again or undo it.
    setSending(false);
    logGameError(errorText(error));
    emit message(tr("Action Failed: %1").arg(ruleMessageText(error.what())),
                 MessageBar::Kind::Failure, kMessageMs);
    return;
  }
  // Cleared directly instead of through setSending, so that listeners to changed() already find
  // isSending() false. sendingChanged follows once the selection is empty too, and its listeners
  // see both changes.
  sending_ = false;
  changeSelection({});
  emit sendingChanged();
  emit soundRequested(QString::fromStdString(move->sound));
  // Comes last, so the turn driver looks at the turn only when the selection is empty and sending
  // is over.
  turns_.checkTurn();
}

void GameSelection::onTakeGem(Gem gem) {
  if (!isCurrentTurn()) {
    showError(tr("Not your turn!"));
    return;
  }
  if (isBusy()) {
    return;
  }
  if (gem == Gem::gold) {
    showError(tr("黄金筹码不能直接拿取，必须通过'预留卡牌'获得"));
    return;
  }
  const std::optional<GameState>& state = source_.state();
  // With a card chosen, the tap starts from no tokens, and the selection built below carries no
  // card: tokens replace the card instead of joining it.
  GemCounts chosen = selection_.card ? GemCounts() : selection_.gems;
  GemTapOutcome outcome = tapGem(chosen, gem, state->availableGems());
  // Stored even when the tap is refused: tapGem decides what remains chosen, and a refusal only
  // adds a message and leaves out the click sound.
  changeSelection({.gems = outcome.selection});
  if (outcome.refusal) {
    showError(tr(outcome.refusal->c_str()));
    return;
  }
  emit soundRequested("click");
}

void GameSelection::onCardTap(const GlimmoraCard& card) {
  const std::optional<GameState>& state = source_.state();
  // A card that is not in its tier's row counts as lying in the hand, and the place goes into what
  // cardChoices offers.
  openCardDialog(card, state && isOnBoard(*state, card) ? CardPlace::board : CardPlace::hand);
}

void GameSelection::onPileTap(int tier) {
  const std::optional<GameState>& state = source_.state();
  // An empty pile has no card to offer.
  if (!state || tier < 1 || tier > 3 || state->deckCount(tier) <= 0) {
    return;
  }
  // The hidden card of the tier stands for the top one, so the dialog gets no details of the real
  // card.
  openCardDialog(GlimmoraCard::hidden(tier), CardPlace::pile);
}

void GameSelection::openCardDialog(const GlimmoraCard& card, CardPlace place) {
  if (isBusy()) {
    return;
  }
  if (!isCurrentTurn()) {
    showError(tr("Not your turn!"));
    return;
  }
  emit soundRequested("click");
  const std::optional<GameState>& state = source_.state();
  const PlayerState* mine = state ? source_.localPlayer(*state) : nullptr;
  CardChoices choices = mine != nullptr ? cardChoices(*mine, card, place) : CardChoices{};
  // The card and both flags are stored before the signal goes out, so a listener may call
  // chooseDialogCard at once. They are kept as they were at opening; if the game moves on
  // meanwhile, confirm() still asks the rules about the current state.
  dialogCard_ = card;
  dialogCanBuy_ = choices.buy;
  dialogCanReserve_ = choices.reserve;
  emit cardDialogRequested(cardData(card, false), dialogCanBuy_, dialogCanReserve_);
}

void GameSelection::chooseDialogCard(bool reserve) {
  // Ignores a button that was not enabled, and also a second press: the first one empties
  // dialogCard_.
  if (!dialogCard_ || !(reserve ? dialogCanReserve_ : dialogCanBuy_)) {
    return;
  }
  // Copied out first, because the reset destroys the stored card.
  GlimmoraCard card = *dialogCard_;
  dialogCard_.reset();
  setDraftCard(card, reserve);
  confirm();
}

void GameSelection::takeGem(const QString& gem) {
  try {
    // A name that gemFromName rejects with std::invalid_argument is logged and the tap dropped, so
    // that exception does not travel on into QML.
    onTakeGem(gemFromName(gem.toStdString()));
  } catch (const std::invalid_argument& error) {
    logGameError(errorText(error));
  }
}

void GameSelection::tapCard(const QString& cardId) {
  const std::optional<GameState>& state = source_.state();
  if (!state) {
    return;
  }
  // The search covers the board and the local player's own hand, so an id from anywhere else does
  // nothing.
  if (std::optional<GlimmoraCard> card = source_.findCard(*state, cardId.toStdString())) {
    onCardTap(*card);
  }
}

void GameSelection::tapPile(int tier) {
  onPileTap(tier);
}

void GameSelection::stopSending() {
  // The selection is left alone, so the player still has the move at hand when the connection
  // returns.
  setSending(false);
}

QVariantMap GameSelection::selectedGemsData() const {
  QVariantMap chosen;
  for (GemCounts::Entry entry : selection_.gems) {
    chosen.insert(gemText(entry.gem), entry.count);
  }
  return chosen;
}

std::optional<std::string> GameSelection::refusalOf(const GameState& state,
                                                    const Action& action) const {
  try {
    return ActionValidator::validate(state, action);
  } catch (const std::exception& error) {
    // A validator that throws counts as a refusal, so a move it cannot judge is not sent.
    logGameError(errorText(error));
    return error.what();
  }
}

void GameSelection::showError(const QString& text) {
  emit message(text, MessageBar::Kind::Failure, kErrorMs);
}

void GameSelection::setSending(bool sending) {
  if (sending == sending_) {
    return;
  }
  sending_ = sending;
  emit sendingChanged();
}

void GameSelection::changeSelection(LocalSelection selection) {
  // An equal selection stays silent: undo() with nothing chosen, for example, emits no changed().
  if (selection.gems == selection_.gems && selection.card == selection_.card &&
      selection.reserving == selection_.reserving) {
    return;
  }
  selection_ = std::move(selection);
  emit changed();
}

}  // namespace glimmora
