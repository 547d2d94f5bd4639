#pragma once

#include "engine/base/Owner.h"
#include "engine/data/Record.h"

namespace ZOKM::KRGame::Model {

/// A species that can be ridden, and how the rider sits on it.
struct DinoMountModel {
    /// The species' path, and the mount's key.
    std::string Path;
    /// Diamonds.
    std::int64_t UnlockPrice = 0;
    bool IsUnlocked = false;
    float Scale = 1;
    float AnimatorSpeed = 1;
    // Variants of the rig and the seat.
    bool Reverse = false;
    int Spine = 0;
    int Height = 0;
    /// The camera's field of view while it is ridden.
    float Field = 0;
    std::string DinoID;

    void Describe(engine::Record& record);
};

} // namespace ZOKM::KRGame::Model

using ZOKM::KRGame::Model::DinoMountModel;

namespace KRGame {

/// The dinosaurs that can be ridden, and which of them the player has bought.
class DinoMountManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view DINO_MOUNT_SAVED_KEY = "KR.StorageKeys.CharacterManager.DINO_MOUNT_SAVED_KEY";
    };

    using Table = engine::OrderedMap<std::string, DinoMountModel>;

    void Awake() { LoadDinoMounts(); }
    bool Save();

    /// By path. The first is the default mount.
    Table& DinoMountModels() { return dinoMountModels; }

private:
    void LoadDinoMounts();

    Table dinoMountModels;
};

} // namespace KRGame
