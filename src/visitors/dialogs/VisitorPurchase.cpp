/*
 * Turns a button into an offer of one kind of visitor, with the price on its face and the purchase
 * on its click. NPCManager checks and takes the payment; the tracking and the callback follow only
 * when it reports success.
 */
#include "visitors/dialogs/VisitorPurchase.h"

#include "core/CurrencyType.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "services/analytics/Tracker.h"
#include "visitors/director/NPCManager.h"

using namespace KRGame;

engine::Action UnlockAction(const NPCMetaData& type, const char* place, engine::Action onBought)
{
    // The id is copied, but `place` stays a bare pointer and has to outlive the action, as a
    // string literal does.
    return [id = type.ID, place, onBought = std::move(onBought)] {
        if (!NPCManager::Instance().TryUnlockedNPC(id)) {
            GameHelper::PlayClickErrorSoundAndVibration();
            return;
        }
        Tracker::Send(Tracker::Category::NEW_NPC, place, "unlock", {}, {}, {{"npc_id", id}});
        GameHelper::PlayClickSoundAndVibration();
        if (onBought)
            onBought();
    };
}

void ShowUnlockPrice(engine::ui::Button& button, int currency, double amount)
{
    const bool diamonds = static_cast<CurrencyType>(currency) == CurrencyType::Diamond;
    kit::SetTone(button, diamonds ? kit::Tone::Diamond : kit::Tone::Confirm);
    kit::IconOf(button).SetSprite(kit::IconSprite(diamonds ? "Diamond" : "Coin"));
    kit::LabelOf(button).SetText(KrHelper::DisplayCoin(amount));
}

void OfferVisitorKind(engine::ui::Button& button, const NPCMetaData& type, const char* place, engine::Action onBought)
{
    ShowUnlockPrice(button, type.UnlockType, type.UnlockPrice);
    // Without this, a button offered twice would also run the earlier purchase on a click.
    button.onClick.Clear();
    button.onClick.Add(button, UnlockAction(type, place, std::move(onBought)));
}

std::string BonusLineOf(const NPCMetaData& type)
{
    // A BaseRate of 1.5 gives (1.5 - 1) * 100 = 50, shown as "+50%"; the cast drops any fraction.
    return I18N::TextWithArgs("moretips", {"+" + std::to_string(static_cast<int>((type.BaseRate - 1) * 100)) + "%"});
}
