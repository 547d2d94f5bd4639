// Contact sheets of every baked model, each labelled with its size and triangles.

#include "kit/Sheet.h"
#include "playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

// One contact sheet: the picture's name, the folders its models come from, relative to the asset
// folder, and its layout.
struct Sheet {
    const char* name;
    std::vector<const char*> folders;
    content::SheetOptions options;
};

// Looks directly in each folder and not below it, so "Models/Dinos" leaves "Models/Dinos/Meshes"
// to its own sheet. Directory order is unspecified; sorting the paths keeps each model's place
// stable between runs. At least one folder must be given, as the error names the first.
std::vector<std::filesystem::path> ModelsIn(const std::vector<const char*>& folders)
{
    std::vector<std::filesystem::path> models;
    for (const char* folder : folders)
        for (const auto& entry : std::filesystem::directory_iterator(engine::App().AssetFolder() / folder))
            if (entry.path().extension() == ".glb")
                models.push_back(entry.path());
    std::ranges::sort(models);
    if (models.empty())
        throw Broken(fmt::format("no models in {}", folders.front()));
    return models;
}

const Exhibit MODELS("models", [](Photographer& camera) {
    // The empty folder of "models-skins" stands for the asset folder itself, since joining an
    // empty path adds no directory.
    const std::vector<Sheet> sheets{
        {"models-dinos", {"Models/Dinos"}, {.views = {"creature"}, .cell = 200, .columns = 10}},
        {"models-dino-levels", {"Models/Dinos/Meshes"}, {.views = {"creature"}, .cell = 160, .columns = 15}},
        {"models-constructions", {"Models/Constructions"}, {.views = {"game"}, .cell = 240, .columns = 10}},
        {"models-things", {"Models/Things"}, {.views = {"game"}, .cell = 200, .columns = 10}},
        {"models-people", {"Models/People", "Models/Visitors"}, {.views = {"front"}, .cell = 200, .columns = 10}},
        {"models-skins", {""}, {.views = {"front"}, .cell = 160, .columns = 10}},
        {"models-grounds", {"Models/Grounds"}, {.views = {"top"}, .cell = 160, .columns = 15}},
    };
    // Keep saves the finished sheet without the label check that Shoot makes.
    for (const Sheet& sheet : sheets)
        camera.Keep(sheet.name, content::ContactSheetPng(ModelsIn(sheet.folders), sheet.options));
});

} // namespace
} // namespace playtest
