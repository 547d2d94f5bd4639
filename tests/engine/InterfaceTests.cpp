/*
 * Builds small interfaces on one canvas, touches them with simulated fingers and checks layout,
 * hit order, text, scrolling and input. The fixture swaps in a display whose size a test can
 * change, starts the engine and makes the canvas; its helpers add widgets centred on their parent
 * and note clicks by button name. Layout that depends on a frame is read after RunFrames, and
 * positions on the screen count upwards from the bottom left.
 */
#include "engine/devices/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Ui.h"
#include "support/Fingers.h"

using namespace engine;
using namespace engine::ui;
using testing::ElementsAre;

namespace {

struct ResizableDisplay : Display {
    Vec2 Size() const override { return size; }
    Vec2 size = REFERENCE_SIZE;
};

/// One pixel is one unit, and the canvas's middle is at (375, 667).
class InterfaceTest : public WithFingers<> {
protected:
    static constexpr Vec2 MIDDLE = REFERENCE_SIZE / 2.0f;

    InterfaceTest()
    {
        // The engine must find this display when it starts, and the canvas needs a running engine.
        devices.display = &display;
        StartEngine();
        canvas = NewObject("Screen").Add<Canvas>();
    }

    template <class T, class... Args>
    T& Add(const Component& parent, std::string_view name, Vec2 size, Args&&... args)
    {
        // The rectangle gets its size before the component is added, so T is constructed on an
        // object that already has its dimensions.
        return AddRect(parent.Self(), name).SetSize(size).Self().Add<T>(std::forward<Args>(args)...);
    }

    Button& AddButton(const Component& parent, std::string name)
    {
        auto& button = Add<Button>(parent, name, {100, 100});
        // The name is captured by value because the handler outlives this call.
        button.onClick.Add(scope, [this, name] { clicks.push_back(name); });
        return button;
    }

    float PaintedArea()
    {
        DrawList list;
        canvas->Fill(list);
        float area = 0;
        for (const auto& command : list.Commands()) {
            const auto v = list.VerticesOf(command);
            // Each three vertices form a triangle, whose area is half the length of the cross
            // product of two sides. Overlapping triangles would count twice.
            for (std::size_t i = 0; i < v.size(); i += 3)
                area +=
                    glm::length(glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position)) / 2;
        }
        return area;
    }

    ResizableDisplay display;
    Ref<Canvas> canvas;
    std::vector<std::string> clicks;
};

TEST_F(InterfaceTest, RectanglesFollowTheWindowAndKeepBothPositionsInStep)
{
    Rect& page = AddRect(canvas->Self().AddChild("Plain"), "Page").Stretch({10, 20, 30, 40});
    Rect& corner = AddRect(page.Self(), "Corner").SetAnchor(Align::TOP_RIGHT).SetAnchoredPosition({-50, -50});
    // The insets are left, top, right and bottom: the page's top right corner is at (750 - 30,
    // 1334 - 20) = (720, 1314), and the anchored offset takes 50 off both.
    EXPECT_EQ(ScreenPositionOf(corner.Self()), Vec2(670, 1264));

    corner.Self().SetLocalPosition(corner.Self().LocalPosition() + Vec3(-20, 0, 5));
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-70, -50));

    display.size = {1000, 667};
    RunFrames();
    // The window is half the reference height, so the scale is 0.5 and the canvas becomes 2000 by
    // 1334 units. Less the insets that leaves 1960 by 1274, and the corner lands at (2000 - 30 -
    // 70) * 0.5 = 950.
    EXPECT_EQ(page.Size(), Vec2(1960, 1274));
    EXPECT_EQ(ScreenPositionOf(corner.Self()), Vec2(950, 632));
    EXPECT_EQ(corner.Self().LocalPosition().z, 5);
}

