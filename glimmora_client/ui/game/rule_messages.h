// The rules' refusals as a player reads them. The validator and the engine speak short English
// messages meant for logs and tools; the screens show each one as a clear text in their language.
#pragma once

#include <QString>
#include <string>

namespace glimmora {

// The text shown for a refusal of the rules (the message of ActionValidator::validate or of the
// engine's GameException, without "Exception: "). A message the rules do not send reads as a
// plain "not allowed", so nothing technical reaches the player.
QString ruleMessageText(const std::string& message);

}  // namespace glimmora
