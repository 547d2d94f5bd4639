/*
 * Builds the sign of a plot and decides what it says: a required level, a count of plots, a price,
 * or nothing at all. Both refresh methods end in Show or SetShown, which keep the icons, the text
 * and the optional trigger in step.
 */
#include "park/ground/PriceBoardPresenter.h"

#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/level/LevelManager.h"
#include "park/ground/GroundManager.h"

using namespace KRGame;

// The first case that holds wins, so a plot held back by both level and count shows the level.
void PriceBoardPresenter::RefreshModelForUnlockLv1(const GroundItemModel* target)
{
    const GroundManager& grounds = Hub().groundManager();
    if (!target || target->IsUnlocked()) {
        SetShown(false);
    } else if (grounds.IsGroundLockedByGameLevel(target)) {
        Show(levelSprite, fmt::format("Lv{}", target->UnlockLevel));
        // Must follow Show, which switches the board on. A plot for level 5 shows "Lv5" from level
        // 4; at level 3 the test is 3 < 4 and the board is hidden.
        if (Hub().levelManager().Level() < target->UnlockLevel - 1)
            Self().SetActive(false);
    } else if (grounds.IsGroundCountLocked(target)) {
        Show(parcelSprite, fmt::format("{}/{}", grounds.UnlockedGroundCount(), target->UnlockGroundCount));
    } else {
        ShowPrice(coinSprite, target->UnlockPriceLeft());
    }
}

void PriceBoardPresenter::RefreshModelForUnlockLv2(const GroundItemModel& model)
{
    // Without a restriction model the price passed is 0, which hides the board.
    ShowPrice(groundLv2Sprite, model.CurrentRestrictionModel ? model.UpgradeL2PriceLeft() : 0);
}

// With 12.7 left the sign shows 12; with 0.4 left the floor is 0, so it is raised to 1.
void PriceBoardPresenter::ShowPrice(const engine::Object* icon, double priceLeft)
{
    // Payments are fractional, and the last fraction of a coin must still be payable.
    if (priceLeft > 0)
        Show(icon, KrHelper::DisplayCoin(std::max(std::floor(priceLeft), 1.0)));
    else
        SetShown(false);
}

void PriceBoardPresenter::Show(const engine::Object* icon, std::string_view text)
{
    // Leaves at most one icon active, which AsksForCoins relies on. All six references must be
    // set, as each is dereferenced.
    for (const auto& each : {coinSprite, parcelSprite, levelSprite, groundLv2Sprite, buildingSprite, diamondSprite})
        each->SetActive(each == icon);
    priceText->SetText(text);
    SetShown(true);
}

void PriceBoardPresenter::SetShown(bool shown)
{
    Self().SetActive(shown);
    // AddPriceBoard leaves the trigger unset, so a board may have none.
    if (priceBoardTrigger)
        priceBoardTrigger->SetActive(shown);
}

PriceBoardPresenter& AddPriceBoard(engine::Object& parent, std::string_view name, engine::Vec3 localPosition)
{
    using namespace kit;
    // Over the head of an avatar that stands on the same spot.
    constexpr engine::Vec3 SIGN_POSITION{0, 2.2f, 1.2f};
    auto& board = parent.AddChild(name, localPosition).Add<PriceBoardPresenter>();
    auto& face = WorldCanvas(board, "Sign", SIGN_POSITION, {156, 76}, Layers::RevenueBillboard);
    auto& bubble = Bubble(face, "Bubble", TopBand(0, 64));
    // The icons share one spot in the bubble and start hidden, until Show picks one.
    const auto icon = [&](std::string_view picture) -> engine::Object& {
        return Icon(bubble, picture, Left(9, 1, 44, 44), picture).Self().SetActive(false);
    };
    board.coinSprite = icon("Coin");
    board.parcelSprite = icon("Parcel");
    board.levelSprite = icon("Lock");
    board.groundLv2Sprite = icon("ParcelLevel2");
    board.buildingSprite = icon("Hammer");
    board.diamondSprite = icon("Diamond");
    board.priceText = Label(bubble, "Price", Fill({54, 6, 12, 8}), "", BODY.Sized(30)).SetWrap(false);
    return board;
}

void StandOver(PriceBoardPresenter& board, engine::Renderer& mark)
{
    // The path relies on the name "Sign" that AddPriceBoard gives the canvas; change both
    // together.
    board.Self().At("Sign/Canvas").Require<engine::ui::FloatingSign>().SetMark(mark);
}
