/*
 * Builds kit widgets and dialog frames and checks what a player could see or tap: which controls
 * can be reached, which icons are video marks, how a price is laid out and which tab is lit. The
 * fixture puts one small button in the corner of a shared screen, and the tests add their own
 * widgets next to it. A test that builds something further runs frames before it measures, so that
 * layout and hit testing have caught up.
 */
#include "core/catalogues/SpriteManager.h"
#include "core/kit/Kit.h"
#include "services/ads/ADIconPresenter.h"
#include "support/Fingers.h"

using namespace kit;

namespace {

class KitTest : public WithFingers<> {
protected:
    KitTest()
    {
        Screen(*screen);
        hudButton = TileButton(screen, "Hud", TopLeft(0, 0, 40, 40), "Shop");
    }

    engine::Ref<engine::Object> screen = engine::NewObject("Screen");
    engine::Ref<ui::Button> hudButton;
};

TEST_F(KitTest, OnlyToastsLeaveTheHudInReachAndEveryCloseButtonIsInReach)
{
    // The flag tells whether the frame must keep taps from the button. The bare frame comes twice:
    // as it is by default it blocks them, and built with engine::CLEAR it lets them through.
    const std::pair<std::function<Frame(engine::Object&)>, bool> cases[] = {
        {[](auto& root) {
             return CardFrame(root, "Card", {690, 1150});
         },
         true},
        {[](auto& root) { return SheetFrame(root, "Sheet", 600); }, true},
        {[](auto& root) { return PageFrame(root, "Page"); }, true},
        {[](auto& root) { return BareFrame(root, "Bare"); }, true},
        {[](auto& root) { return BareFrame(root, "Toast", engine::CLEAR); }, false},
    };
    for (const auto& [build, isModal] : cases) {
        // The shared screen holds the button and LoneDialog is a root of its own, so blocking has
        // to work across separate roots too.
        for (engine::Object* root : {&screen->AddChild("Dialog"), &engine::NewObject("LoneDialog")}) {
            const Frame frame = build(*root);
            // Made active by hand, so that the check does not depend on which frames show their
            // close button by default.
            frame.closeButton.Self().SetActive(true);
            RunFrames();
            EXPECT_EQ(ui::CanBeTapped(hudButton->Self()), !isModal) << frame.title.GetText();
            EXPECT_TRUE(ui::CanBeTapped(frame.closeButton.Self())) << frame.title.GetText();
            // A modal frame left behind would still cover the button when the toast's turn comes.
            engine::DestroyImmediate(root);
        }
    }
}

TEST_F(KitTest, EveryVideoMarkIsAnAdIconOfItsColour)
{
    using Type = ADIconPresenter::ADIconType;
    const auto& sprites = SpriteManager::Instance();
    // An empty type means that the icon must carry no presenter at all. The coin is there to show
    // that ordinary icons are left alone.
    const std::tuple<ui::Image*, std::optional<Type>, engine::SpritePtr> cases[] = {
        {&IconOf(Button(screen, "Video", At(0, 0, 300, 100), Tone::Video, "", VIDEO_ICON)), Type::White,
         sprites.WhiteAdIcon()},
        {&Icon(screen, "Mark", At(0, 200, 60, 60), ORANGE_VIDEO_ICON), Type::Orange, sprites.OrangeAdIcon()},
        {&Pill(screen, "Vouchers", At(0, 300, 160, 56), ORANGE_VIDEO_ICON).icon, Type::Orange, sprites.OrangeAdIcon()},
        {&Icon(screen, "Coin", At(0, 400, 60, 60), "Coin"), std::nullopt, IconSprite("Coin")},
    };
    RunFrames();
    for (const auto& [image, type, sprite] : cases) {
        const auto* presenter = image->Self().Get<ADIconPresenter>();
        EXPECT_EQ(presenter ? std::optional(presenter->adIconType) : std::nullopt, type) << image->Self().Name();
        EXPECT_EQ(image->GetSprite(), sprite) << image->Self().Name();
    }
}

TEST_F(KitTest, ASmallButtonTakesTouchesOverEightyUnits)
{
    // The button is 40 units wide, so its drawn edge lies 20 from the middle. A hit at 38 and a
    // miss at 42 put the touch edge near 40, half of eighty. ControlAt works in screen positions,
    // hence the canvas scale.
    const Vec2 middle = ui::ScreenPositionOf(hudButton->Self()).value();
    EXPECT_EQ(ui::ControlAt(middle + Vec2(38, 0) * ui::CanvasScale()), hudButton.Get());
    EXPECT_EQ(ui::ControlAt(middle + Vec2(42, 0) * ui::CanvasScale()), nullptr);
}

TEST_F(KitTest, APriceStaysBesideItsIconAndInsideItsButton)
{
    auto& button = Button(screen, "Buy", Sized(220, 96), Tone::Confirm, "5", "Coin");
    auto& label = LabelOf(button);
    RunFrames();
    // The label is no wider than its text, which keeps the icon beside a short price instead of at
    // the far end of an empty box.
    EXPECT_FLOAT_EQ(label.GetRect().Width(), label.PreferredWidth());

    label.SetText("123.45ABC");
    RunFrames();
    // The long price has to share the button's 220 units with the icon and still show whole.
    EXPECT_LT(label.GetRect().Width() + IconOf(button).GetRect().Width(), 220);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(KitTest, ATappedTabIsLitAndReported)
{
    auto& tabs = Tabs(screen, "Tabs", Sized(600, 80));
    const auto& first = tabs.AddTab("First", "One");
    const auto& second = tabs.AddTab("Second", "Two");
    // No tab has the index -1, so a callback that is not called cannot pass for a report. Tabs
    // count from 0, which makes the second one 1.
    int reported = -1;
    tabs.onSelected.Add(scope, [&](int index) { reported = index; });
    RunFrames();
    Tap(second);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(first.GetImage().GetSprite(), SpriteOf(Tone::Plain));
    EXPECT_EQ(second.GetImage().GetSprite(), SpriteOf(Tone::Coin));
}

} // namespace
