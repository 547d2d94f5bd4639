/*
 * Makes the templates of things thrown to the avatar and handles their landing and pickup. Each
 * template holds two copies of one model, one for the air and one for the ground. GenerateParticle
 * swaps them and opens the pickup; from then on a touch by the player reaches the PickUp of the
 * concrete type.
 */
#include "economy/pickups/DropItemPresenters.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "economy/pickups/Pickup.h"
#include "economy/pickups/ThrowItemDialog.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelInstance.h"
#include "engine/ui/FloatingSign.h"
#include "progression/rewards/TaskRewardDialog.h"

using namespace engine;

namespace {

template <class Presenter>
Template ThrownTemplate(const std::string& name)
{
    // The path is captured by value, because the name is a temporary that is gone once the
    // templates are made.
    return {BaseDropItemPresenter::AddressOf(name), [model = "Models/Things/" + name](Object& root) {
                auto& presenter = root.Add<Presenter>();
                presenter.mesh = AddModel(root.AddChild("Mesh").SetLocalScale(PICKUP_SCALE), model).Self();
                presenter.particle =
                    AddModel(root.AddChild("Landed").SetLocalScale(PICKUP_SCALE).SetActive(false), model).Self();
                AddPickupGlitter(*presenter.particle);
                MakePickupZone(root);
                // In the air it is no pickup yet, and flies past the signs too fast for them to make way.
                root.Require<ui::KeepOut>().SetEnabled(false);
                MarkAsPickup(root);
            }};
}

const Template THROWN[] = {
    ThrownTemplate<ThrowItemPresenter>("MoneyBundle"), ThrownTemplate<ThrowItemPresenter>("GoldenWrench"),
    ThrownTemplate<ThrowItemPresenter>("Coral"),       ThrownTemplate<ThrowDiamondPresenter>("ThrownDiamond"),
    ThrownTemplate<RewardBoxPresenter>("RewardBox"),
};

} // namespace

void BaseDropItemPresenter::GenerateParticle()
{
    Self().SetRotation(UNROTATED);
    mesh->SetActive(false);
    // Squashed in height and widened for a moment, so that it seems to hit the ground.
    PunchScale(particle->SetActive(true), {0.3f, -0.3f, 0.3f}, 0.4s);
    Self().Require<ui::KeepOut>().SetEnabled(true);
    enable = true;
}

void BaseDropItemPresenter::OnTriggerEnter(Collider& other)
{
    // Touches in flight are ignored, as are those of anything but the player.
    if (enable && other.HasTag(Tags::Player))
        PickUp();
}

void ThrowItemPresenter::PickUp()
{
    if (RewardCoin <= 0 || !IsAvatarOutOfCostume())
        return;
    // The callback runs after the camera move, so it takes copies of the coins and the type
    // instead of relying on this presenter.
    CloseUpDialog::CloseInOn(Self().Position(), [coins = RewardCoin, type = Type] {
        Dialogs().GetThrowItemDialog().Initialize(coins, type).Show();
    });
}

// Unlike the other two, this needs no dialog and is taken in costume too.
void ThrowDiamondPresenter::PickUp()
{
    ThrowItemManager::OnPlayerEnteredDiamondTrigger(DiamondCount);
    Destroy(&Self().SetActive(false));
}

void RewardBoxPresenter::PickUp()
{
    // In costume the box is left where it is and can be picked up later.
    if (!IsAvatarOutOfCostume())
        return;
    Dialogs().GetTaskRewardDialog().SetInfo(NPCModel).Show();
    Destroy(&Self().SetActive(false));
}
