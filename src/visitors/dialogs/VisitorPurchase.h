#pragma once

#include "engine/ui/Button.h"

namespace KRGame {
struct NPCMetaData;
}

/// Buys the kind, or sounds the error when it cannot be paid. `place` names the dialog for analytics.
engine::Action UnlockAction(const KRGame::NPCMetaData& type, const char* place, engine::Action onBought);
/// Shows the price in its currency on a chunky button: blue for diamonds, green for coins.
void ShowUnlockPrice(engine::ui::Button& button, int currency, double amount);
/// Makes a chunky button sell a kind of visitor.
void OfferVisitorKind(engine::ui::Button& button, const KRGame::NPCMetaData& type, const char* place,
                      engine::Action onBought);
/// "Tips +25%", in the player's language.
std::string BonusLineOf(const KRGame::NPCMetaData& type);
