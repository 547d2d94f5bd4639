#pragma once

#include "engine/ui/Button.h"

namespace KRGame {
struct NPCMetaData;
}

/// Makes a chunky button sell a kind of visitor. `place` names the dialog for analytics.
void OfferVisitorKind(engine::ui::Button& button, const KRGame::NPCMetaData& type, const char* place,
                      engine::Action onBought);
/// "Tips +25%", in the player's language.
std::string BonusLineOf(const KRGame::NPCMetaData& type);
