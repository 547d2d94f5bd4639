#pragma once

#include "engine/scene/Object.h"
#include "park/constructions/ConstructionItemModel.h"

/// Puts a construction's scene object together from its layout record, and changes its models later.
namespace ConstructionAssembly {

/// False when a record, a template or a model is missing. What was made until then stays, without a presenter.
bool Build(ConstructionItemModel& model, engine::Object& parent);

void SwapLevelModel(engine::Object& root, const ConstructionItemModel& model,
                    const ConstructionItemModel::LevelModel& level);
void SwapAbilityModel(engine::Object& root, const ConstructionItemModel::AbilityModel& ability);

} // namespace ConstructionAssembly
