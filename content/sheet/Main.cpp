#include "kit/Kit.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>

namespace content {
namespace {

constexpr int LABEL_HEIGHT = 14;
constexpr Color BACKDROP = 0xCFE8D5;

const std::map<std::string, View> VIEWS{{"game", GAME_VIEW}, {"building", BUILDING_VIEW}, {"creature", CREATURE_VIEW},
                                        {"front", {180, 5}}, {"side", {270, 5}},          {"top", {0, 89}}};

struct Options {
    std::string output;
    std::vector<std::filesystem::path> models;
    std::vector<std::string> views{"building"};
    std::vector<std::string> clips{""};
    std::vector<float> times{0};
    std::vector<std::string> hidden;
    int cell = 240;
    int columns = 0;
};

struct Cell {
    std::string label;
    Mesh mesh;
    View view;
};

View ParseView(const std::string& text)
{
    if (VIEWS.contains(text))
        return VIEWS.at(text);
    View view;
    if (std::sscanf(text.c_str(), "%f:%f", &view.yaw, &view.pitch) != 2)
        throw std::runtime_error("unknown view " + text);
    return view;
}

void Hide(Node& node, const std::vector<std::string>& names, bool parentHidden = false)
{
    const bool hidden = parentHidden || std::find(names.begin(), names.end(), node.name) != names.end();
    if (hidden)
        node.mesh = {};
    for (Node& child : node.children)
        Hide(child, names, hidden);
}

void AddCells(std::vector<Cell>& cells, const std::filesystem::path& path, const Options& options)
{
    Model model = FromGlb(ReadFile(path));
    Hide(model, options.hidden);
    for (const std::string& clip : options.clips) {
        for (const float time : options.times) {
            const Mesh mesh = model.Flattened(clip, time);
            const Vec3 size = mesh.Extent().Size();
            const std::string detail = clip.empty() ? fmt::format("{:.1f} x {:.1f} x {:.1f}", size.x, size.y, size.z)
                                                    : fmt::format("{} {}s", clip, time);
            for (const std::string& view : options.views)
                cells.push_back({fmt::format("{}  {} tris\n{}", path.stem().string(), mesh.triangles.size(), detail),
                                 mesh, ParseView(view)});
        }
    }
}

Bitmap DrawSheet(const std::vector<Cell>& cells, const Options& options)
{
    const int count = static_cast<int>(cells.size());
    const int columns =
        options.columns > 0 ? options.columns : std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.4))));
    const glm::ivec2 pitch(options.cell, options.cell + 2 * LABEL_HEIGHT);
    Bitmap sheet(columns * pitch.x, (count + columns - 1) / columns * pitch.y);
    sheet.Fill({0, 0}, {sheet.Width(), sheet.Height()}, BACKDROP);
    InParallel(cells.size(), [&](std::size_t index) {
        const Cell& cell = cells[index];
        const glm::ivec2 corner = glm::ivec2(index % columns, index / columns) * pitch;
        sheet.Draw(Render(cell.mesh, {.view = cell.view, .size = glm::ivec2(options.cell)}), corner);
        sheet.Label(cell.label, corner + glm::ivec2(6, options.cell), palette::BLACK);
    });
    return sheet;
}

void WriteSheet(const Options& options)
{
    std::vector<Cell> cells;
    for (const auto& path : options.models)
        AddCells(cells, path, options);
    std::ofstream out(options.output, std::ios::binary);
    if (!(out << DrawSheet(cells, options).Png()).flush())
        throw std::runtime_error("cannot write " + options.output);
}

} // namespace
} // namespace content

int main(int argc, char** argv)
{
    content::Options options;
    CLI::App app("Draws baked models to a contact sheet: one cell for each model, clip, time and view.");
    const auto addList = [&](const char* name, auto& values, const char* help) {
        app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    app.add_option("output", options.output, "The PNG to write")->required();
    app.add_option("models", options.models, "The .glb files to draw")->required();
    addList("--view", options.views, "game, building, creature, front, side, top or YAW:PITCH; several with commas");
    addList("--clip", options.clips, "Clips to pose the models in");
    addList("--time", options.times, "Seconds into the clip");
    addList("--hide", options.hidden, "Nodes to leave out, with all below them");
    app.add_option("--cell", options.cell, "The side of a cell in pixels")->check(CLI::Range(32, 2048));
    app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    try {
        content::WriteSheet(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fernvale-sheet: {}\n", error.what());
        return 1;
    }
}
