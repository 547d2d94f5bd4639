/*
 * Builds the board that floats over a store and runs its collection. Build lays out the title and,
 * on request, a coin and a diamond row; the capacity setters fill those rows and remember the
 * amounts. PlayDealGoodsAnim then drains the bars from the remembered amounts while FlyMoney hands
 * the same amounts to the collection animation, so the setters must run before a collection. Which
 * rows are shown decides both the panel's height and which drains run.
 */
#include "economy/billboards/RevenueBillBord.h"

#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/boosts/BuffManager.h"
#include "economy/pickups/ThrowItemManager.h"

using namespace engine;
using KRGame::KrHelper;

namespace {

/// Small enough to pass between the buttons at the screen's sides.
constexpr float BOARD_SCALE = 0.75f;
constexpr float ROW_HEIGHT = 44;
constexpr float ROW_SPACING = 6;
/// A store must be this full for its collection to throw a bundle of money.
constexpr float BUNDLE_FILL = 0.05f;

// An absent row counts as hidden, so callers need no null check of their own.
bool IsShown(const ui::Rect* row)
{
    return row && row->Self().IsActiveSelf();
}

void Fill(ui::Text& text, ui::Slider& bar, double cur, double max)
{
    text.SetText(KrHelper::DisplayCoin(cur));
    // A store of 30 out of 120 fills a quarter of the bar. A maximum of 0 gives a full bar instead
    // of a division by zero.
    bar.SetValue(max > 0 ? static_cast<float>(cur / max) : 1);
}

/// Empties a bar, while its text counts down with it.
Tween Drain(ui::Slider& bar, ui::Text& text, double amount)
{
    // The text follows the bar's share of its starting level: 200 coins on a bar at 0.4 read 50
    // once it has sunk to 0.1. An empty bar takes 1 as its origin, which avoids dividing by zero.
    const float origin = bar.Value() > 0 ? bar.Value() : 1;
    // The callback holds the bar and the text by reference, so both must outlive the tween.
    return ValueTo(bar, 0, 1s).OnUpdate([&bar, &text, amount, origin] {
        text.SetText(KrHelper::DisplayCoin(amount * bar.Value() / origin));
    });
}

} // namespace

RevenueBillBord& RevenueBillBord::Build(Object& holder, bool withRows)
{
    using namespace kit;
    // The taller size has room for one row only: insets of 66 and 16 leave 52 for a row of 44.
    // RefreshHeight makes the room for a second.
    const Vec2 size{280, withRows ? 134.0f : 80.0f};
    auto& face = WorldCanvas(holder, "Canvas", ZERO, size, Layers::RevenueBillboard);
    auto& board = face.Self().SetLocalScale(BOARD_SCALE).Add<RevenueBillBord>();
    auto& panel = Card(face, "Panel", Sized(size.x, size.y)).GetRect();
    panel.SetAnchor(ui::Align::BOTTOM).SetPivot(ui::Align::BOTTOM).SetAnchoredPosition({0, 0});
    board.bgImage = panel;
    board.canvas = panel.Self();
    board.canvasGroup = panel.Self().Add<ui::CanvasGroup>();
    board.title = Label(panel, "Title", TopBand(14, 46, 16), "", HEADING.Sized(30));
    if (!withRows)
        return board;

    board.layoutGroup = Column(panel, "Rows", kit::Fill({18, 66, 18, 16}), ROW_SPACING);
    const auto addRow = [&](const char* currency, Color color, Ref<ui::Slider>& bar, Ref<ui::Text>& text) -> auto& {
        auto& row = Group(board.layoutGroup, currency, Tall(ROW_HEIGHT));
        bar = ProgressBar(row, "Bar", kit::Fill({22, 4, 0, 4}), color);
        Icon(row, "Icon", Left(0, 0, 48, 48), currency);
        text = Label(row, "Amount", kit::Fill({48, 0, 8, 0}), "", OUTLINED.Sized(28));
        return row;
    };
    board.coinCapacity = addRow("Coin", Palette::COIN, board.coinCapacitySlider, board.coinCapacityText);
    board.diamondCapacity = addRow("Diamond", Palette::DIAMOND, board.diamondCapacitySlider, board.diamondCapacityText);
    // Hung on the holder and not on the panel, because the board switches itself off while coins
    // may still be flying.
    board.collectionAnimationPresenter = CollectionAnimationPresenter::Build(holder);
    return board;
}

