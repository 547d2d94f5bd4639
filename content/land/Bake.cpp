/*
 * Builds one model for each plot of the park, plus the wild isle, and hands them to the baker as
 * .glb files. A plot's pieces go into named nodes: the base, its dressing, the walls, the two
 * states of its pen and the barriers.
 */
#include "kit/Baker.h"
#include "land/Fences.h"
#include "land/Scenery.h"
#include "land/Terrain.h"
#include "land/WildIsle.h"

namespace content::land {
namespace {

using namespace park;

Model PlotModel(const Plot& plot)
{
    // The seed comes from the cell alone, so no plot depends on which thread bakes it: row 2,
    // column 3 gives 5203. The builders below share this one stream, so reordering them changes
    // what the later ones draw.
    Random random(static_cast<std::uint32_t>(plot.cell.row * 100 + plot.cell.column + 5000));
    Model model;
    const auto add = [&](std::string name, const Mesh& mesh) {
        // An empty mesh makes no node. The others move from world space to the plot's pivot.
        if (!mesh.triangles.empty())
            model.Add(std::move(name), mesh.At(-plot.Pivot()));
    };

    Mesh base = Terrain(plot, random);
    if (plot.kind == PlotKind::Ground) {
        base += Streets(plot, random);
    }
    // What stands on the ground is a node of its own, so that the layout's checks can see what it hides.
    const Mesh dressing = plot.kind == PlotKind::Ground ? Scenery(plot, random) : Mesh{};
    for (const Segment& rail : plot.rails)
        base += Railing(plot, rail);
    add("Base", base);
    add(std::string(Plot::DRESSING_NODE), dressing);

    for (const auto& [side, wall] : plot.walls)
        add(fmt::format("Wall{}", NameOf(side)), Railing(plot, wall.line));
    if (plot.pen) {
        add("Level1", WildGround(plot, random));
        add("Level2", Pen(plot, random));
        for (const auto& [side, line] : plot.pen->barriers)
            add(fmt::format("Barrier{}", NameOf(side)), Barrier(plot, line));
    }
    return model;
}

void BakeLand(Baker& baker)
{
    const auto& plots = ThePark().plots;
    InParallel(plots.size(), [&](std::size_t i) {
        baker.Write("Models/Grounds/" + plots[i].Id() + ".glb", ToGlb(PlotModel(plots[i])));
    });
    baker.Write("Models/Grounds/WildIsle.glb", ToGlb(WildIsleModel()));
}

} // namespace
} // namespace content::land

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, content::land::BakeLand);
}
