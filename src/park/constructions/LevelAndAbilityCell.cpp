/*
 * Fills one row of the construction dialog and wires its button. Each SetModel overload attaches
 * the caller's action and then paints the row from the model. Painting ends either in Offer, which
 * shows a price and stores a closure in coinChangedAction, or in ShowMax, which swaps the button
 * for a mark. The observer added in OnCreate reruns the stored closure whenever the coins change,
 * so the price is recoloured without repainting the row.
 */
#include "park/constructions/LevelAndAbilityCell.h"

#include "core/catalogues/SpriteManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"

using namespace KRGame;

namespace {

constexpr engine::Color availableColor = engine::WHITE;
constexpr engine::Color notAvailableColor{0.635f, 0.196f, 0.196f, 1};
constexpr auto DESCRIPTION_COLOR = engine::Color::Hex(0x323232);
constexpr auto LOCKED_COLOR = engine::Color::Hex(0xFB3C4C);
constexpr std::string_view LEVEL_ICON = "Upgrade";

// A balance equal to the cost is enough: 500 coins buy at 500. Any currency other than diamonds
// and coins counts as affordable.
bool CanAfford(CurrencyType currency, double cost)
{
    if (currency == CurrencyType::Diamond)
        return Hub().diamondManager().Diamond() >= cost;
    return currency != CurrencyType::Coin || Hub().coinManage().CurrentCoin() >= cost;
}

} // namespace

void LevelAndAbilityCell::OnCreate()
{
    // The action is empty until the first Offer, and a coin change may come before that.
    Bus().AddObserver(*this, EventName::CoinChanged, [this] {
        if (coinChangedAction)
            coinChangedAction();
    });
}

void LevelAndAbilityCell::SetModel(const ConstructionItemModel& model, engine::Action onButtonClicked,
                                   engine::Action onTouchUpOutside)
{
    // The caller's action runs first, so that the repaint reads the model as the purchase left it
    // and moves on to the following level. The model is held by reference and must outlive these
    // listeners.
    const auto buy = [this, &model, onButtonClicked = std::move(onButtonClicked)] {
        onButtonClicked();
        RefreshLevelCellModel(model);
    };
    longPressButton->enableLongPress = true;
    longPressButton->OnClick().Add(*this, buy);
    longPressButton->OnLongPress().Add(*this, buy);
    longPressButton->OnTouchUpOutside().Add(*this, std::move(onTouchUpOutside));
    RefreshLevelCellModel(model);
}

void LevelAndAbilityCell::RefreshLevelCellModel(const ConstructionItemModel& model)
{
    // The next level is asked for first, so the maximum is shown only when there is none. With
    // neither level the row stays as it is.
    if (const LevelModel* next = model.NextLevelModel())
        SetNotMaxLevelModel(*next);
    else if (const LevelModel* current = model.CurrentLevelModel())
        SetMaxLevelModel(*current);
}

void LevelAndAbilityCell::SetNotMaxLevelModel(const LevelModel& level)
{
    icon->SetSprite(kit::IconSprite(LEVEL_ICON));
    title->SetText(I18N::Text(level.Name));
    description->SetText(I18N::Text(level.Description)).SetTint(DESCRIPTION_COLOR);
    Offer(level.UpgradeType, level.CostCount(), false);
}

void LevelAndAbilityCell::SetMaxLevelModel(const LevelModel& level)
{
    icon->SetSprite(kit::IconSprite(LEVEL_ICON));
    title->SetText(I18N::Text(level.Name));
    ShowMax();
}

// A press runs only the caller's action. Unlike the level row, this one does not repaint itself
// after a purchase.
void LevelAndAbilityCell::SetModel(const ConstructionItemModel& model, const AbilityModel& ability,
                                   engine::Action onButtonClicked)
{
    longPressButton->enableLongPress = false;
    longPressButton->OnClick().Add(*this, std::move(onButtonClicked));
    RefreshAbilityCellModel(model, ability);
}

void LevelAndAbilityCell::RefreshAbilityCellModel(const ConstructionItemModel& model, const AbilityModel& ability)
{
    icon->SetSprite(SpriteManager::Instance().GetConstructionIcon(ability.IconName));
    title->SetText(I18N::Text(ability.Name));
    // With PreConsLevel 3, a level 2 construction shows the requirement in the locked colour, and
    // a level 3 one shows the ability's own description.
    const bool locked = model.Level() < ability.PreConsLevel;
    description->SetText(
        locked ? I18N::TextWithArgs("abililty_unlock_level_not_enough", {std::to_string(ability.PreConsLevel)})
               : ability.GetDescription());
    description->SetTint(locked ? LOCKED_COLOR : DESCRIPTION_COLOR);
    Offer(ability.UpgradeType, ability.CostCount(), locked);
}

void LevelAndAbilityCell::SetMaxLevelAbilityModel(const AbilityModel& ability)
{
    icon->SetSprite(SpriteManager::Instance().GetConstructionIcon(ability.IconName));
    title->SetText(I18N::Text(ability.Name));
    ShowMax();
}

void LevelAndAbilityCell::Offer(CurrencyType currency, double cost, bool locked)
{
    using kit::Tone;
    const bool inDiamonds = currency == CurrencyType::Diamond;
    kit::SetTone(*longPressButton, locked ? Tone::Disabled : (inDiamonds ? Tone::Diamond : Tone::Confirm));
    costIcon->SetSprite(kit::IconSprite(inDiamonds ? "Diamond" : "Coin"));
    price->SetText(KrHelper::DisplayCoin(cost));
    // Currency and cost are copied into the closure, so a later coin change judges the price
    // offered last. Each call replaces the closure before it.
    coinChangedAction = [this, currency, cost] {
        const bool affordable = CanAfford(currency, cost);
        // The outline scales with the text: a font size of 30 gives a width of 3.
        const float outlineWidth = price->FontSize() / 10;
        price->SetOutline(affordable ? kit::Palette::INK : engine::WHITE, outlineWidth);
        price->SetTint(affordable ? availableColor : notAvailableColor);
    };
    // Run once by hand, since the observer would not colour the price until the coins next change.
    coinChangedAction();
}

// Shared by levels and abilities. Nothing in this class brings the button or the background back,
// so a row shown at its maximum does not become an offer again.
void LevelAndAbilityCell::ShowMax()
{
    bg->SetSprite(kit::SpriteOf(kit::Surface::Gold));
    description->SetText(I18N::Text("ability_level_max")).SetTint(DESCRIPTION_COLOR);
    maxMark->SetActive(true);
    longPressButton->Self().SetActive(false);
    longPressButton->OnClick().Clear();
    longPressButton->OnLongPress().Clear();
    longPressButton->OnTouchUpOutside().Clear();
}
