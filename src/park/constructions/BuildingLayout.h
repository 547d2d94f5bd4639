#pragma once

#include "engine/data/Record.h"

/// The records of "Data/BuildingItems", which say how each construction is put together. Poses are local.
struct BuildingMetaDataSavePresenter {
    struct TransformModel {
        float x = 0;
        float y = 0;
        float z = 0;
        float rotationX = 0;
        float rotationY = 0;
        float rotationZ = 0;
        float rotationW = 0;

        void Describe(engine::Record& record);
    };

    struct MetaDataBuildingObjModel {
        /// A model's name, or the slot of an ability's model when it begins with "abilityObj_".
        std::string objID;
        std::optional<TransformModel> transformModel;

        void Describe(engine::Record& record);
    };

    struct CapsuleColliderModel {
        float colliderRadius = 0;
        float colliderHeight = 0;
        float colliderCenterX = 0;
        float colliderCenterY = 0;
        float colliderCenterZ = 0;
        /// The axis: 0 x, 1 y, 2 z.
        int colliderDirection = 0;

        void Describe(engine::Record& record);
    };

    struct BoxColliderModel {
        float colliderSizeX = 0;
        float colliderSizeY = 0;
        float colliderSizeZ = 0;
        float colliderCenterX = 0;
        float colliderCenterY = 0;
        float colliderCenterZ = 0;

        void Describe(engine::Record& record);
    };

    struct FuncTriggerObjModel {
        std::optional<TransformModel> transformModel;
        std::optional<CapsuleColliderModel> capsuleColliderModel;
        /// For a check-in zone without a capsule.
        std::optional<BoxColliderModel> boxColliderModel;

        void Describe(engine::Record& record);
    };

    /// The poses of the billboard, and of its children "CollectionAnimation", "Canvas" and "money".
    struct ConsBillboardObjModel {
        std::optional<TransformModel> consBillboardObjModel;
        std::optional<TransformModel> consBillboardAnimationObjModel;
        std::optional<TransformModel> consBillboardCanvasObjModel;
        std::optional<TransformModel> consBillboardMoneyObjModel;

        void Describe(engine::Record& record);
    };

    struct MetaDataBuildingModel {
        std::string buildingID;
        std::vector<MetaDataBuildingObjModel> buildingChildren;
        float _x = 0;
        float _y = 0;
        float _z = 0;
        /// Of the unlock zone and its price board.
        std::optional<TransformModel> triggerTransformModel;
        std::optional<FuncTriggerObjModel> interactionTriggerObjModel;
        std::optional<FuncTriggerObjModel> infoTriggerObjModel;
        std::optional<FuncTriggerObjModel> checkInTriggerObjModel;
        std::optional<ConsBillboardObjModel> consBillboardObjModel;

        /// The record as the table holds it, without the parts that are absent.
        std::shared_ptr<engine::Json> GetDictionary() const;
        void Describe(engine::Record& record);
    };
};
