#pragma once

#include "core/events/NotificationCenter.h"
#include "engine/base/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "park/ground/GroundItemModel.h"

class PriceBoardPresenter;
namespace engine {
class KeyedClip;
class Renderer;
} // namespace engine

/// Shows a plot as its state demands: walls, price boards, the surface of its level, and the preview of level 2.
class GroundItemPresenter : public engine::Component {
public:
    enum class GroundWallActiveType { Normal, Inactive, Active };
    enum class SpecialControlType { Construction, GroundLv1, GroundLv2 };

    /// One edge of the plot.
    struct Wall {
        GroundWallActiveType lv1Type = GroundWallActiveType::Normal;
        GroundWallActiveType lv2Type = GroundWallActiveType::Normal;
        /// What is seen.
        engine::Ref<engine::Object> baseWall;
        /// What blocks.
        engine::Ref<engine::Object> colliderWall;
    };

    Wall upWall;
    Wall downWall;
    Wall leftWall;
    Wall rightWall;

    /// Switched to `specialControlObjActive`, for good, once the plot or construction `specialControlID` gets there.
    std::vector<engine::Ref<engine::Object>> specialControlObjs;
    SpecialControlType specialControlType = SpecialControlType::Construction;
    std::string specialControlID;
    bool specialControlObjActive = false;

    const std::string& GroundID();
    static KRGame::GroundItemModel* ItemModel(const std::string& gid);
    Wall& WallOn(KRGame::GroundSide side) { return KRGame::OnSide(side, upWall, downWall, leftWall, rightWall); }

    void RefreshStatus(bool animated = false);
    void RefreshPriceBoardStatus();
    void ChangePreviewStatus(bool isPreview);

    void DealUnlockedGroundAnimation(engine::Action completion);
    void DealUpgradeL2Animation(engine::Action completion);
    void UnlockedFinished();
    /// Stays true for one frame after an animation.
    bool IsAnimating() const { return isAnimatingForOutside; }

    /// The zone in which the neighbour on that side is bought.
    engine::Object& PriceBoardTriggerForName(KRGame::GroundSide side) const;
    /// What holds the level-2 zone. Null while the plot is locked.
    engine::Object* UnlockToLv2Obj();
    bool HasNeedDigRelic() const;

private:
    struct AuthoredLook {
        engine::Ref<engine::Renderer> renderer;
        std::vector<engine::MaterialPtr> materials;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { isAnimatingForOutside = isAnimating; }

    KRGame::GroundItemModel& Plot();
    KRGame::GroundItemModel* Neighbour(KRGame::GroundSide side);

    void ReceivedGroundUpgraded(const KRGame::EventArgs& args);
    void ReceivedLevelUp();
    void ReceivedSpecialControlTypeChanged() { RefreshStatus(); }

    void RefreshWallStatus();
    void RefreshColliderWallItemStatus(KRGame::GroundSide side);
    void RefreshBaseWallItemStatus(KRGame::GroundSide side);
    GroundWallActiveType CurrentWallItemType(KRGame::GroundSide side);
    engine::Object& ColliderWallItemForName(KRGame::GroundSide side) { return *WallOn(side).colliderWall; }
    engine::Object& BaseWallItemForName(KRGame::GroundSide side) { return *WallOn(side).baseWall; }

    void RefreshPriceBoardItemStatus(KRGame::GroundSide side);
    void RefreshPriceBoardTriggerInitStatus(KRGame::GroundSide side);
    engine::Object& PriceBoardForName(KRGame::GroundSide side) const;
    PriceBoardPresenter& PriceBoardPresenterForName(KRGame::GroundSide side) const;

    void RefreshLv2Status();
    void TryDealUnlockLv2TriggerActiveStatus();
    void RefreshLv2Board();

    void TryDealLv2MeshRender();
    void TryDealLv2Collider();
    void TryRecordLv2MeshRender();
    void TryRecordCollider();

    bool HasSpecialControl() const { return !specialControlID.empty() && !specialControlObjs.empty(); }
    bool IsSpecialControlDue() const;
    void DealSpecialControl();

    void PlayAnimation(engine::KeyedClip clip, float endTime, std::string_view sound);

    std::string groundID;
    engine::Ref<engine::Object> level1;
    engine::Ref<engine::Object> level2;
    engine::Ref<engine::Object> unlockToLv2;
    engine::Ref<engine::Object> priceBoards;

    bool isAnimating = false;
    bool isAnimatingForOutside = false;
    bool isPreviewing = false;
    engine::Action animationCompletion;
    /// None until they have been recorded.
    std::optional<std::vector<AuthoredLook>> authoredLooks;
    std::optional<std::vector<engine::Ref<engine::Collider>>> authoredColliders;
};
