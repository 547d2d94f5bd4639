#pragma once

#include "park/ground/GroundItemModel.h"

namespace KRGame {

/// Reads the table of plots, and what was saved of them.
class GroundManagerHelper {
public:
    using SavedStates = engine::OrderedMap<std::string, std::optional<GroundItemModel::RestrictionModel>>;

    static GroundItemModelMap ObtainGroundItemModels();
    /// Works out every plot's neighbours, and the sides on which they are bought.
    static void Relate(GroundItemModelMap& plots);

    static SavedStates SavedPoint();
    static std::vector<std::string> SavedUnlockedLv1Point();
    static std::vector<std::string> SavedUnlockedLv2Point();
};

} // namespace KRGame
