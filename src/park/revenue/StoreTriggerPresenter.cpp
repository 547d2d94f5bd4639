#include "park/revenue/StoreTriggerPresenter.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "playscreen/player/CharacterManager.h"
#include "services/backend/TimeCorrectionManager.h"

namespace {

void BuildStoreTrigger(engine::Object& root)
{
    // As wide as its mark, like every zone of a building: the keeper is in it as soon as his feet are on the paint.
    constexpr float RADIUS = 1.5f;
    root.Add<engine::SphereCollider>(RADIUS).SetTrigger();
    root.AddChild("Mark", {0, 0.06f, 0})
        .SetLayer(Layers::GroundMark)
        .Add<engine::SpriteRenderer>(engine::LoadSprite("UI/Zones/Enter"), engine::Vec2(2 * RADIUS),
                                     engine::Facing::Ground);
    root.Add<PlayRoom::Constructions::StoreTriggerPresenter>();
}

const engine::Template STORE_TRIGGER(PlayRoom::Constructions::StoreTriggerPresenter::ADDRESS, BuildStoreTrigger);

} // namespace

void PlayRoom::Constructions::StoreTriggerPresenter::OnTriggerEnter(engine::Collider& other)
{
    const auto status = KRGame::Hub().CharacterManager().CurrentCharacterStatus();
    if (!other.HasTag(Tags::Player) || status != KRGame::CharacterManager::CharacterStatus::Normal)
        return;
    const engine::Object* root = Self().Ancestor(3);
    if (!root || !root->Get<ZOKA::KRGame::PlayRoom::ConstructionItemPresenter>())
        return;
    if (::Constructions().IsDisplaying(root->Name()) &&
        ZOKA::Global::TimeCorrectionManager::Instance().IsTimeAvailable())
        Dialogs().GetIAPDialog().Show(triggerPageType);
}
