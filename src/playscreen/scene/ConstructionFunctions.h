#pragma once

#include "engine/scene/Object.h"
#include "park/constructions/BuildingLayout.h"
#include "park/constructions/ConstructionItemModel.h"

namespace ConstructionAssembly {

using OptionalPose = std::optional<BuildingMetaDataSavePresenter::TransformModel>;
using BillboardPoses = BuildingMetaDataSavePresenter::ConsBillboardObjModel;

/// Does nothing unless both are there.
void ApplyPose(engine::Object* object, const OptionalPose& pose);

/// Gives a construction that has its zones the presenter and the billboard of its function.
void AddFunction(engine::Object& root, const ConstructionItemModel& model, const std::optional<BillboardPoses>& poses);

} // namespace ConstructionAssembly
