/*
 * Drives dialogs through their manager with simulated frames and taps, and checks when they are
 * made, when they vanish and what their buttons do. Getters create a dialog on first use, so the
 * order of queries, getters and dismissals matters. A dismissed dialog stops counting as showing
 * at once, while its canvas or object goes only when the animation ends.
 */
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/LoadingDialog.h"
#include "core/dialogs/PlainDialogs.h"
#include "core/dialogs/TipDialog.h"
#include "core/dialogs/WeakTipDialog.h"
#include "core/events/NotificationCenter.h"
#include "core/kit/Kit.h"
#include "core/prompts/PromptDialog.h"
#include "core/settings/SettingDialog.h"
#include "core/settings/SettingManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

#include "support/UiTest.h"

namespace {

using DialogWindows = UiTest;
// Long enough for a dialog's show or dismiss animation to finish; checks made sooner may see it
// midway.
constexpr auto SETTLED = 0.3s;

/// Counts how often the boosts had it redrawn, over all its instances.
class BoostedDialog : public BaseDialog {
public:
    static inline int refreshes = 0;
    void Refresh() override { ++refreshes; }
};

const engine::Template BOOSTED_DIALOG("BoostedDialog", [](engine::Object& root) {
    kit::CardFrame(root, "", {400, 300}).AttachTo(root.Add<BoostedDialog>());
});

TEST_F(DialogWindows, AreMadeOnceInTheirLayers)
{
    // Asking whether a dialog is loaded must not create it, so this comes before the first getter.
    EXPECT_FALSE(Dialogs().BaseDialogLoaded());
    BaseDialog& dialog = Dialogs().GetBaseDialog();
    EXPECT_EQ(&Dialogs().GetBaseDialog(), &dialog);
    EXPECT_TRUE(Dialogs().BaseDialogLoaded());
    EXPECT_FALSE(dialog.canvas->IsActive());
    EXPECT_EQ(dialog.Self().Parent(), dialogParent.Get());
    EXPECT_EQ(Dialogs().GetPushDialog().Self().Parent(), dialogParent.Get());
    EXPECT_EQ(&Dialogs().GetWeakTipDialog().Self(), screen->Children().back());

    // Without a screen the manager must forget its dialogs. One getter then gives null, while the
    // tip dialog is still made, only without a parent.
    engine::DestroyImmediate(screen);
    EXPECT_FALSE(Dialogs().BaseDialogLoaded());
    EXPECT_EQ(Dialogs().GetDinoNestedDialog(), nullptr);
    EXPECT_EQ(Dialogs().GetTipDialog().Self().Parent(), nullptr);
}

TEST_F(DialogWindows, AShowAndADismissalInterruptEachOther)
{
    BaseDialog& dialog = Dialogs().GetBaseDialog();
    bool hasGrown = false;
    // The callback belongs to the end of the growth. The dismissal two frames later cuts that off,
    // so it must not run even after `Show` and a full settling time.
    dialog.ShowWithScale([&] { hasGrown = true; });
    RunFrames(2);
    dialog.DismissWithScale();
    RunFrames(2);
    dialog.Show();
    RunFor(SETTLED);
    EXPECT_FALSE(hasGrown);
    EXPECT_TRUE(dialog.canvas->IsActive());
    EXPECT_EQ(dialog.canvasGroup->Alpha(), 1);
    EXPECT_EQ(dialog.bgImageRect->Self().LocalScale(), engine::ONE);

    Tap(*dialog.closeButton);
    EXPECT_FALSE(dialog.IsShowing());
    RunFor(SETTLED);
    EXPECT_FALSE(dialog.canvas->IsActive());
}

TEST_F(DialogWindows, RedrawForTheBoostsWhileTheyLast)
{
    BoostedDialog::refreshes = 0;
    const engine::Ref<BoostedDialog> dialog =
        engine::Instantiate("BoostedDialog", dialogParent).Require<BoostedDialog>();
    // Posted before `Show`: an instance listens from its creation, not from its first showing.
    KRGame::Bus().PostNotification(KRGame::EventName::BuffStatusChanged);
    EXPECT_EQ(BoostedDialog::refreshes, 1);
    EXPECT_EQ(&dialog->SetTitle("Boosts"), dialog.Get());
    EXPECT_EQ(dialog->title->GetText(), "Boosts");

    dialog->Show();
    RunFor(SETTLED);
    dialog->DismissWithDestroy();
    // The dialog is still fading, so this post counts and makes 2. The next one comes after its
    // destruction and must change nothing.
    KRGame::Bus().PostNotification(KRGame::EventName::BuffStatusChanged);
    EXPECT_EQ(BoostedDialog::refreshes, 2);
    RunFor(SETTLED);
    EXPECT_FALSE(dialog);
    KRGame::Bus().PostNotification(KRGame::EventName::BuffStatusChanged);
    EXPECT_EQ(BoostedDialog::refreshes, 2);
}

TEST_F(DialogWindows, OneThatIsFadingAwayIsNotHandedOutAgain)
{
    const engine::Ref<LoadingDialog> dying = Dialogs().GetLoadingDialog();
    dying->Show();
    dying->Dismiss();
    // Still fading, but already given up by the manager, so the next getter makes a second dialog.
    // The end of the first one's fade must leave that one showing.
    EXPECT_FALSE(Dialogs().LoadingDialogLoaded());
    Dialogs().GetLoadingDialog().Show();
    RunFor(SETTLED);
    EXPECT_FALSE(dying);
    EXPECT_TRUE(Dialogs().GetLoadingDialog().IsShowing());
}

TEST_F(DialogWindows, ATipIsGoneBeforeItsLatestActionRuns)
{
    const engine::Ref<TipDialog> first = Dialogs().GetTipDialog();
    first->Initialize(
        false, "First", "Go", [] { ADD_FAILURE(); }, false);
    // Replaces the failing action given above. If `first` were still registered while this runs,
    // the getter would return it; the fresh dialog is told apart by its button text, "Retry"
    // instead of "Go".
    first->OnConfirmButtonClick([] { Dialogs().GetTipDialog().Show(); }).Show();
    RunFor(SETTLED);
    Tap(*first->confirmButton);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Dialogs().GetTipDialog().IsShowing());
    EXPECT_EQ(Dialogs().GetTipDialog().confirmButtonText->GetText(), "Retry");
}

