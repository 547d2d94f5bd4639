/*
 * Ties the fields of the building records to the short keys of the table. One `Describe` serves
 * both directions, and a record with nested parts hands them on under their own keys. The keys are
 * the stored format, so changing one here cuts it off from data already written.
 */
#include "park/constructions/BuildingLayout.h"

namespace {

using Layout = BuildingMetaDataSavePresenter;

/// The table leaves out what is absent, rather than writing null.
template <class T>
void DescribeOptional(engine::Record& record, std::string_view name, std::optional<T>& member)
{
    // While writing, an empty member is skipped and leaves no key. While reading, the member is
    // still empty at this point, so it must be offered to the record regardless or it would never
    // be filled.
    if (member || record.IsReading())
        record(name, member);
}

} // namespace

void Layout::TransformModel::Describe(engine::Record& record)
{
    record("x", x)("y", y)("z", z)("r_X", rotationX)("r_Y", rotationY)("r_Z", rotationZ)("r_W", rotationW);
}

void Layout::MetaDataBuildingObjModel::Describe(engine::Record& record)
{
    record("objID", objID);
    DescribeOptional(record, "t", transformModel);
}

void Layout::CapsuleColliderModel::Describe(engine::Record& record)
{
    record("c_R", colliderRadius)("c_H", colliderHeight);
    record("c_C_X", colliderCenterX)("c_C_Y", colliderCenterY)("c_C_Z", colliderCenterZ)("c_D", colliderDirection);
}

void Layout::BoxColliderModel::Describe(engine::Record& record)
{
    // The size keys end in a small letter and the centre keys in a capital, and both must stay so
    // to match the table.
    record("c_S_x", colliderSizeX)("c_S_y", colliderSizeY)("c_S_z", colliderSizeZ);
    record("c_C_X", colliderCenterX)("c_C_Y", colliderCenterY)("c_C_Z", colliderCenterZ);
}

void Layout::FuncTriggerObjModel::Describe(engine::Record& record)
{
    DescribeOptional(record, "t", transformModel);
    DescribeOptional(record, "c", capsuleColliderModel);
    DescribeOptional(record, "c_b", boxColliderModel);
}

void Layout::ConsBillboardObjModel::Describe(engine::Record& record)
{
    DescribeOptional(record, "o_m", consBillboardObjModel);
    DescribeOptional(record, "a_m", consBillboardAnimationObjModel);
    DescribeOptional(record, "c_m", consBillboardCanvasObjModel);
    DescribeOptional(record, "m_m", consBillboardMoneyObjModel);
}

void Layout::MetaDataBuildingModel::Describe(engine::Record& record)
{
    record("id", buildingID)("b_c", buildingChildren)("x", _x)("y", _y)("z", _z)("t_t", triggerTransformModel);
    DescribeOptional(record, "i_m", interactionTriggerObjModel);
    DescribeOptional(record, "info_m", infoTriggerObjModel);
    DescribeOptional(record, "c_i_m", checkInTriggerObjModel);
    DescribeOptional(record, "b_m", consBillboardObjModel);
}

std::shared_ptr<engine::Json> Layout::MetaDataBuildingModel::GetDictionary() const
{
    // Each call fills a new dictionary, so changing the result does not change this model.
    auto dictionary = engine::json::New();
    engine::json::Write(*dictionary, *this);
    return dictionary;
}
