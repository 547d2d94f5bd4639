/*
 * Takes a visitor from reaching the counter to paying. Receive() serves at once if check-in is
 * enabled, and otherwise leaves a callback on the construction and lets the visitor grumble every
 * ten seconds until it runs.
 */
#include "park/revenue/CounterService.h"

#include "visitors/actor/NPCPresenter.h"
#include "visitors/actor/NPCUIPresenter.h"

namespace {

constexpr auto PATIENCE = 10s;
constexpr auto ATTENDANT = ConstructionItemModel::AbilityImpactType::CashingTime;

} // namespace

void CounterService::Receive(NPCPresenter& visitor) const
{
    visitor.PlayAnim(NPCPresenter::AnimationState::Idle);
    const auto* attendant = construction->UnlockedAbilityModel(ATTENDANT);
    if (construction->IsCheckInEnable()) {
        Serve(visitor, attendant);
        return;
    }
    auto impatience = engine::Every(visitor, PATIENCE, grumble);
    // Copies this service, so the callback does not depend on the caller's object, and is tied to
    // the visitor's life because it holds a reference to it.
    construction->OnCheckinEnabled = engine::WhileAlive(visitor, [*this, &visitor, attendant, impatience]() mutable {
        impatience.Stop();
        Serve(visitor, attendant);
    });
}

void CounterService::Serve(NPCPresenter& visitor, const ConstructionItemModel::AbilityModel* attendant) const
{
    construction->OnNpcCheckIn();
    const bool inPerson = construction->IsArtificialCheckin();
    const auto isHurried = [model = construction, attendant] {
        return model->IsArtificialCheckin() ||
               (attendant && model->UnlockedAbilityModel(ATTENDANT)->Level() > attendant->Level());
    };
    const auto onServed = [pay = pay, &visitor, inPerson] {
        visitor.PlayAnim(NPCPresenter::AnimationState::Pay);
        pay(visitor, inPerson);
    };
    // The last second is left for paying: a cashing time of 4 s gives a bar of 3 s.
    visitor.NpcUIPresenter->ShowProgressBar(engine::Seconds(construction->CashingTime()) - PAYING_TIME, onServed,
                                            isHurried);
}
