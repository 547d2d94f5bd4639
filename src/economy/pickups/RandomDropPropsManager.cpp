/*
 * Once a second, tries to lay one lost item per family on an open plot, and later pays for it and
 * clears it away. The manager owns the family tables, the list of live items and their objects.
 * Each object carries its own copy of the item's data, from which the presenter builds the model.
 * When the trigger on the child zone finds the keeper at the item, it calls the presenter, which
 * opens the close-up dialog. The taken spots, the spot freed last and the cooldown start decide
 * together when and where a family's next item appears, so Place and NeedRemove must keep them in
 * step.
 */
#include "economy/pickups/RandomDropPropsManager.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "economy/pickups/Pickup.h"
#include "economy/wallets/CoinManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelInstance.h"
#include "park/ground/GroundManager.h"
#include "park/ground/ZoneMark.h"
#include "playscreen/player/ZoneChooser.h"
#include "progression/daily/DailyTaskManager.h"
#include "progression/rewards/EventItemDialog.h"

using namespace KRGame;
using RewardType = ZOKM::KRGame::Model::PropMetaModel::RewardType;

namespace {

constexpr std::string_view PROP_ADDRESS = "Prefabs/DropProp/DropProp";
constexpr int MIN_LEVEL = 5;
constexpr float FIRST_WALLET_SECONDS = 150;

/// Farther than the figure of a keeper in the saddle is drawn over it from, in front of it, toward the camera.
constexpr float SIGHT = 6;

// The trigger sits on a child and reaches the presenter through Parent(), so the zone must stay
// directly under the root. SIGHT only makes the zone wide enough to start checking; IsFoundBy
// decides whether the item is really found.
void BuildDropProp(engine::Object& root)
{
    root.Add<RandomDropPropPresenter>();
    engine::Object& zone = root.AddChild("Trigger");
    MakePickupZone(zone, SIGHT);
    zone.Add<RandomDropPropTriggerPresenter>();
    AddPickupGlitter(root);
    MarkAsPickup(root);
}

const engine::Template DROP_PROP(PROP_ADDRESS, BuildDropProp);

// A spot is free when its plot exists and is unlocked, no live item holds it, and it is not the
// one freed last, so an item does not come straight back to where the player just took one.
std::vector<int> FreeSpots(const ZOKM::KRGame::Model::SingleTypePropsModel& family)
{
    std::vector<int> spots;
    for (int spot = 0; spot < std::ssize(family.CreatePositions); ++spot) {
        const auto* plot =
            Hub().groundManager().ItemModel(GameHelper::InferGroundIDWithPosition(family.CreatePositions[spot]));
        if (plot && plot->IsUnlocked() && spot != family.LatestDestroyIndex &&
            std::ranges::count(family.CreatedPositionIndexes, spot) == 0)
            spots.push_back(spot);
    }
    return spots;
}

} // namespace

// Tables that cannot be read become empty, and then Tick has nothing to place. Position texts that
// do not parse are left out, so a spot number counts the parsed positions, not the texts in the
// table.
void RandomDropPropsManager::OnStart()
{
    const auto read = []<class T>(T& table, std::string_view path) {
        table = GameHelper::ReadTable<T>(path).value_or(T{});
    };
    read(singleTypePropsModelData, "Data/DropPropsTypeItems");
    read(propMetaModelData, "Data/DropPropsMetaData");
    for (auto& [id, family] : singleTypePropsModelData) {
        for (const std::string& text : family.createPositionsStr) {
            if (const auto position = GameHelper::ParseVector3(text))
                family.CreatePositions.push_back(*position);
        }
    }
    using Counts = decltype(singlePropsModelOpenedCountDict);
    singlePropsModelOpenedCountDict =
        SavedState::Load<Counts>(SINGLE_PROPS_MODEL_KEY, SavedState::Plain).value_or(Counts{});
    engine::Every(*this, 1s, [this] { Tick(); });
}

void RandomDropPropsManager::Tick()
{
    if (Hub().levelManager().Level() < MIN_LEVEL)
        return;
    // Families are handled apart, so several may each get an item in the same second. A failed
    // draw or a lack of free spots does not touch the cooldown, and the family tries again a
    // second later.
    for (auto& [id, family] : singleTypePropsModelData) {
        const Kind* kind = HasRoom(family) ? DrawKind(family) : nullptr;
        if (!kind)
            continue;
        const std::vector<int> spots = FreeSpots(family);
        if (!spots.empty() && kind->CurrentRewardType != RewardType::UserSpeed)
            Place(family, *kind, spots[GameHelper::random().Next(static_cast<int>(spots.size()))]);
    }
}

