#pragma once

#include "engine/scene/Component.h"
#include "park/constructions/ConstructionItemModel.h"
#include "park/ground/HoldToPay.h"

namespace ZOKA::KRGame::PlayRoom {

/// On the avatar: previews a construction that is for sale, and pays for it while standing in its zone.
class UnlockConstructionPresenter : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// False when the wallet is empty.
    bool PayStep(ConstructionItemModel& model, engine::Vec3 zonePosition);
    void StopPaying(const ConstructionItemModel& model);
    void Complete(ConstructionItemModel& model);

    HoldToPay payments;
};

} // namespace ZOKA::KRGame::PlayRoom
