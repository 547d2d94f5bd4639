/*
 * Builds the park's tables and the walkable ground for visitors and dinosaurs, checks them against
 * each other and the built models, and then writes them with a map.
 */
#include "kit/Baker.h"
#include "tables/Map.h"
#include "tables/Navigation.h"
#include "tables/checks/Checks.h"

namespace {

using namespace content;

void BakeTables(Baker& baker)
{
    const park::Park& park = park::ThePark();
    const tables::Tables tables = tables::MakeTables(park);
    NavBake visitors(tables::VisitorGround(park));
    NavBake dinos(tables::DinoGround(park));
    // The buildings are baked first, since the marks must be seen past them.
    tables::CheckContent(tables, park, tables::ReadBuiltModels(park, baker.AssetFolder()), visitors, dinos);

    // The address doubles as the path, so "Data/BuildingItems" becomes Data/BuildingItems.json,
    // indented by one tab per level.
    for (const auto& [address, table] : tables)
        baker.Write(address + ".json", table.dump(1, '\t'));
    baker.Write("Layout/Navigation/Visitors.json", visitors.Json());
    baker.Write("Layout/Navigation/Dinos.json", dinos.Json());
    baker.Write("Layout/Map.png", tables::DrawMap(park));
}

} // namespace

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, BakeTables);
}
