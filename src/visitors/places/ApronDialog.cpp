/*
 * Fills the helipad dialog from the tourist that the landing manager holds as current. Initilaze
 * comes first: it sets ApronName, without which Refresh does nothing. RefreshInfo then checks that
 * there is a tourist before it calls RefreshTourist, which relies on that check.
 */
#include "visitors/places/ApronDialog.h"

#include "core/catalogues/SpriteManager.h"
#include "core/localization/I18N.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "visitors/director/NPCManager.h"
#include "visitors/places/LandingFieldManager.h"

namespace {

KRGame::LandingFieldManager& Helipad()
{
    return ConsFunctions().LandingManager();
}

} // namespace

void ApronDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Drops any handler already on the button, so a tap closes through DismissWithScale and not
    // through the lingering Dismiss.
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { DismissWithScale(); });
}

ApronDialog& ApronDialog::Initilaze(const std::string& constructionId)
{
    const ConstructionItemModel* model = Constructions().ItemModel(constructionId);
    // An unknown id leaves the dialog as it was, ApronName included.
    if (!model)
        return *this;
    ApronName = constructionId;
    SetTitle(I18N::Text(model->Catalogue().DisplayKey));
    // The dialog can be initialized repeatedly; without this, one tap would run a handler for each
    // earlier call.
    inviteButton->onClick.Clear();
    inviteButton->onClick.Add(*this, [this] {
        if (Helipad().SpeedUpByWatchingAd())
            Dismiss();
    });
    RefreshInfo();
    return *this;
}

void ApronDialog::RefreshInfo()
{
    const auto& tourist = Helipad().CurrentNPCModel();
    if (!tourist)
        return;
    const bool limited = Helipad().IsTodayReachedLimited();
    const engine::DateTime arrival = engine::LocalTime(tourist->ExpectedArrivalTs);
    // Shows the local clock time of arrival, not the time left: five past nine and seven seconds
    // reads 09:05:07.
    helicopterLabel->SetText(limited ? I18N::Text("arrive_tomorrow")
                                     : fmt::format("{} {:02}:{:02}:{:02}", I18N::Text("coming_soon"), arrival.hour,
                                                   arrival.minute, arrival.second));
    inviteButton->GetImage().SetSprite(limited ? limitedInviteButtonBg : normalInviteButtonBg);
    inviteButton->SetInteractable(!limited);
    RefreshTourist();
}

void ApronDialog::RefreshTourist()
{
    const auto& type = NPCManager::Instance().BaseNpcDataDict().at(Helipad().CurrentNPCModel()->MetaData.NPCID);
    touristName->SetText(I18N::Text(type.DesciptionKey));
    touristRarnings->SetText(fmt::format("{}-{}", type.MinDiamond, type.MaxDiamond));
    touristBg->SetSprite(Helipad().IsTodayReachedLimited() ? limitedTouristBg : normalTouristBg);
    // Without an icon for this type, the previous picture stays.
    if (auto icon = SpriteManager::Instance().NpcIcons().ValueOr(type.ID))
        touristIcon->SetSprite(std::move(icon));
}

void ApronDialog::Refresh()
{
    if (!ApronName.empty())
        RefreshInfo();
}

void ApronDialog::Show()
{
    if (isShowing || !Helipad().CurrentNPCModel())
        return;
    canvas->SetActive(false);
    ShowWithScale();
}

void ApronDialog::Dismiss()
{
    DismissAfterLingering();
}