TEST_F(InterfaceTest, ACameraCanvasIsTouchedWhereItIsSeenAndOnlyWhileItsCameraIsOn)
{
    auto& camera = NewObject("Eye").SetPosition({30, 40, -20}).SetEulerAngles({40, 10, 0}).Add<Camera>();
    canvas->SetCamera(camera);
    Button& button = AddButton(*canvas, "Button");
    button.GetRect().SetAnchoredPosition({-300, 500});
    // The tilted camera must not matter: the canvas lies 100 in front of it and the button appears
    // at (375 - 300, 667 + 500).
    EXPECT_THAT(camera.WorldToScreen(button.Self().Position()), IsNear(Vec3(75, 1167, 100)));

    TapAt({75, 1167});
    camera.SetEnabled(false);
    TapAt({75, 1167});
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(InterfaceTest, ATouchGoesToTheTopmostWidgetThatStopsIt)
{
    AddButton(*canvas, "Below");
    auto& group = Add<CanvasGroup>(*canvas, "Group", {100, 100});
    Button& above = AddButton(group, "Above");
    // The image lies on top of both buttons but doesn't stop touches, so every tap below also
    // proves that it lets them through.
    Add<Image>(*canvas, "Decoration", {500, 500});
    const auto reached = [&] {
        clicks.clear();
        TapAt(MIDDLE);
        return clicks.empty() ? "nothing" : clicks.front();
    };

    group.SetAlpha(0);
    EXPECT_EQ(reached(), "Above");
    group.SetInteractable(false);
    // A disabled group still stops the touch, so Below gets nothing. An invisible one even stays
    // clickable, while a group scaled to zero no longer stands in the way.
    EXPECT_EQ(reached(), "nothing");
    group.SetInteractable(true);
    group.Self().SetLocalScale(0);
    EXPECT_EQ(reached(), "Below");
    group.Self().SetLocalScale(1);
    // The group now spans 40 to 140 right of the middle, and the opposite shift puts Above back
    // under the finger. It lies outside the mask there, so the touch falls through.
    group.Self().Add<Mask>().GetRect().SetAnchoredX(90);
    above.GetRect().SetAnchoredX(-90);
    EXPECT_EQ(reached(), "Below");

    auto& front = Add<Canvas>(*canvas, "Front", {100, 100}, CanvasMode::Overlay, 1);
    // As first sibling this canvas would be at the back; its order of 1 has to outweigh that.
    front.Self().SetAsFirstSibling();
    AddButton(front, "InFront");
    EXPECT_EQ(reached(), "InFront");
    EXPECT_FALSE(CanBeTapped(*FindOnScreen("Below").at(0)));
    // A path may skip levels, here the Front canvas between Screen and InFront, but it must name
    // real ancestors.
    EXPECT_TRUE(CanBeTapped(*FindOnScreen("Screen/InFront").at(0)));
    EXPECT_TRUE(FindOnScreen("Group/InFront").empty());
}

TEST_F(InterfaceTest, AClickNeedsPressAndReleaseOnTheButtonAndMayDestroyIt)
{
    Button& button = AddButton(*canvas, "Button");
    Slide(MIDDLE, {10, 10});
    Lift();
    Slide({10, 10}, MIDDLE);
    Lift();
    EXPECT_TRUE(clicks.empty());

    // Handlers run in the order they were added, so the click is noted before the button is
    // destroyed from within its own event. The second tap then finds nothing.
    button.onClick.Add(scope, [&] { DestroyImmediate(&button.Self()); });
    TapAt(MIDDLE);
    TapAt(MIDDLE);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(InterfaceTest, GroupsShareOutSpaceSkipInactiveChildrenAndFollowChanges)
{
    auto& column = Add<LayoutGroup>(*canvas, "Column", {420, 0}, Direction::Vertical, 10.0f);
    column.SetPadding(10).SetStretchesChildren(true).SetFitsContent(true);
    auto& row = Add<LayoutGroup>(column, "Row", {0, 50}, Direction::Horizontal, 20.0f);
    Rect& fixed = Add<Image>(row, "Fixed", {80, 50}).GetRect();
    Rect& flexible = Add<Image>(row, "Flexible", {0, 50}).GetRect().SetFlexibility(1);
    auto& text = Add<Text>(column, "Text", {0, 0}, "one", 20.0f);
    text.Self().Add<TextFitter>(Direction::Vertical);
    RunFrames();
    // Padding 10, row 50, spacing 10, one line of text 25 and padding 10 make 105. A second line
    // adds another 25.
    EXPECT_EQ(column.GetRect().Height(), 105);
    // The row is 420 - 2 * 10 = 400 wide; the fixed image takes 80 and the gap 20, which leaves
    // 300.
    EXPECT_EQ(flexible.Width(), 300);
    // Child positions are measured from the row's middle: -200 + 80 / 2 = -160.
    EXPECT_EQ(fixed.Self().LocalPosition().x, -160);

    fixed.Self().SetAsLastSibling();
    text.SetText("one\ntwo");
    RunFrames();
    EXPECT_EQ(fixed.Self().LocalPosition().x, 160);
    EXPECT_EQ(column.GetRect().Height(), 130);

    fixed.Self().SetActive(false);
    RunFrames();
    // An inactive child gives up its gap as well as its width.
    EXPECT_EQ(flexible.Width(), 400);
}

TEST_F(InterfaceTest, ATextWrapsThenShrinksThenOverflows)
{
    auto& text = Add<Text>(*canvas, "Text", {200, 80}, "two short lines", 30.0f).SetShrinkLimit(0.5f);
    EXPECT_EQ(text.FittedFontSize(), 30);
    // A single word cannot wrap, so it has to shrink. The limit allows half the font size, which
    // is still too wide for 60 units.
    text.SetText("Dinosauriergehege");
    EXPECT_LT(text.FittedFontSize(), 30);
    EXPECT_FALSE(text.Overflows());
    text.GetRect().SetWidth(60);
    EXPECT_TRUE(text.Overflows());
    // Trailing spaces count towards the width.
    EXPECT_GT(text.SetText("a    ").PreferredWidth(), 2 * Add<Text>(*canvas, "A", {}, "a").PreferredWidth());
}

TEST_F(InterfaceTest, ColourTagsNestAndAnythingElseIsText)
{
    const auto spans = ParseRichText("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e");
    ASSERT_EQ(spans.size(), 5);
    // Span 3 is the d after the inner closing tag, which must bring back the outer colour.
    EXPECT_EQ(spans[3].color, Color::Hex(0xFF0000));
    EXPECT_EQ(spans[4].color, std::nullopt);

    auto& text = Add<Text>(*canvas, "Text", {});
    for (const auto* literal : {"1 < 2", "<color=#FF>x</color>", "<color=#FF0000", "<b>x</b>"})
        EXPECT_EQ(text.SetText(literal).PlainText(), literal);
    EXPECT_EQ(text.SetText("<color=#FF0000>x").SetRichText(false).PlainText(), "<color=#FF0000>x");
}

TEST_F(InterfaceTest, AFillPaintsItsShareOfTheImage)
{
    auto& image = Add<Image>(*canvas, "Image", {100, 100});
    for (const Fill fill : {Fill::Horizontal, Fill::Vertical, Fill::Radial}) {
        // Radial fills go by angle, and these amounts are multiples of 45 degrees, where angle and
        // area agree on a square: an eighth is a triangle of 50 * 50 / 2 = 1250. At 30 degrees
        // they would differ.
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            image.SetFill(fill);
            image.SetFillAmount(amount);
            EXPECT_NEAR(PaintedArea(), 10000 * amount, 1);
        }
    }
}

TEST_F(InterfaceTest, DraggingScrollsInsteadOfClickingThenGlidesAndSpringsBack)
{
    auto& view = Add<ScrollView>(*canvas, "View", {400, 400});
    view.Content().SetHeight(2000);
    // The button covers the whole content, so the drag starts on it and must take the finger away
    // from it.
    AddButton(view.Content(), "Button").GetRect().Stretch();
    std::vector<bool> dragging;
    view.onDraggingChanged.Add(scope, [&](bool value) { dragging.push_back(value); });

    Slide(MIDDLE, MIDDLE + Vec2(0, 150));
    Lift();
    const float released = view.ScrollPosition();
    RunFor(3s);
    EXPECT_GT(released, 100);
    EXPECT_GT(view.ScrollPosition(), released + 100);
    EXPECT_TRUE(clicks.empty());

    // Position 1 is the top of the content, so dragging down pulls it past its edge to a negative
    // scroll position.
    view.SetNormalizedPosition(1);
    Slide(MIDDLE, MIDDLE - Vec2(0, 150));
    EXPECT_LT(view.ScrollPosition(), 0);
    // Hiding the view in the middle of a drag ends the drag, so the later lift must not report a
    // second end.
    view.Self().SetActive(false).SetActive(true);
    Lift();
    RunFor(1s);
    EXPECT_EQ(view.ScrollPosition(), 0);
    EXPECT_THAT(dragging, ElementsAre(true, false, true, false));
}

TEST_F(InterfaceTest, AFingerThatGoesDownOnACardThatKeepsItsFingersIsTheInterfacesAlone)
{
    auto& card = Add<Image>(*canvas, "Card", {400, 400});
    card.SetBlocksTouches(true);
    card.SetKeepsFingers(true);
    auto& view = Add<ScrollView>(card, "View", {400, 200});
    view.Content().SetHeight(2000);
    auto& ribbon = Add<Image>(card, "Ribbon", {300, 80});
    ribbon.SetBlocksTouches(true);
    // The ribbon reaches from 190 to 270 above the middle, mostly outside the card's 200. It is a
    // child of the card, and the card's claim on fingers must cover it too.
    ribbon.GetRect().SetAnchoredY(230);
    const auto parkSaw = [] {
        return !GetInput().GameTouches().empty() || !GetInput().GameTouchesAt(RunTime()).empty();
    };
    // The middle is the list's, the lower half the bare card, and the ribbon stands out above it.
    for (const Vec2 from : {MIDDLE, MIDDLE - Vec2(0, 150), MIDDLE + Vec2(0, 230)}) {
        bool seen = false;
        GetInput().Press(0, from);
        for (int frame = 1; frame <= 10; ++frame) {
            // The finger travels 80 units and leaves the ribbon on the way; what counts is where
            // it went down.
            GetInput().Move(0, from + Vec2(0, 8.0f * static_cast<float>(frame)));
            RunFrames();
            seen = seen || parkSaw();
        }
        EXPECT_FALSE(seen) << from.y;
        EXPECT_EQ(GetInput().AllTouches().size(), 1);
        Lift();
    }
    EXPECT_GT(view.ScrollPosition(), 0);

    // A finger starting beyond the card does reach the game, which shows that the check above can
    // see one.
    Slide(MIDDLE + Vec2(0, 400), MIDDLE + Vec2(0, 480));
    EXPECT_TRUE(parkSaw());
    Lift();
}

const Template TEST_CELL("Tests/Cell", [](Object& root) { root.Add<Text>(); });

struct Numbers : RecyclingList::Delegate {
    int GetNumberOfCells() override { return count; }
    float GetCellViewSize(int /*index*/) override { return 100; }
    Component& GetCellView(RecyclingList& list, int index) override
    {
        // The name must match the template's, since cells are made by looking it up.
        return list.GetCellView<Text>("Tests/Cell").SetText(std::to_string(index));
    }
    int count = 1000;
};

TEST_F(InterfaceTest, ARecyclingListKeepsOnlyTheRowsInSight)
{
    Numbers numbers;
    auto& list = Add<RecyclingList>(*canvas, "List", {400, 250});
    list.SetDelegate(numbers);
    const auto shown = [&] {
        std::string texts;
        for (const Object* cell : list.VisibleCells())
            texts += cell->Require<Text>().GetText() + " ";
        return texts;
    };
    RunFrames();
    // Two and a half rows of 100 fit into 250, and the partly visible one counts.
    EXPECT_EQ(shown(), "0 1 2 ");
    list.JumpToDataIndex(500);
    EXPECT_EQ(shown(), "500 501 502 ");
    // Row 500 touches the top edge, so its centre is 250 / 2 - 100 / 2 = 75 above the middle.
    EXPECT_EQ(ScreenPositionOf(*FindOnScreen("Row500").at(0)), MIDDLE + Vec2(0, 75));

    numbers.count = 2;
    list.ReloadInPlace();
    EXPECT_EQ(shown(), "0 1 ");
    // The spare row is kept for reuse, and the long jump made no extra ones.
    EXPECT_EQ(list.Content().Self().ChildCount(), 3);
}

TEST_F(InterfaceTest, SlidersAndTextInputsFollowFingersAndKeys)
{
    auto& slider = Add<Slider>(*canvas, "Slider", {200, 50});
    Slide(MIDDLE, MIDDLE + Vec2(50, 300));
    Lift();
    // The finger ends 150 units from the left edge of 200, which is 0.75. It is far above the
    // slider by then, and the height is ignored.
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);

    auto& field = Add<TextInput>(*canvas, "Field", {200, 50}, Add<Text>(*canvas, "Label", {200, 50}));
    Tap(field);
    GetInput().Type("aé");
    // The last letter takes two bytes in UTF-8, and one Backspace must remove both.
    GetInput().SetKey(Key::Backspace, true);
    // A tap elsewhere takes the focus away, so the text typed next goes nowhere.
    TapAt({5, 5});
    GetInput().Type("unheard");
    RunFrames();
    EXPECT_EQ(field.GetText(), "a");
}

} // namespace