void RevenueBillBord::OnCreate()
{
    // The height as built becomes the base that RefreshHeight adds to. Read after a second row had
    // stretched the panel, it would count that row twice.
    BaseBillBoard::OnCreate();
    if (bgImage)
        originalHeight = bgImage->Height();
}

void RevenueBillBord::OnStart()
{
    BaseBillBoard::OnStart();
    // SetDiamondCapacity fills the row but never shows it; that takes SetDiamondCapacityActive,
    // and a call made before this point is undone here.
    SetDiamondCapacityActive(false);
}

// Needs a board built with rows, since the coin text and bar are used without a check.
RevenueBillBord& RevenueBillBord::SetCoinCapacity(double cur, double max)
{
    coinCount = cur;
    Fill(*coinCapacityText, *coinCapacitySlider, cur, max);
    // Half a coin or less counts as empty: 0.4 hides the holder, 1 shows it.
    Self().Parent()->SetActive(cur > 0.5);
    // A finished drain switches the board itself off, so showing the parent alone would not bring
    // it back.
    Self().SetActive(true);
    return *this;
}

RevenueBillBord& RevenueBillBord::SetDiamondCapacity(double cur, double max)
{
    // Kept even without a diamond row, because FlyMoney passes the amount on whether or not a row
    // shows it.
    diamondCount = cur;
    if (diamondCapacity)
        Fill(*diamondCapacityText, *diamondCapacitySlider, cur, max);
    return *this;
}

RevenueBillBord& RevenueBillBord::SetRowActive(ui::Rect* row, bool active)
{
    // Only a real change resizes the panel, so repeated calls with the same state cost nothing.
    if (row && IsShown(row) != active) {
        row->Self().SetActive(active);
        RefreshHeight();
    }
    return *this;
}

void RevenueBillBord::RefreshHeight()
{
    const bool both = IsShown(coinCapacity) && IsShown(diamondCapacity);
    // A panel built 134 high grows to 134 + 44 + 6 = 184 with both rows, and returns to 134 with
    // one.
    bgImage->SetHeight(originalHeight + (both ? ROW_HEIGHT + ROW_SPACING : 0));
}

// Both callbacks hang on the coin row: onSliderEmpty runs when its one-second drain ends,
// onCollectionCompleted is left to the flying money. With that row hidden neither runs, though a
// visible diamond row still drains.
void RevenueBillBord::PlayDealGoodsAnim(Action onSliderEmpty, Action onCollectionCompleted)
{
    if (IsShown(coinCapacity)) {
        if (collectionAnimationPresenter)
            FlyMoney(std::move(onCollectionCompleted));
        Drain(*coinCapacitySlider, *coinCapacityText, coinCount).OnComplete([this, onSliderEmpty] {
            if (onSliderEmpty)
                onSliderEmpty();
            coinCount = 0;
            // Emptied, it goes as an empty store's board would; its parent stays, for the coins still in flight.
            Self().SetActive(false);
        });
    }
    if (IsShown(diamondCapacity)) {
        Drain(*diamondCapacitySlider, *diamondCapacityText, diamondCount).OnComplete([this] {
            SetDiamondCapacityActive(false);
            diamondCount = 0;
        });
    }
}

void RevenueBillBord::FlyMoney(Action onCompleted)
{
    using Info = CollectionInfoManager;
    // The fill level is copied now, because the bar is already draining by the time the bundle may
    // be thrown. A store for 1000 coins needs at least 50 in it.
    const auto throwBundle = [this, originValue = coinCapacitySlider->Value()] {
        if (originValue >= BUNDLE_FILL)
            ThrowItemManager::Instance().TryThrowMoneyBundle(Self().Position());
    };
    const bool doubled = KRGame::Hub().BuffManager().doubleCoinBuffModel.IsActive();
    collectionAnimationPresenter->PlayCoinsThenDiamonds(doubled ? Info::goldenCoinPrefab : Info::coinPrefab, coinCount,
                                                        diamondCount, std::move(onCompleted), throwBundle);
}
