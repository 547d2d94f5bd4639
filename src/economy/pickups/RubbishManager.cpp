/*
 * Keeps a stock of hidden litter pieces and, while the park is busy, puts one where a walking
 * visitor is. When the player enters a piece's zone, the trigger calls the presenter on its
 * parent, which hands the piece to the manager; that pays coins, hides the piece and puts it back
 * in stock. Pieces are reused rather than destroyed.
 */
#include "economy/pickups/RubbishManager.h"

#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/pickups/Pickup.h"
#include "economy/wallets/CoinManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelInstance.h"
#include "park/ground/GroundManager.h"
#include "progression/daily/DailyTaskManager.h"
#include "services/analytics/Tracker.h"
#include "services/device/VibrateHelper.h"
#include "visitors/actor/NPCPresenter.h"

using namespace KRGame;

namespace {

constexpr std::string_view RUBBISH_ADDRESS = "Prefabs/Rubbish/Rubbish";
constexpr int MODEL_COUNT = 12;
constexpr int MIN_VISITORS = 5;

void BuildRubbish(engine::Object& root)
{
    root.SetTag(Tags::Rubbish).Add<RubbishPresenter>();
    engine::Object& zone = root.AddChild("Trigger");
    MakePickupZone(zone, 1);
    zone.Add<RubbishTriggerPresenter>();
    MarkAsPickup(root);
}

const engine::Template RUBBISH(RUBBISH_ADDRESS, BuildRubbish);

bool IsWalking(const engine::Object* visitor)
{
    const auto* presenter = visitor->Get<NPCPresenter>();
    return presenter && presenter->NpcModel &&
           presenter->NpcModel->CurrentPurposeStatus == NPCModel::PurposeStatus::Move;
}

} // namespace

void RubbishManager::OnStart()
{
    // Builds the stock one piece at a time, at frames 180, 190 and so on up to 290, so the work
    // does not fall on a single frame.
    for (int i = 0; i < MODEL_COUNT; ++i) {
        engine::AfterFrames(*this, 180 + 10 * i, [this] {
            rubbishs.emplace_back(engine::Instantiate(RUBBISH_ADDRESS, &Self()).SetActive(false));
        });
    }
    // Both times start at 0, so the first check does not wait. When Gen places nothing it leaves
    // them alone, and the next second tries again.
    engine::Every(*this, 1s, [this] {
        // Pieces cannot be counted while the merge game hides them.
        if (Self().IsActive() && latelyGenRubbishTs + genDuration < engine::UnixMs())
            Gen();
    });
}

void RubbishManager::Gen()
{
    std::vector<engine::Object*> visitors = engine::FindAllWithTag(Tags::NPC);
    // Counted before the filter: standing visitors also make the park busy and quicken the litter,
    // though only walking ones drop it.
    const std::int64_t visitorCount = std::ssize(visitors);
    std::erase_if(visitors, std::not_fn(IsWalking));
    // With 3 open plots the limit is 6 pieces; from 13 plots on, the cap of 25 holds instead.
    const int rubbishCapacity = rubbishCapacityFactor * Hub().groundManager().UnlockedGroundCount();
    if (visitorCount < MIN_VISITORS || visitors.empty() ||
        std::ssize(engine::FindAllWithTag(Tags::Rubbish)) >= std::min(rubbishCapacity, maxRubbishCount))
        return;

    latelyGenRubbishTs = engine::UnixMs();
    // With 30 visitors the wait is 20000 - 3000 = 17000 ms. From 100 visitors on it stays at
    // 10000.
    genDuration = std::max(genBaseDuration - 100 * visitorCount, genFastestDuration);
    engine::Object& piece = TakePiece();
    piece.SetPosition(visitors[GameHelper::random().Next(static_cast<int>(visitors.size()))]->Position());
    piece.Require<RubbishPresenter>().rubbishType = RubbishType::Normal;
}

engine::Object& RubbishManager::TakePiece()
{
    // An empty stock is no obstacle: a new piece is built, and it joins the stock once it is
    // picked up.
    if (rubbishs.empty())
        return engine::Instantiate(RUBBISH_ADDRESS, &Self());
    engine::Object& piece = *rubbishs.front();
    rubbishs.pop_front();
    return piece.SetActive(true);
}

int RubbishManager::NextModelNumber()
{
    return rubbishIndex <= MODEL_COUNT ? rubbishIndex++ : GameHelper::random().Next(100) % MODEL_COUNT + 1;
}

void RubbishManager::PlayerRecycleRubbish(engine::Object& piece)
{
    Tracker::Send(Tracker::Category::RUBBISH, "ground", "collect");
    // The + 1 gives the highest amount a fair share. The draw runs from 0 to 141 and loses its
    // fraction, so 140.7 pays 60 + 140 = 200.
    Hub().coinManage().Reward(minCoin + std::trunc(GameHelper::random().Range(0, maxCoin - minCoin + 1)));
    rubbishs.emplace_back(piece.SetActive(false));
    DailyTaskManager::Report(DailyTaskManager::TaskType::PickUpRubbish);
}

void RubbishPresenter::OnStart()
{
    // The number is taken when the piece starts, not when it leaves the stock, so a reused piece
    // keeps its look.
    const int number = RubbishManager::Instance().NextModelNumber();
    MarkAsPickup(engine::AddModel(Self().AddChild("Model"), "Models/Things/Rubbish_" + std::to_string(number)).Self());
    Self().SetEulerAngles(engine::Vec3{0, GameHelper::random().Next(90), 0});
}

void RubbishPresenter::PlayerRecycled()
{
    RubbishManager::Instance().PlayerRecycleRubbish(Self());
    VibrateHelper::Vibrate();
}

void RubbishTriggerPresenter::OnTriggerEnter(engine::Collider& other)
{
    if (other.HasTag(Tags::Player))
        Self().Parent()->Require<RubbishPresenter>().PlayerRecycled();
}
