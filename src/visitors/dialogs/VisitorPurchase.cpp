#include "visitors/dialogs/VisitorPurchase.h"

#include "core/CurrencyType.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "services/analytics/Tracker.h"
#include "visitors/director/NPCManager.h"

using namespace KRGame;

void OfferVisitorKind(engine::ui::Button& button, const NPCMetaData& type, const char* place, engine::Action onBought)
{
    const bool diamonds = static_cast<CurrencyType>(type.UnlockType) == CurrencyType::Diamond;
    kit::SetTone(button, diamonds ? kit::Tone::Diamond : kit::Tone::Confirm);
    kit::IconOf(button).SetSprite(kit::IconSprite(diamonds ? "Diamond" : "Coin"));
    kit::LabelOf(button).SetText(KrHelper::DisplayCoin(type.UnlockPrice));
    button.onClick.Clear();
    button.onClick.Add(button, [id = type.ID, place, onBought] {
        if (!NPCManager::Instance().TryUnlockedNPC(id)) {
            GameHelper::PlayClickErrorSoundAndVibration();
            return;
        }
        Tracker::Send(Tracker::Category::NEW_NPC, place, "unlock", {}, {}, {{"npc_id", id}});
        GameHelper::PlayClickSoundAndVibration();
        onBought();
    });
}

std::string BonusLineOf(const NPCMetaData& type)
{
    return I18N::TextWithArgs("moretips", {"+" + std::to_string(static_cast<int>((type.BaseRate - 1) * 100)) + "%"});
}