// The cooldown runs from the last placement, or from a removal while the family was full. With a
// cooldown of 60 and a start at 100, nothing new comes before 160. A family without an entry has
// not placed anything yet and need not wait.
bool RandomDropPropsManager::HasRoom(const Family& family) const
{
    const float* since = singleTypePropsCreateOrFullDestroyOneTime.Find(family.ID);
    if (since && engine::GameTime() < *since + static_cast<float>(family.CD()))
        return false;
    return family.LiveCount() < family.MaxCount() + (family.LatestDestroyIndex > 0 ? 1 : 0);
}

// Walks the running sum of the shares, which are fractions of 1. With shares 0.3 and 0.5, a draw
// of 0.6 passes 0.3 and stops at 0.8, the second kind; a draw of 0.9 gives null, and so no item
// this time. A kind missing from the table gives null too.
const RandomDropPropsManager::Kind* RandomDropPropsManager::DrawKind(const Family& family) const
{
    const double draw = GameHelper::random().NextDouble();
    float sum = 0;
    for (const auto& rate : family.props) {
        sum += rate.Percentage;
        if (sum > draw)
            return propMetaModelData.Find(rate.MetaID);
    }
    return nullptr;
}

void RandomDropPropsManager::Place(Family& family, const Kind& kind, int spot)
{
    PropModel prop{ZOKA::Utility::BaseUtilities::UUID(), kind, family.ID, spot};
    // Until a dialog of this family has been opened once, its items need no ad. The kind was
    // copied into the item, so the special wallet value leaves the shared table as it is.
    if (!singlePropsModelOpenedCountDict.contains(family.ID)) {
        prop.NeedAD = false;
        if (family.ID == "Wallet")
            prop.MetaModel.rewardParameter = FIRST_WALLET_SECONDS;
    }
    auto& object = engine::Instantiate(PROP_ADDRESS, family.CreatePositions[spot], engine::UNROTATED, &Self());
    family.CreatedPositionIndexes.push_back(spot);
    instantiatedPropModels.push_back(prop);
    instantiatedPropObjectDict[prop.ID] = object;
    singleTypePropsCreateOrFullDestroyOneTime[family.ID] = engine::GameTime();
    // Moved last, because the lines above still read its ID. The presenter's OnStart takes the
    // model name from here, so it must be set before that runs.
    object.Require<RandomDropPropPresenter>().propModel = std::move(prop);
}

void RandomDropPropsManager::DialogOpened(const PropModel& prop)
{
    // A first opening creates the entry, and from then on Place leaves NeedAD at true for the
    // family. It is saved at once, so this outlasts a restart.
    ++singlePropsModelOpenedCountDict[prop.SingleTypePropsModelID];
    SavedState::Save(SINGLE_PROPS_MODEL_KEY, singlePropsModelOpenedCountDict, SavedState::Plain);
}

std::int64_t RandomDropPropsManager::PropModelEarnings(const PropModel& prop)
{
    if (prop.MetaModel.CurrentRewardType == RewardType::UserSpeed)
        return 0;
    // Income counts per minute and the parameter in seconds, hence the 60. Both lose their
    // fractions before the product, and the division drops the rest: an income of 7.9 over 150
    // seconds gives 7 * 150 / 60 = 17.
    return static_cast<std::int64_t>(BuffManager::IncomeWithBoosts()) *
           static_cast<std::int64_t>(prop.MetaModel.RewardParameter()) / 60;
}

void RandomDropPropsManager::DialogConfirmed(const PropModel& prop)
{
    if (prop.MetaModel.CurrentRewardType == RewardType::UnitProduction)
        Hub().coinManage().Reward(static_cast<double>(PropModelEarnings(prop)));
    // Goes by the model name in lower case, not by the family ID "Wallet" that Place looks at.
    if (prop.MetaModel.ModelName == "wallet")
        DailyTaskManager::Report(DailyTaskManager::TaskType::PickUpWallet);
}

