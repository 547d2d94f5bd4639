#pragma once

#include "engine/physics/Physics.h"

class DinoPresenter;

namespace KRGame {

/// Sits on the walking body, and offers to feed or stroke the dinosaur that stands before it.
class DinoLookAhead : public engine::Component {
public:
    float creatureCheckDistance = 3;

private:
    void OnStart() override;

    void Look();
    void Offer(DinoPresenter& dino);
    void Withdraw();

    bool isDinoInteractionDialogShow = false;
    engine::RayHit lastDinoRayCast;
};

} // namespace KRGame
