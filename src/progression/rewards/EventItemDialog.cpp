#include "progression/rewards/EventItemDialog.h"

#include "core/helpers/KrHelper.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

void Report(const char* label)
{
    Tracker::Send(Tracker::Category::DIALOG, "find_lost", label);
}

void BuildEventItemDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<EventItemDialog>();
    auto& body = SheetFrame(root, Key("found_item"), 430).AttachTo(dialog);
    dialog.closeButton->Self().Parent()->SetActive(false);
    dialog.lostText = Label(body, "Description", TopBand(0, 96, 16));
    dialog.coinText = Amount(body, "Reward", TopBand(104, 84), "CoinPile2", "", HEADING.Sized(48)).label;

    auto& buttons = Row(body, "Buttons", BottomBand(0, 104));
    dialog.closeButton = Button(buttons, "GiveBackButton", Flexible(104), Tone::Plain, Key("give_back"));
    dialog.adButton = Button(buttons, "KeepButton", Flexible(104), Tone::Confirm, Key("keep_it"));
}

const engine::Template EVENT_ITEM_DIALOG("EventItemDialog", BuildEventItemDialog);

} // namespace

void EventItemDialog::OnCreate()
{
    BaseDialog::OnCreate();
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { Answer(false); });
    OnTap(*adButton, [this] { Answer(true); });
}

EventItemDialog& EventItemDialog::Initialize(const PropModel& found)
{
    prop = found;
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
    Report("show");
}

void EventItemDialog::Answer(bool keep)
{
    if (!isShowing)
        return;
    Report(keep ? "claim_without_ad" : "close");
    if (keep)
        RandomDropPropsManager::Instance().DialogConfirmed(prop);
    RandomDropPropsManager::Instance().NeedRemove(prop);
    Dismiss();
}
