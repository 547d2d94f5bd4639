/*
 * Loads the layouts of all plots from one JSON asset into a single shared table and finds them by
 * ground ID. The Describe methods tie each member to its key in the data.
 */
#include "park/ground/PlotLayout.h"

namespace {

struct PlotLayouts {
    using ByID = engine::OrderedMap<std::string, PlotLayout>;

    ByID plots = engine::ReadJsonAsset<ByID>("Layout/Plots");
};

} // namespace

const PlotLayout* PlotLayout::Of(const std::string& groundID)
{
    // The pointer leads into the shared table, so callers don't own it.
    return engine::Single<PlotLayouts>().plots.Find(groundID);
}

void PlotLayout::Pen::Describe(engine::Record& record)
{
    record("nest", nest)("upgradeZone", upgradeZone)("previewZone", previewZone)("solids", solids);
    record("fences", fences)("barriers", barriers)("wanderPoints", wanderPoints);
}

void PlotLayout::Nest::Describe(engine::Record& record)
{
    record("id", id)("innerZone", innerZone)("outerZone", outerZone)("billboard", billboard);
}

void PlotLayout::Describe(engine::Record& record)
{
    // `wallSwitch` is stored as "switch", a word that C++ reserves.
    record("floors", floors)("solids", solids)("sides", sides)("switch", wallSwitch);
    record("digSites", digSites)("pen", pen)("nest", nest);
}