TEST_F(DialogWindows, AToastLetsTouchesThroughAndStaysItsTimeFromTheLatestShowing)
{
    ShowToast("retry");
    RunFor(1s);
    ShowToast("feedback");
    const WeakTipDialog& toast = Dialogs().GetWeakTipDialog();
    // This is 3.4 s after the first toast but 2.4 s after the latest. Still showing here and gone
    // 0.2 s later, a toast stays between 2.4 and 2.6 s.
    RunFor(2.4s);
    EXPECT_TRUE(toast.IsShowing());
    EXPECT_EQ(toast.describeText->GetText(), "Feedback");
    EXPECT_EQ(engine::ui::WidgetAt(*engine::ui::ScreenPositionOf(toast.describeText->Self())), nullptr);
    RunFor(0.2s);
    EXPECT_FALSE(toast.IsShowing());
}

TEST_F(DialogWindows, APromptOpensOnlyWebPagesAndCanQuit)
{
    using enum PromptDialog::AlertModel::AlertButtonType;
    PromptDialog::AlertModel prompt;
    // Two items share the link type, yet one tap on the green button must open the https address
    // and nothing else.
    prompt.ButtonItems = {
        {OpenURL, "", "file:///etc/passwd"}, {OpenURL, "Read", "https://example.org"}, {CloseApp, "Quit", ""}};
    PromptDialog& dialog = Dialogs().GetPromptDialog().SetData(prompt);
    dialog.ShowWithScale();
    RunFor(SETTLED);
    Tap(*dialog.greenButton);
    EXPECT_THAT(system.openedUrls, testing::ElementsAre("https://example.org"));
    EXPECT_FALSE(app->IsQuitRequested());
    Tap(*dialog.redButton);
    EXPECT_TRUE(app->IsQuitRequested());
}

TEST_F(DialogWindows, TheSettingsSwitchesSurviveARestart)
{
    SettingDialog& before = Dialogs().GetSettingDialog();
    before.ShowWithScale();
    RunFor(SETTLED);
    Tap(*before.musicButton);
    Tap(*before.vibrationButton);
    Tap(*before.feedbackButton);
    EXPECT_THAT(system.openedUrls.at(0), testing::HasSubstr("%22app_name%22%3A%22Fernvale%22"));
    EXPECT_THAT(system.openedUrls.at(0), testing::Not(testing::HasSubstr("user_id")));

    RestartEngine();
    // The restart ends the earlier scene, so dialogs need a new parent and `before` must not be
    // used any more.
    AddDialogParent();
    const SettingDialog& after = Dialogs().GetSettingDialog();
    EXPECT_EQ(after.soundEffectButton->GetImage().GetSprite(), after.soundEffectOpenSprite);
    EXPECT_EQ(after.musicButton->GetImage().GetSprite(), after.musicCloseSprite);
    EXPECT_FALSE(SettingManager::IsVibrationOpen());
}

} // namespace
