/*
 * Builds the feed and stroke dialog and keeps the stock of free feeds in the preferences. A caller
 * sets the two button listeners, then calls Show with the dinosaur's mood, which decides whether
 * stroking is offered. Refresh reads the stored stock again to choose between the count badge and
 * the video icon. DinoPresenter::FeedDino changes the same stock through the static accessors.
 */
#include "dinos/actor/DinoInteractionDialog.h"

#include "core/kit/Kit.h"
#include "economy/boosts/VipBuffManager.h"

int DinoInteractionDialog::FeedDinoFreeTimes()
{
    return engine::Prefs().GetInt(keys::FEED_DINO_FREE_TIMES);
}

void DinoInteractionDialog::SetFeedDinoFreeTimes(int count)
{
    engine::Prefs().SetInt(keys::FEED_DINO_FREE_TIMES, count);
}

DinoInteractionDialog& DinoInteractionDialog::SetFeedingButtonListener(engine::Action action)
{
    Bind(*feedingButton, std::move(action));
    // Must follow Bind, which clears the button's listeners and would remove this one too.
    feedingButton->onClick.Add(*this, [this] { Refresh(); });
    return *this;
}

DinoInteractionDialog& DinoInteractionDialog::SetStrokeButtonListener(engine::Action action)
{
    Bind(*strokeButton, std::move(action));
    return *this;
}

void DinoInteractionDialog::Bind(engine::ui::Button& button, engine::Action action)
{
    // Drops the listeners of the previous dinosaur, so that setting a new action replaces the old
    // one instead of running both.
    button.onClick.Clear();
    // A second tap while it fades must not spend another feed or start another game.
    button.onClick.Add(*this, [this, action = std::move(action)] {
        if (isShowing)
            action();
    });
}

void DinoInteractionDialog::Show(int emotion)
{
    constexpr int TOO_HAPPY_TO_STROKE = 96;
    // A call while the dialog is up is ignored, so the stroke button keeps the state from the
    // first mood.
    if (isShowing)
        return;
    // A mood of 95 still offers stroking, 96 does not.
    strokeButton->Self().Parent()->SetActive(emotion < TOO_HAPPY_TO_STROKE);
    BaseDialog::Show();
    Refresh();
}

void DinoInteractionDialog::Refresh()
{
    const int feeds = FeedDinoFreeTimes();
    // With no feeds left and no videos counted, neither sign shows: FeedDino then feeds without a
    // video.
    adIcon->SetActive(feeds <= 0 && VipBuffManager::TodayADFeedDinoCount() > 0);
    countText->SetText(fmt::format("{}/{}", feeds, WATCH_AD_GET_FEED_DINO_TIMES));
    // Three feeds left read "3/5"; at zero the whole badge is hidden, not just its text.
    countText->Self().Parent()->SetActive(feeds > 0);
}

namespace {

void BuildDialog(engine::Object& root)
{
    using namespace kit;
    constexpr float TILE = 150;
    auto& dialog = root.Add<DinoInteractionDialog>();
    auto& body = BareFrame(root, {}, engine::CLEAR).AttachTo(dialog);
    auto& row = Row(body, "Actions", At(0, -260, 500, TILE), 48);

    dialog.feedingButton = TileButton(row, "FeedingButton", Sized(TILE, TILE), "Feed", Key("dino_feed"));
    dialog.adIcon = Icon(dialog.feedingButton, "AdIcon", TopRight(-20, -20, 64, 64), "Icons/orangeAdIcon").Self();
    dialog.countText = Badge(dialog.feedingButton, "Count", TopRight(-20, -16, 76, 44), "", Palette::CONFIRM);
    // The button gets a group of its own because Show switches its parent on and off; placed
    // straight in the row, it would take the feeding button with it.
    dialog.strokeButton = TileButton(Group(row, "Stroke", Sized(TILE, TILE)), "StrokeButton", Sized(TILE, TILE),
                                     "Stroke", Key("dino_stroke"));
}

const engine::Template DIALOG("DinoInteractionDialog", BuildDialog);

} // namespace
