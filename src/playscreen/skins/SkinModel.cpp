/*
 * Tells when a free skin has been earned, and lists the fields of its record.
 */
#include "playscreen/skins/SkinModel.h"

#include "core/helpers/GameHelper.h"

using KRGame::GameHelper;

bool SkinModel::ShouldBeUnlocked() const
{
    // A need of 0 is always met: with 3 days and 0 videos, the third login day is enough.
    return Rate == 0 && GameHelper::TotalLoginDayCount() >= NeedOnlineDaysCount &&
           GameHelper::TotalWatchedADCount() >= NeedADCount;
}

void SkinModel::Describe(engine::Record& record)
{
    record("Name", Name)("MaterialCount", MaterialCount)("IsUniqueMesh", IsUniqueMesh)("Rate", Rate);
    record("NeedOnlineDaysCount", NeedOnlineDaysCount)("NeedADCount", NeedADCount)("IsUnlocked", IsUnlocked);
}
