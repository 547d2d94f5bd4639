#pragma once

#include "park/constructions/ConstructionManager.h"

namespace ZOKM::KRGame::PlayRoom {

/// Loads what the construction manager works with.
class ConstructionManagerHelper {
public:
    /// Always with a fresh record of the starter wharf.
    static ConstructionManager::Restrictions SavedRestrictionModels();
    static ConstructionManager::IDs SavedUnlockedConstructionIDs();
    /// The catalogue's rows that also have a position.
    static ConstructionManager::Catalogue ObtainConstructionMetaModels();
    static ConstructionManager::Layouts SavedMetaDataBuildingModels();
};

} // namespace ZOKM::KRGame::PlayRoom
