// The messages with a value inside ("Tier 2 deck empty", "Card t1_k_1 not found on board") are
// matched by their fixed parts; the value is left out where the player already sees it.
#include "glimmora_client/ui/game/rule_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <utility>

namespace glimmora {

namespace {

// Must equal the context literal in each QT_TRANSLATE_NOOP below: translations are looked up by
// context and source text together, so a mismatch would leave the English text on screen.
constexpr const char* kContext = "glimmora::RuleMessages";

// The rules' messages and the text each one is shown as.
const std::array<std::pair<const char*, const char*>, 13> kExact = {{
    {"Game is not playing", QT_TRANSLATE_NOOP("glimmora::RuleMessages", "The game is not in play")},
    {"Not your turn", QT_TRANSLATE_NOOP("glimmora::RuleMessages", "It is not your turn")},
    {"Card not found on board",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages", "That card is no longer on the board")},
    {"Card not in reserved hand",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages", "That card is not one of your reserved cards")},
    {"Card not reserved",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages", "That card is not one of your reserved cards")},
    {"Maximum 3 reserved cards allowed",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages", "You already hold three reserved cards")},
    {"Card to reserve not available",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages", "Only a card on the board can be reserved")},
    {"Cannot hold more than 10 tokens",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages",
                       "A take may not leave you with more than ten tokens")},
    {"Cannot take 2 gold",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages", "Gold comes only with a reserved card")},
    {"Cannot take gold directly",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages", "Gold comes only with a reserved card")},
    {"Not enough gems to take 2 (Need 4)",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages",
                       "Two of one colour come only from a pile of four or more")},
    {"Invalid move", QT_TRANSLATE_NOOP("glimmora::RuleMessages",
                                       "Take three different colours or two of one colour")},
    {"Invalid gem combination",
     QT_TRANSLATE_NOOP("glimmora::RuleMessages",
                       "Take three different colours or two of one colour")},
}};

// The lookup happens on each call, not when the table is built, so the text follows the language
// installed at that moment; without a translation the English source text comes back.
QString translated(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

}  // namespace

// Tries the exact table first, then the patterns for messages that carry a value, and ends in a
// general refusal, so the result always has a text, even for an empty message.
QString ruleMessageText(const std::string& message) {
  for (const auto& [rule, shown] : kExact) {
    if (message == rule) {
      return translated(shown);
    }
  }
  const QString text = QString::fromStdString(message);
  // The pattern is anchored at both ends and takes a single digit: "Tier 2 deck empty" becomes
  // "The tier 2 pile is empty", while a two-digit tier would fall through to the general text.
  // Being static, it is compiled once.
  static const QRegularExpression tierEmpty(QStringLiteral("^Tier (\\d) deck empty$"));
  if (QRegularExpressionMatch match = tierEmpty.match(text); match.hasMatch()) {
    return translated(QT_TRANSLATE_NOOP("glimmora::RuleMessages", "The tier %1 pile is empty"))
        .arg(match.captured(1));
  }
  // The colour must be one word, and it is matched only to recognise the message; it is not
  // carried into the text shown.
  static const QRegularExpression gemGone(QStringLiteral("^Gem \\w+ not available$"));
  if (gemGone.match(text).hasMatch()) {
    return translated(
        QT_TRANSLATE_NOOP("glimmora::RuleMessages", "No tokens of that colour are left"));
  }
  // Only the beginning is compared, so whatever follows it, such as a card id, makes no
  // difference.
  if (text.startsWith(QStringLiteral("Cannot afford card"))) {
    return translated(QT_TRANSLATE_NOOP("glimmora::RuleMessages", "You cannot pay for this card"));
  }
  // Needs something between "Card" and the ending, as in "Card t1_k_1 not found on board"; the
  // bare "Card not found on board" has no id and is caught by the table instead.
  static const QRegularExpression notOnBoard(
      QStringLiteral("^Card .+ (not found on board|to reserve not found)$"));
  if (notOnBoard.match(text).hasMatch()) {
    // Borrows the text of the table's third row, "Card not found on board", by position: a row
    // inserted above it or a reordering would show another message here.
    return translated(kExact[2].second);
  }
  return translated(QT_TRANSLATE_NOOP("glimmora::RuleMessages", "This move is not allowed"));
}

}  // namespace glimmora
