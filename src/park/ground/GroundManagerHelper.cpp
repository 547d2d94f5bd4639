/*
 * Loads the table of plots and the saved progress, and links the plots into a grid. A table or
 * save that yields no value becomes an empty one, so callers have no separate failure to handle.
 * GroundManager recognises a missing table by its emptiness.
 */
#include "park/ground/GroundManagerHelper.h"

#include "core/helpers/GameHelper.h"
#include "core/storage/SavedState.h"
#include "park/ground/GroundManager.h"

namespace KRGame {
namespace {

GroundRelationModel RelationOf(const GroundItemModel& plot, const GroundItemModelMap& plots)
{
    // Neighbours are found by id alone: for row 2, column 0 the ids tried are Ground_3_0,
    // Ground_1_0, Ground_2_-1 and Ground_2_1, and only those in the table are kept.
    const auto idAt = [&](int rows, int columns) {
        const std::string id = fmt::format("Ground_{}_{}", plot.Row + rows, plot.Column + columns);
        return plots.contains(id) ? id : std::string();
    };
    return {plot.GroundID, idAt(1, 0), idAt(-1, 0), idAt(0, -1), idAt(0, 1)};
}

template <class T>
T SavedOrEmpty(std::string_view key)
{
    return SavedState::Load<T>(key).value_or(T{});
}

} // namespace

GroundItemModelMap GroundManagerHelper::ObtainGroundItemModels()
{
    auto plots = GameHelper::ReadTable<GroundItemModelMap>("Data/GroundItems").value_or(GroundItemModelMap{});
    Relate(plots);
    return plots;
}

void GroundManagerHelper::Relate(GroundItemModelMap& plots)
{
    // This loop must finish before the next one starts: a source can come later in the map than
    // the plot that marks it, and resetting it then would wipe the mark.
    for (auto& [id, plot] : plots) {
        plot.RelationModel = RelationOf(plot, plots);
        plot.TriggerDirection = {};
    }
    for (const auto& [id, plot] : plots) {
        const auto side = engine::EnumNamed<GroundSide>(plot.SourceTriggerDirection);
        // A plot whose source is its Down neighbour marks Up on that neighbour. Without a valid
        // side nothing is marked, and LockableGroundIDs does not offer the plot.
        if (GroundItemModel* source = side ? plots.Find(plot.RelationModel.TargetID(*side)) : nullptr)
            source->TriggerDirection.Mark(Opposite(*side));
    }
}

GroundManagerHelper::SavedStates GroundManagerHelper::SavedPoint()
{
    return SavedOrEmpty<SavedStates>(GroundManager::Keys::RESTRICTION_MODELS_KEY);
}

std::vector<std::string> GroundManagerHelper::SavedUnlockedLv1Point()
{
    return SavedOrEmpty<std::vector<std::string>>(GroundManager::Keys::UNLOCKED_GROUND_LV1_KEY);
}

std::vector<std::string> GroundManagerHelper::SavedUnlockedLv2Point()
{
    return SavedOrEmpty<std::vector<std::string>>(GroundManager::Keys::UNLOCKED_GROUND_LV2_KEY);
}

} // namespace KRGame
