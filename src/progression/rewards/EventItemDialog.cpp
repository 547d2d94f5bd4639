/*
 * Builds and drives the sheet that asks about a found item. The template callback lays out two
 * bodies in the same band, and Initialize shows the one that fits the reward type and fills in its
 * texts. Both buttons lead to Answer, which reports the choice, confirms a claim, has the prop
 * removed and closes. Answer works on the copy that Initialize stored, so Initialize must run
 * before Show, with the same prop.
 */
#include "progression/rewards/EventItemDialog.h"

#include "core/helpers/KrHelper.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

using RewardType = ZOKM::KRGame::Model::PropMetaModel::RewardType;

void BuildEventItemDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<EventItemDialog>();
    auto& body = SheetFrame(root, Key("found_item"), 430).AttachTo(dialog);
    // Must come before the field is rebound to the give-back button below, as it hides the holder
    // of the frame's own close button.
    dialog.closeButton->Self().Parent()->SetActive(false);
    dialog.lostPropertyGroup = Group(body, "LostProperty", TopBand(0, 188)).Self();
    dialog.lostText = Label(dialog.lostPropertyGroup, "Description", TopBand(0, 96, 16));
    dialog.coinText =
        Amount(dialog.lostPropertyGroup, "Reward", TopBand(104, 84), "CoinPile2", "", HEADING.Sized(48)).label;
    dialog.vehicleGroup = Group(body, "Vehicle", TopBand(0, 188)).Self();
    Icon(dialog.vehicleGroup, "Picture", At(0, 0, 150, 150), "Ride");
    dialog.vehicleGroup->SetActive(false);

    auto& buttons = Row(body, "Buttons", BottomBand(0, 104));
    dialog.closeButton = Button(buttons, "GiveBackButton", Flexible(104), Tone::Plain, "");
    dialog.closeButtonText = LabelOf(dialog.closeButton);
    dialog.adButton = Button(buttons, "KeepButton", Flexible(104), Tone::Confirm, "");
    dialog.adButtonText = LabelOf(dialog.adButton);
}

const engine::Template EVENT_ITEM_DIALOG("EventItemDialog", BuildEventItemDialog);

} // namespace

void EventItemDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Drops the handlers added so far, so that a tap runs Answer and the prop is removed, not just
    // the dialog closed.
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { Answer(false); });
    OnTap(*adButton, [this] { Answer(true); });
}

bool EventItemDialog::IsVehicle() const
{
    return prop.MetaModel.CurrentRewardType == RewardType::UserSpeed;
}

const char* EventItemDialog::EventName() const
{
    switch (prop.MetaModel.CurrentRewardType) {
    case RewardType::UnitProduction: return "find_lost";
    case RewardType::UserSpeed: return "find_vehicle";
    }
    return "";
}

EventItemDialog& EventItemDialog::Initialize(const PropModel& found)
{
    prop = found;
    lostPropertyGroup->SetActive(!IsVehicle());
    vehicleGroup->SetActive(IsVehicle());
    // The vehicle's picture is fixed, so the buttons alone need text. The lost item's labels keep
    // their old values in the hidden group.
    if (IsVehicle()) {
        closeButtonText->SetText(I18N::Text("no_thanks"));
        adButtonText->SetText(I18N::Text("rent"));
        return *this;
    }
    closeButtonText->SetText(I18N::Text("give_back"));
    adButtonText->SetText(I18N::Text("keep_it"));
    lostText->SetText(I18N::Text(prop.MetaModel.DescriptionKey));
    coinText->SetText("+" +
                      KrHelper::DisplayCoin(static_cast<double>(RandomDropPropsManager::PropModelEarnings(prop))));
    return *this;
}

void EventItemDialog::Show(const PropModel& found)
{
    if (isShowing)
        return;
    RandomDropPropsManager::Instance().DialogOpened(found);
    CloseUpDialog::Show();
    // An empty name marks a kind with no event, so nothing is sent for it.
    if (*EventName())
        Tracker::Send(Tracker::Category::DIALOG, EventName(), "show");
}

void EventItemDialog::Answer(bool claim)
{
    // A tap that arrives while the dialog is not showing must not confirm or remove the prop
    // again.
    if (!isShowing)
        return;
    // A vehicle's claim is filed under its own category.
    if (claim && IsVehicle())
        Tracker::Send("find_vehicle", "find_vehicle", "claim_without_ad");
    else if (*EventName())
        Tracker::Send(Tracker::Category::DIALOG, EventName(), claim ? "claim_without_ad" : "close");
    if (claim)
        RandomDropPropsManager::Instance().DialogConfirmed(prop);
    RandomDropPropsManager::Instance().NeedRemove(prop);
    Dismiss();
}
