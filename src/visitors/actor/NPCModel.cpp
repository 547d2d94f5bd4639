/*
 * Keeps a visitor's progress through a list of stops, along with the rates and icons tied to
 * visitors and their tasks. Progress rests on doneIndex, the index of the last finished stop, and
 * the stop after it is the current one. Finishing a stop or skipping ahead just raises that index,
 * so the list itself stays whole.
 */
#include "visitors/actor/NPCModel.h"

#include "core/catalogues/SpriteManager.h"
#include "core/helpers/BaseUtilities.h"
#include "core/hub/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "engine/time/Time.h"
#include "park/constructions/ConstructionManager.h"

namespace KRGame {

float NPCMetaData::CurrentRate() const
{
    return BaseRate * Hub().BuffManager().CurrentRateFor(BuffManager::GrowthType::DoubleCoin);
}

void NPCMetaData::Describe(engine::Record& record)
{
    record("id", ID)("rate", BaseRate)("description_key", DesciptionKey);
    record("min_diamond", MinDiamond)("max_diamond", MaxDiamond)("npc_weight", NPCWeight);
    record("nest_id", RelatedNestID)("unlock_type", UnlockType)("unlock_price", UnlockPrice);
}

engine::SpritePtr TaskModel::Icon() const
{
    // The same string names a dinosaur for this purpose and a construction for the others. An
    // unknown construction gives a null icon.
    if (Purpose == TaskPurpose::FindDino)
        return SpriteManager::Instance().GetDinoHoleBodyIcon(PurposeIconStr);
    const ConstructionItemModel* building = Constructions().ItemModel(PurposeIconStr);
    return building ? SpriteManager::Instance().GetConstructionIcon(building->IconPath()) : nullptr;
}

NPCModel::NPCModel(const NPCMetaData& metaData, Level level)
    : ID(ZOKA::Utility::BaseUtilities::UUID()), MetaData(metaData), level(level), lastMovingTime(engine::RunTime())
{}

const NPCModel::PurposeModel* NPCModel::CurrentPurposeModel() const
{
    // With four stops and doneIndex 1, the current stop is at index 2; at doneIndex 3 there is
    // none and the result is null. The pointer leads into the list, so it is valid only while the
    // list is unchanged.
    return doneIndex + 1 < std::ssize(*purposes) ? &(*purposes)[doneIndex + 1] : nullptr;
}

bool NPCModel::IsOnTour() const
{
    const PurposeModel* stop = CurrentPurposeModel();
    return stop && (stop->Purpose == Purpose::Nest || stop->Purpose == Purpose::Construction);
}

void NPCModel::ChangeStatus(PurposeStatus status)
{
    CurrentPurposeStatus = status;
    // Done moves on to the next stop at once, so reporting it twice for one stop would skip the
    // following one.
    if (status == PurposeStatus::Done)
        ++doneIndex;
}

bool NPCModel::SetPurposeToID(std::string_view id)
{
    // Looks forward only, and the stops passed over count as done. From A in A, B, C, Leave, the
    // id C makes C current; an unknown id returns false with Leave as the current stop. This
    // relies on Leave coming after the touring purposes in the enum.
    for (; CurrentPurposeModel() && CurrentPurposeModel()->Purpose < Purpose::Leave; ++doneIndex) {
        if (CurrentPurposeModel()->Destination.Name == id)
            return true;
    }
    return false;
}

void NPCModel::SkipTo(Purpose end)
{
    // Each skipped stop resets the status to Move, so the visitor heads for the new one. If
    // nothing is skipped, the status stays as it was.
    for (; CurrentPurposeModel() && CurrentPurposeModel()->Purpose < end; ++doneIndex)
        CurrentPurposeStatus = PurposeStatus::Move;
}

std::vector<NPCModel::PurposeModel> NPCModel::VisitReleasePurpose() const
{
    // Works on a copy, which includes constructions already visited.
    std::vector<PurposeModel> stops = *purposes;
    std::erase_if(stops, [](const PurposeModel& stop) { return stop.Purpose != Purpose::Construction; });
    return stops;
}

} // namespace KRGame
