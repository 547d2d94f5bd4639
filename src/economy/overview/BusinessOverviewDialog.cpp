/*
 * Lists what the park earns per minute, in five expandable groups below a panel for the doubled
 * earnings. Show hands each group its rows, adds up their earnings for the title and then sizes
 * the list. When a group changes its height it calls back, and the list is measured again. The
 * touch gate is lowered while the window is open and raised on closing, so the two calls have to
 * stay paired.
 */
#include "economy/overview/BusinessOverviewDialog.h"

#include "core/helpers/KrHelper.h"
#include "core/kit/Kit.h"
#include "core/widgets/ListenableScrollRect.h"
#include "economy/overview/ExpandableCell.h"

namespace {

void BuildBusinessOverviewDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<BusinessOverviewDialog>();
    auto& body = CardFrame(root, "", {690, 1040}).AttachTo(dialog);
    dialog.scrollRect = ScrollList<ListenableScrollRect>(body, "List", Fill(), 10);
    engine::Object& list = dialog.scrollRect->Content().Self();

    auto& boost = Panel(list, "DoubleCoin", Tall(100), Surface::Gold);
    dialog.doubleCoinCellRect = boost.GetRect();
    Icon(boost, "Icon", Left(14, 2, 76, 76), "CoinPile2");
    Label(boost, "Title", Fill({102, 8, 100, 48}), Key("double_earnings"), BODY.Left());
    dialog.doubleCoinSlider = ProgressBar(boost, "Time", Fill({102, 56, 100, 18}), Palette::COIN);
    dialog.doubleCoinSliderText = Label(dialog.doubleCoinSlider, "Text", Fill(), "", OUTLINED.Sized(18));
    dialog.x2 = Label(boost, "x2", Right(12, 2, 80, 70), "x2", BANNER.Sized(48)).Self();
    dialog.doubleCoinButton = Button(boost, "DoubleCoinButton", Right(12, 2, 90, 80), Tone::Video, "", VIDEO_ICON);
    dialog.doubleCoinButton->Self().SetActive(false);

    dialog.wharfCell = ExpandableCell::Build(list, "wharf_group", "Ship");
    dialog.gateCell = ExpandableCell::Build(list, "gate_group", "Gate");
    dialog.nestCell = ExpandableCell::Build(list, "nest_group", "Dino");
    dialog.shopCell = ExpandableCell::Build(list, "shop_group", "Shop");
    dialog.enterainmentCell = ExpandableCell::Build(list, "entertainment_group", "Wheel");
}

const engine::Template BUSINESS_OVERVIEW_DIALOG("BusinessOverviewDialog", BuildBusinessOverviewDialog);

} // namespace

std::array<ExpandableCell*, 5> BusinessOverviewDialog::Groups() const
{
    // The order matches the rows that Show hands out by index.
    return {wharfCell, gateCell, nestCell, shopCell, enterainmentCell};
}

void BusinessOverviewDialog::OnCreate()
{
    BaseDialog::OnCreate();
    layoutGroupRect = scrollRect->Content();
    layoutGroup = &kit::LayoutOf(*scrollRect);
    // Measured once here and reused whenever the list's height is added up.
    doubleCoinCellHeight = doubleCoinCellRect->Height();
    for (ExpandableCell* group : Groups())
        group->onHeightChanged = [this] { RefreshLayoutGroupHeight(); };
    // A drag holds the avatar by itself, so that the gate is back where the window left it afterwards.
    scrollRect->onBeginDrag = LowerTouchGate;
    scrollRect->onEndDrag = RaiseTouchGate;
    // A list that is disabled in the middle of a drag may get no end of drag, so the gate that the
    // drag lowered is raised here.
    scrollRect->onDisable = [&list = *scrollRect] {
        if (list.IsDragging())
            RaiseTouchGate();
    };
}

void BusinessOverviewDialog::Show()
{
    // A second call would lower the gate again, with only one Dismiss to raise it.
    if (isShowing)
        return;
    LowerTouchGate();
    InitDoubleCoinCell();
    auto rows = KRGame::OverviewRows();
    wharfCell->SetWharfModels(std::move(rows[0]));
    gateCell->SetGateModels(std::move(rows[1]));
    nestCell->SetNestModels(std::move(rows[2]));
    shopCell->SetShopModels(std::move(rows[3]));
    enterainmentCell->SetEntertainmentModels(std::move(rows[4]));
    // Summed after the groups have received their rows, since their earnings come from these.
    totalEarnings = 0;
    for (const ExpandableCell* group : Groups())
        totalEarnings += group->Earnings();
    SetTitle(KRGame::KrHelper::DisplayCoin(totalEarnings) + "/min");
    RefreshLayoutGroupHeight();
    scrollRect->ScrollToStart();
    // Scrolls to the start once more in the callback of the scaling, in addition to the call
    // before it.
    ShowWithScale([this] { scrollRect->ScrollToStart(); });
}

void BusinessOverviewDialog::RefreshLayoutGroupHeight()
{
    float height = layoutGroup->Padding().top + doubleCoinCellHeight;
    for (const ExpandableCell* group : Groups()) {
        // A hidden group adds neither its height nor a gap. With a top padding of 10, a spacing of
        // 10, a panel of 100 and two visible groups of 80, the list is 10 + 100 + 2 * 90 = 290
        // high.
        if (group->Self().IsActiveSelf())
            height += group->CellHeight() + layoutGroup->Spacing();
    }
    layoutGroupRect->SetHeight(height);
}

void BusinessOverviewDialog::Dismiss()
{
    // Keeps a repeated call from raising the gate without a matching Show.
    if (!isShowing)
        return;
    RaiseTouchGate();
    DismissWithScale();
}

void BusinessOverviewDialog::InitDoubleCoinCell()
{
    engine::Every(*this, 0s, 1s, [this](engine::Tick& tick) {
        // The timer has no other end than this: it stops itself on the first tick after the window
        // has closed.
        if (!isShowing) {
            tick.Stop();
            return;
        }
        // The double coin runs for good: the bar stays full, and no video is offered for more.
        doubleCoinSlider->SetValue(1);
        doubleCoinSliderText->SetText("");
        doubleCoinButton->Self().SetActive(false);
    });
}
