/*
 * Joins the parallel columns into a lookup of poses by ID.
 */
#include "playscreen/camera/PositionAndRotationInfoList.h"

std::optional<PositionAndRotationInfoList::Dict> PositionAndRotationInfoList::GetDict() const
{
    if (ID.empty())
        return std::nullopt;
    Dict poses;
    // `ID` sets the row count. A shorter column makes `at` throw.
    for (std::size_t row = 0; row < ID.size(); ++row)
        poses[ID[row]] = {Position.at(row), Rotation.at(row)};
    return poses;
}
