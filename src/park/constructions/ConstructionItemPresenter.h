#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "park/constructions/ConstructionItemModel.h"

class InspectorPresenter;
namespace engine {
class KeyedClip;
class MeshRenderer;
} // namespace engine

namespace ZOKA::KRGame::PlayRoom {

class ConstructionPriceBoardPresenter;

/// Shows a construction as its status demands: hidden, for sale or built. Add it when the root has its children.
class ConstructionItemPresenter : public engine::Component {
public:
    struct Keys {
        static constexpr std::string_view CONSTRUCTION_CONTAINER = "BuildingContainer";
        static constexpr std::string_view TRIGGER_CONTAINER = "ConstructionTriggerContainer";
        static constexpr std::string_view CONSTRUCTION_PRICE_BOARD_OBJ = "ConstructionPriceBoard";
        static constexpr std::string_view CONS_FUNC_TRIGGER_CONTAINER = "ConsFuncTriggerContainer";
    };

    const std::string& ConstructionID() const { return Self().Name(); }
    static ConstructionItemModel* ItemModel(const std::string& constructionId);

    // Each is null when the construction has none.
    engine::Object* ConstructionContainer() const { return constructionContainer; }
    engine::Object* FunctionTriggerContainer() const { return functionTriggerContainer; }
    engine::Object* InteractionTrigger() const { return interactionTrigger; }
    engine::Object* TriggerContainer() const { return triggerContainer; }
    engine::Object* CheckInTrigger() const;
    engine::Object* PriceBoardObject() const;
    ConstructionPriceBoardPresenter* PriceBoardPresenter() const;

    void RefreshStatus();
    /// Switches the preview of a construction that is for sale.
    void RefreshTranslucentStatus(bool translucent);
    void RefreshCurrentObjStatus();
    void RefreshPriceBoardStatus();
    void RefreshInteractionTrigger();

    /// Assembles the building part by part, and then opens it.
    void DealUnlockedConsAnimation();
    /// Drops a new model in, and then removes the one it replaces. Either may be null.
    void DealPrefabChanged(engine::Object* needReplaceTransform, engine::Object* needAddTransform,
                           engine::Action FinishedHandler = {});
    void NeedDestroySelf();

    // For the attendant, if there is one.
    void NeedArtificialCheckin(bool need);
    void NPCCheckinOnce();
    void NPCCheckFinish();

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowBuilding(bool visible, bool solid);
    static void DealCollider(engine::Object& root, bool enabled);
    void DealMeshRenderer(engine::Object& root, bool translucent);
    bool StaysOpaque(const engine::MeshRenderer& renderer) const;
    void RecordMeshRenderer(engine::MeshRenderer& renderer);
    void Play(engine::KeyedClip clip);
    void AnimationFinished();
    static void UpgradeAnimationFinished(engine::Object* needHiddenTransform,
                                         const engine::Action& upgradeFinishedAction);
    InspectorPresenter* Inspector();

    /// The renderers that are translucent now, each with its own materials.
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, std::vector<engine::MaterialPtr>>> materialsDict;
    engine::MaterialPtr alphaMaterial;
    bool isTranslucent = false;
    engine::Ref<engine::Object> constructionContainer;
    engine::Ref<engine::Object> functionTriggerContainer;
    engine::Ref<engine::Object> interactionTrigger;
    engine::Ref<engine::Object> triggerContainer;
    /// New models whose parts are still falling into place.
    std::vector<engine::Ref<engine::Object>> arrivingModels;
    engine::Ref<InspectorPresenter> inspector;
    bool hasAddedLevelNotification = false;
};

} // namespace ZOKA::KRGame::PlayRoom
