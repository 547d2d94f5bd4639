#pragma once

#include "core/helpers/GameHelper.h"

struct DinoMergePlatformInfoList;
struct PositionAndRotationInfoList;
namespace ZOKM::KRGame::Model {
struct ConsLevelAndAbilityModelList;
struct DinoLevelModelList;
} // namespace ZOKM::KRGame::Model

/// Loads the tables that are stored as parallel columns, anew on each call. Each gives what its table's conversion
/// does, an optional map, and none when the table is missing.
///
/// The loaders are templates only so that a caller needs the header of the one table it uses.
class AssetManager {
public:
    template <class Table = PositionAndRotationInfoList>
    static auto LoadArtificialCheckinInfoDict()
    {
        return Load<Table>("ScriptableObject/ArtificialCheckin/ArtificialCheckinInfoList").GetDict();
    }

    template <class Table = PositionAndRotationInfoList>
    static auto LoadNPCCheckinInfoDict()
    {
        return Load<Table>("ScriptableObject/ArtificialCheckin/NPCCheckinInfoList").GetDict();
    }

    template <class Table = PositionAndRotationInfoList>
    static auto LoadCameraMoveInfoDict()
    {
        return Load<Table>("ScriptableObject/Camera/CameraMoveInfoList").GetDict();
    }

    template <class Table = DinoMergePlatformInfoList>
    static auto LoadDinoMergePlatformPosDict()
    {
        return Load<Table>("ScriptableObject/DinoMergeGame/DinoMergePlatformPosList").GetDict();
    }

    template <class Table = ZOKM::KRGame::Model::DinoLevelModelList>
    static auto LoadDinoLevelModelDict(const std::string& dinoId)
    {
        return Load<Table>("ScriptableObject/Dino/DinoLevelModels_" + dinoId).GetDict();
    }

    /// The levels and the abilities.
    template <class Table = ZOKM::KRGame::Model::ConsLevelAndAbilityModelList>
    static auto LoadConsLevelAndAbilityModelDict(const std::string& ConsID)
    {
        auto table = Load<Table>("ScriptableObject/Cons/ConsLevelAndAbilityModels_" + ConsID);
        return std::pair(table.GetLevelModelDict(), table.GetAbilityModelDict());
    }

private:
    /// A missing table has no rows.
    template <class Table>
    static Table Load(std::string_view path)
    {
        return KRGame::GameHelper::ReadTable<Table>(path).value_or(Table{});
    }
};
