#pragma once

#include "economy/pickups/ThrowItemManager.h"

/// Something that was thrown to the avatar. It can be picked up once it has landed.
class BaseDropItemPresenter : public engine::Component {
public:
    /// Its look on the ground.
    engine::Ref<engine::Object> particle;
    /// Its look in the air.
    engine::Ref<engine::Object> mesh;

    /// The template of the thing of that name.
    static std::string AddressOf(std::string_view name) { return "Prefabs/Thrown/" + std::string(name); }

    /// Lands it.
    void GenerateParticle();

private:
    void OnTriggerEnter(engine::Collider& other) final;
    virtual void PickUp() = 0;

    bool enable = false;
};

/// A bonus item, which is claimed in a dialog.
class ThrowItemPresenter : public BaseDropItemPresenter {
public:
    double RewardCoin = 0;
    ThrowItemManager::Bonus Type{};

private:
    void PickUp() override;
};

class ThrowDiamondPresenter : public BaseDropItemPresenter {
public:
    int DiamondCount = 0;

private:
    void PickUp() override;
};

/// The thanks of a visitor who was led to where it wanted to go.
class RewardBoxPresenter : public BaseDropItemPresenter {
public:
    std::shared_ptr<KRGame::NPCModel> NPCModel;

private:
    void PickUp() override;
};
