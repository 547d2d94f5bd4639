/*
 * Reads the fossil kinds and works out how far a fossil's research has come.
 */
#include "dinos/research/FossilModel.h"

#include "core/helpers/GameHelper.h"

namespace KRGame {

FossilMetaModel::Table FossilMetaModel::ReadTable()
{
    return GameHelper::ReadTable<Table>("Data/FossilItems").value_or(Table{});
}

engine::SpritePtr FossilMetaModel::IconSprite() const
{
    return engine::LoadSprite("Icon_" + Icon);
}

void FossilMetaModel::Describe(engine::Record& record)
{
    // These names are the keys in the data table, so both must change together.
    record("id", ID)("duration", Duration)("icon", Icon)("model", Model)("opts", ProbabilityModels);
}

FossilModel::FossilCloningStatus FossilModel::CurrentCloningStatus() const
{
    // The default of -1 means that research has not begun.
    if (EndCloningTSUseMS <= 0)
        return FossilCloningStatus::NotCloningYet;
    // Finished from the very millisecond of the end time onwards.
    return engine::UnixMs() < EndCloningTSUseMS ? FossilCloningStatus::Cloning : FossilCloningStatus::Finished;
}

void FossilModel::Describe(engine::Record& record)
{
    record("id", ID)("meta_id", MetaID)("end_cloning_ts", EndCloningTSUseMS)("added_ts", AddedTS);
}

} // namespace KRGame