void RandomDropPropsManager::NeedRemove(const PropModel& prop)
{
    std::erase_if(instantiatedPropModels, [&prop](const PropModel& live) { return live.ID == prop.ID; });
    // The extracted node keeps the reference to the object after the map has let go of it. A
    // second call for the same item finds no node and stops, so the spots and the cooldown change
    // once.
    const auto placed = instantiatedPropObjectDict.extract(prop.ID);
    if (!placed)
        return;
    Family& family = singleTypePropsModelData.at(prop.SingleTypePropsModelID);
    // Must come before the spot is erased, or the family would no longer count as full. With room
    // for one, an item placed at 100 and taken at 500 restarts the cooldown at 500; otherwise its
    // successor could appear within a second.
    if (family.LiveCount() >= family.MaxCount())
        singleTypePropsCreateOrFullDestroyOneTime[family.ID] = engine::GameTime();
    std::erase(family.CreatedPositionIndexes, prop.PositionIndex);
    family.LatestDestroyIndex = prop.PositionIndex;
    // At once, or its zone would find it again before the end of the frame.
    placed.mapped()->SetActive(false);
    engine::Destroy(placed.mapped());
}

void RandomDropPropsManager::RebornNeeded()
{
    SavedState::SaveText(SINGLE_PROPS_MODEL_KEY, "", SavedState::Plain);
}

void RandomDropPropPresenter::OnStart()
{
    const std::string address = "Models/Things/" + propModel.MetaModel.ModelName;
    if (engine::HasModel(address))
        MarkAsPickup(engine::AddModel(Self().AddChild("Model").SetLocalScale(PICKUP_SCALE), address).Self());
}

void RandomDropPropPresenter::TriggerEntered()
{
    // The dialog gets its own copy of the item, so it does not depend on this presenter still
    // being there.
    CloseUpDialog::CloseInOn(Self().Position(),
                             [prop = propModel] { Dialogs().GetEventItemDialog().Initialize(prop).Show(prop); });
}

void RandomDropPropTriggerPresenter::OnTriggerStay(engine::Collider& other)
{
    // While he stays, not only as he comes: he may have come in costume, or during another close-up.
    const auto* keeper = other.HasTag(Tags::Player) ? other.Self().Get<ZoneChooser>() : nullptr;
    if (keeper && IsAvatarOutOfCostume() && IsFoundBy(*keeper, other.Self().Position()))
        Self().Parent()->Require<RandomDropPropPresenter>().TriggerEntered();
}

// Tries the cheap tests first: the difference in height, then the distance on the ground, where
// height no longer counts. Only then does it compare outlines on the screen, which needs a camera.
bool RandomDropPropTriggerPresenter::IsFoundBy(const ZoneChooser& keeper, engine::Vec3 feet) const
{
    /// His body comes this near its middle.
    constexpr float REACH = MarkSizes::PICKUP_REACH + MarkSizes::KEEPER_RADIUS;
    /// A find on a floor above or below is not his to walk into.
    constexpr float OTHER_FLOOR = 2;
    const engine::Vec3 item = Self().Parent()->Position();
    if (std::abs(feet.y - item.y) > OTHER_FLOOR)
        return false;
    if (glm::distance(engine::Vec2(feet.x, feet.z), engine::Vec2(item.x, item.z)) <= REACH)
        return true;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return false;
    const auto seen = [camera](const auto& points) {
        std::vector<engine::Vec2> pixels;
        pixels.reserve(points.size());
        for (const engine::Vec3 point : points)
            pixels.emplace_back(camera->WorldToScreen(point));
        return pixels;
    };
    // What of it is drawn, as the camera sees it now.
    std::vector<std::vector<engine::Vec2>> looks;
    // The item's outlines are projected once and then compared with each part of the keeper's
    // figure. Renderers that are switched off are passed over, so something that is not drawn
    // cannot be found.
    for (engine::MeshRenderer* renderer :
         Self().Parent()->GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Skip)) {
        if (!renderer->IsEnabled())
            continue;
        for (const auto& part : renderer->PartOutlines())
            looks.push_back(Hull(seen(part)));
    }
    return std::ranges::any_of(keeper.FigureAt(engine::ZERO), [&](const auto& part) {
        const std::vector<engine::Vec2> his = Hull(seen(part));
        return std::ranges::any_of(looks, [&](const auto& look) { return HullsMeet(his, look); });
    });
}
