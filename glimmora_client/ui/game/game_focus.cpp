/*
 * Keeps the keyboard focus as a text key and works out its position afresh from the board's
 * current rows whenever it is needed. Every move builds the groups, looks the key up in them and
 * passes the new key to setCurrent, which records its place and signals the change. That recorded
 * place lets refresh pick a successor once the key has left the board, so refresh has to run after
 * board changes. Choosing splits the key into kind and value and hands the value to the selection.
 */
#include "glimmora_client/ui/game/game_focus.h"

#include <algorithm>

namespace glimmora {

namespace {

// Slots past this number get no key, so the keyboard cannot reach them.
constexpr std::size_t kShownSlots = 4;

}  // namespace

GameFocus::GameFocus(GameViewModels& board, GameSelection& selection, QObject* parent)
    : QObject(parent), board_(board), selection_(selection) {}

std::vector<QStringList> GameFocus::groups() const {
  std::vector<QStringList> groups;
  // Dropping empty groups here is what lets the other methods call front(), divide by a group's
  // size and clamp to size - 1 without checking.
  auto keep = [&](QStringList group) {
    if (!group.isEmpty()) {
      groups.push_back(std::move(group));
    }
  };
  QStringList bank;
  for (const GemCountRow& row : board_.bank().rows()) {
    bank.append(QStringLiteral("gem:") + row.gem);
  }
  keep(bank);
  for (int tier = 3; tier >= 1; --tier) {
    QStringList cards;
    if (board_.pileCounts().value(tier - 1) > 0) {
      cards.append(QStringLiteral("pile:%1").arg(tier));
    }
    const std::vector<std::string>& shown = board_.tierSlots(tier);
    for (std::size_t slot = 0; slot < shown.size() && slot < kShownSlots; ++slot) {
      // Empty slots are skipped, so an index counts focusable things, not slots: with a pile and
      // an empty second slot, the third slot's card has index 2.
      if (!shown[slot].empty()) {
        cards.append(QStringLiteral("card:") + QString::fromStdString(shown[slot]));
      }
    }
    keep(cards);
  }
  QStringList nobles;
  for (const NobleRow& row : board_.nobles().rows()) {
    nobles.append(QStringLiteral("noble:") + row.nobleId);
  }
  keep(nobles);
  QStringList reserved;
  for (const CardRow& row : board_.localReserved().rows()) {
    reserved.append(QStringLiteral("reserved:") + row.cardId);
  }
  keep(reserved);
  return groups;
}

GameFocus::Place GameFocus::find(const std::vector<QStringList>& groups) const {
  for (std::size_t group = 0; group < groups.size(); ++group) {
    const qsizetype index = groups[group].indexOf(current_);
    if (index >= 0) {
      return {static_cast<int>(group), static_cast<int>(index)};
    }
  }
  return {};
}

// A key that is no longer on the board counts as unfocused too, because find gives group -1 for
// it.
bool GameFocus::startIfUnfocused(const std::vector<QStringList>& all, const Place& place) {
  if (all.empty()) {
    return true;
  }
  if (place.group < 0) {
    setCurrent(all.front().front());
    return true;
  }
  return false;
}

void GameFocus::step(int by) {
  const std::vector<QStringList> all = groups();
  const Place place = find(all);
  if (startIfUnfocused(all, place)) {
    return;
  }
  const QStringList& group = all[static_cast<std::size_t>(place.group)];
  const auto size = static_cast<int>(group.size());
  // The remainder of a negative number is negative in C++, hence the added size: from index 0 by
  // -1 in a group of 5, -1 + 5 gives 4, the last thing.
  setCurrent(group[((place.index + by) % size + size) % size]);
}

void GameFocus::stepGroup(int by) {
  const std::vector<QStringList> all = groups();
  const Place place = find(all);
  if (startIfUnfocused(all, place)) {
    return;
  }
  const auto count = static_cast<int>(all.size());
  const QStringList& next =
      all[static_cast<std::size_t>(((place.group + by) % count + count) % count)];
  // Clamps to the shorter group: from index 4 into a group of 3 the focus lands on index 2.
  setCurrent(next[std::min(place.index, static_cast<int>(next.size()) - 1)]);
}

bool GameFocus::choose() {
  const QString kind = current_.section(QLatin1Char(':'), 0, 0);
  // Takes everything after the first colon, so an id containing colons stays whole.
  const QString value = current_.section(QLatin1Char(':'), 1);
  if (kind == QLatin1String("gem")) {
    selection_.takeGem(value);
  } else if (kind == QLatin1String("pile")) {
    selection_.tapPile(value.toInt());
  } else if (kind == QLatin1String("card") || kind == QLatin1String("reserved")) {
    selection_.tapCard(value);
  } else {
    return false;
  }
  return true;
}

void GameFocus::refresh() {
  if (current_.isEmpty()) {
    return;
  }
  const std::vector<QStringList> all = groups();
  if (find(all).group >= 0) {
    // The key can stay while its place shifts, so the place is renewed even when the focus does
    // not change.
    last_ = find(all);
    return;
  }
  // Gone from the board (bought, reserved, the last of a pile): the thing now at its place, or
  // the first thing on the board when its group is gone too.
  if (all.empty()) {
    setCurrent(QString());
  } else if (last_.group >= 0 && last_.group < static_cast<int>(all.size())) {
    const QStringList& group = all[static_cast<std::size_t>(last_.group)];
    // If the last of four things left, index 3 is clamped to 2, the new last one.
    setCurrent(group[std::min(last_.index, static_cast<int>(group.size()) - 1)]);
  } else {
    setCurrent(all.front().front());
  }
}

void GameFocus::setCurrent(const QString& key) {
  if (key == current_) {
    return;
  }
  current_ = key;
  // Recorded before the signal, so a listener that calls back into this object finds key and place
  // in agreement.
  last_ = find(groups());
  emit changed();
}

}  // namespace glimmora
