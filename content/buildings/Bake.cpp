/*
 * Bakes the park's constructions into GLB models and PNG icons. RunBaker is handed Bake, which
 * gathers one job for each distinct model name and runs the jobs in parallel. A job builds its
 * model, writes it whole, then draws the icon from a trimmed copy. The parallel jobs share the
 * Baker and the park's list, but each builds a model of its own. Two props that belong to no
 * construction are written last, without icons.
 */
#include "buildings/Buildings.h"
#include "catalogue/park/Park.h"
#include "kit/Kit.h"

namespace content::buildings {
namespace {

using park::Construction;

struct Job {
    // Points into the park's list, which must stay in place until the parallel jobs are done.
    const Construction* construction;
    int stage;
};

Model ModelOf(const Construction& construction, int stage)
{
    // Wharves, decorations and services take no stage, so one construction of these kinds gives
    // the same model at every stage.
    switch (construction.function) {
    case park::Function::Shop: return Shop(construction, stage);
    case park::Function::Gate: return Gate(construction, stage);
    case park::Function::Wharf: return Wharf(construction);
    case park::Function::Ride: return Ride(construction, stage);
    case park::Function::Decoration: return Decoration(construction);
    default: return Service(construction);
    }
}

/// Leaves out what lies far from the building itself, which would make it tiny.
Mesh Portrait(Model model, const Construction& construction)
{
    constexpr float REACH = 6;
    // The model came in by value, so dropping the booth here leaves the caller's model as it was
    // written.
    model.children.remove_if([](const Node& node) { return node.name == "Booth"; });
    // A footprint 10 deep gives -5 - 6 = -11, so what lies further forward than z = -11 is cut
    // off.
    const float front = -construction.footprint.Size().y / 2 - REACH;
    return model.Flattened().Without(Beyond({0, 0, front}, {0, 0, -1}));
}

void Write(Baker& baker, std::string_view name, const Model& model)
{
    baker.Write("Models/Constructions/" + std::string(name) + ".glb", ToGlb(model));
}

void BakeConstruction(Baker& baker, const Construction& construction, int stage)
{
    const Model model = ModelOf(construction, stage);
    Write(baker, construction.Model(stage), model);
    // As the game looks it up: wharves, gates, shops and rides by the model of their stage, the rest by name.
    const bool byModel = construction.Earns() || construction.function == park::Function::Wharf;
    const std::string icon = byModel ? construction.Model(stage) : construction.DisplayKey();
    baker.Write("Icons/Construction/Construction/" + icon + ".png",
                IconPng(Portrait(model, construction), BUILDING_VIEW));
}

void Bake(Baker& baker)
{
    std::set<std::string> names;
    std::vector<Job> jobs;
    for (const Construction& construction : park::ThePark().constructions) {
        for (int stage = 1; stage <= Construction::STAGE_COUNT; ++stage) {
            // Only the first insertion of a name yields true, so stages or constructions that
            // share a model are baked once and no two jobs write the same GLB.
            if (names.insert(construction.Model(stage)).second)
                jobs.push_back({&construction, stage});
        }
    }
    InParallel(jobs.size(), [&](std::size_t i) { BakeConstruction(baker, *jobs[i].construction, jobs[i].stage); });
    Write(baker, park::MENU_BOARD_PROP, MenuBoard());
    Write(baker, park::COIN_CHEST_PROP, CoinChest());
}

} // namespace
} // namespace content::buildings

int main(int argc, char** argv)
{
    return content::RunBaker(argc, argv, content::buildings::Bake);
}
