/*
 * Draws the park's plots as tiles on a sideways scrolling map, with icons, nest names and a
 * pulsing marker where the player stands. On opening it loads the item table and copies the plots
 * first, because the tiles and the nest names are both worked out from them. What it draws is a
 * picture of that moment and is not redrawn while the map is open. Opening switches the
 * character's touch status off, and closing switches it on again.
 */
#include "playscreen/hud/MinimapPresenter.h"

#include "core/catalogues/SpriteManager.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "core/sound/SEPlayer.h"
#include "dinos/nests/NestManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "playscreen/player/CharacterManager.h"

namespace ZOKM::KRGame::PlayRoom {
namespace {

using namespace ::KRGame;
using Item = MinimapPresenter::MinimapMetaData::DisplayItemType;

// Normalised scroll positions.
constexpr float WEST = 0.3f;
constexpr float MIDDLE = 0.5f;
constexpr float EAST = 0.7f;

// The ground's x and z become the map's x and y, and one ground size becomes one tile: a plot two
// ground sizes along x lands at 2 * 46 = 92.
engine::Vec3 OnMap(engine::Vec3 position)
{
    return engine::Vec3(position.x, position.z, 0) / GameHelper::GROUND_SIZE * MinimapPresenter::SINGLE_GROUND_WIDTH;
}

} // namespace

MinimapPresenter::Table MinimapPresenter::FetchMetaDataDict()
{
    // A table that can't be read counts as empty; colours and icons then follow from the plots
    // alone.
    return GameHelper::ReadTable<Table>("Data/MinimapItems").value_or(Table{});
}

void MinimapPresenter::OnCreate()
{
    Hub().CharacterManager().TryChangeTouchActiveStatus(false);
    metaDataDict = FetchMetaDataDict();
    auto& grounds = Hub().groundManager();
    for (const auto& ids :
         {grounds.IncompleteUnlockGroundIDs(), grounds.MaxLevelGroundIDs(), grounds.LockableGroundIDs()}) {
        for (const std::string& id : ids) {
            // An ID without a model is skipped. The plot is copied, so later changes in the park
            // don't reach the open map.
            if (const Plot* plot = grounds.ItemModel(id))
                needMarkGrounds.push_back(*plot);
        }
    }
    for (const Plot& plot : needMarkGrounds)
        DrawTile(plot);
    for (const NestModel* nest : Hub().NestManager().UnlockedNestModels())
        NameNest(*nest);
    const engine::Vec3 position = Hub().CharacterManager().CurrentCharacterObjTransform().LocalPosition();
    MarkAvatar(position);
    LimitScrolling(position);
}

void MinimapPresenter::MarkAvatar(engine::Vec3 position)
{
    // At 0.6 seconds a round this lasts some forty years, so in practice the pulse runs until the
    // map closes.
    constexpr int PULSES = 2'147'483'647;
    engine::Object& marker = currentUserImageObj->SetLocalPosition(OnMap(position));
    tempSequences.push_back(engine::Sequence(marker)
                                .Append(engine::ScaleTo(marker, 2.2f, 0.6s))
                                .SetLoops(PULSES, engine::LoopType::Restart));
}

void MinimapPresenter::DrawTile(const Plot& plot)
{
    const engine::Vec3 place = OnMap(plot.GridOffset());
    // A locked plot gets no back and its "Ground" image is switched off, which leaves just the
    // question mark to show where it lies.
    if (plot.IsUnlocked())
        engine::Instantiate(groundBgItem, groundBgContainer).SetLocalPosition(place);
    engine::Object& front =
        engine::Instantiate(groundFrontItem, groundFrontContainer).SetName(plot.GroundID).SetLocalPosition(place);
    front.At("Ground").SetActive(plot.IsUnlocked()).Require<engine::ui::Image>().SetTint(ColorOf(plot));
    front.At("Icon").Require<engine::ui::Image>().SetSprite(IconOf(plot));
}

// The name goes to the average position of the nest's unlocked plots: two plots at x 46 and 92 put
// it at 69.
void MinimapPresenter::NameNest(const NestModel& nest)
{
    engine::Vec3 sum{};
    int count = 0;
    for (const Plot& plot : needMarkGrounds) {
        if (plot.IsUnlocked() && NestManager::IsGroundIDRelateNest(nest.nestID, plot.GroundID)) {
            sum += OnMap(plot.GridOffset());
            ++count;
        }
    }
    // A nest with no unlocked plot on the map gets no name; this also keeps the division below
    // from a zero count.
    if (count == 0)
        return;
    engine::Object& name = engine::Instantiate(nestNameItem, nestNameContainer)
                               .SetName(nest.nestID)
                               .SetLocalPosition(sum / static_cast<float>(count));
    name.Require<engine::ui::Text>().SetText(I18N::Text(nest.metadataModel.name));
}

engine::Color MinimapPresenter::ColorOf(const Plot& plot) const
{
    const bool singular = std::abs(plot.Row + plot.Column) > 1;
    // A nest in the table decides the colour before the plot's own type is looked at.
    if (const auto* item = metaDataDict.Find(plot.GroundID); item && item->DisplayType == Item::Nest) {
        if (item->HighestLevelObjID == "nest_6")
            return aquaticNestColor;
        return singular ? normalSingularNestColor : normalDualNestColor;
    }
    if (plot.Type() == GroundType::Ground)
        return singular ? singularGroundColor : dualGroundColor;
    return plot.Type() == GroundType::Bridge ? bridgeColor : slopeColor;
}

// The first reason that applies wins: locked, a relic to dig, a nest or construction from the
// table, then a due upgrade. A table entry whose conditions fail falls through to the upgrade
// check, and a plot with nothing to tell gets a null sprite.
engine::SpritePtr MinimapPresenter::IconOf(const Plot& plot) const
{
    if (plot.IsLocked())
        return normalQuestionMarkSprite;
    if (const auto* presenter = Hub().groundObjManage().GroundItemPresenterForGID(plot.GroundID);
        presenter && presenter->HasNeedDigRelic())
        return digSprite;
    if (const auto* item = metaDataDict.Find(plot.GroundID)) {
        const std::string& id = item->HighestLevelObjID;
        if (item->DisplayType == Item::Nest && item->CanShinning && Hub().NestManager().NestModelForID(id))
            return dinoSprite;
        if (item->DisplayType == Item::Construction && Constructions().IsDisplaying(id))
            return SpriteManager::Instance().GetConstructionIcon(Constructions().ItemModel(id)->IconPath());
    }
    return plot.Type() == GroundType::Ground && plot.NeedsUpgrade() ? upgradeSprite : nullptr;
}

void MinimapPresenter::LimitScrolling(engine::Vec3 avatarPosition)
{
    const GroundPartType area = GameHelper::PartTypeForPosition(avatarPosition);
    scrollRect->SetNormalizedPosition(area == GroundPartType::Part3   ? WEST
                                      : area == GroundPartType::Part2 ? EAST
                                                                      : MIDDLE);

    const auto isOpen = [](GroundPartType part) {
        return std::ranges::count(Hub().groundManager().UnlockedGroundPartTypes(), part) > 0;
    };
    // The middle can be reached in any case, and an open part widens the range on its side. With
    // Part2 alone open it runs from 0.5 to 0.7, so a scroll to 0.2 is put back to 0.5.
    const float min = isOpen(GroundPartType::Part3) ? WEST : MIDDLE;
    const float max = isOpen(GroundPartType::Part2) ? EAST : MIDDLE;
    scrollRect->onValueChanged.Add(*this, [this, min, max](float position) {
        // The position is set just when it is out of range; the corrected one lies within it, so a
        // further call caused by the correction ends here.
        if (position < min || position > max)
            scrollRect->SetNormalizedPosition(std::clamp(position, min, max));
    });
}

void MinimapPresenter::CloseButtonClicked()
{
    // A second click does nothing, so touch is given back and the sound played once.
    if (std::exchange(closed, true))
        return;
    for (engine::Tween& pulse : tempSequences)
        pulse.Pause();
    Hub().CharacterManager().TryChangeTouchActiveStatus(true);
    engine::Destroy(&Self());
    PlaySound("MapClosing");
}

} // namespace ZOKM::KRGame::PlayRoom
