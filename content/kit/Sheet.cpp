/*
 * Draws models side by side in one labelled PNG. AddCells loads a file, empties its hidden parts
 * and makes a cell for every mix of clip, time and view; ContactSheetPng then sizes the grid and
 * renders the cells in parallel. Names of views are resolved while cells are gathered, so an
 * unknown one throws before any drawing.
 */
#include "kit/Sheet.h"

#include "kit/Baker.h"
#include "kit/Glb.h"

#include <fmt/format.h>

#include <cmath>

namespace content {
namespace {

constexpr int LABEL_HEIGHT = 14;
constexpr Color BACKDROP = 0xCFE8D5;

const std::map<std::string, View> VIEWS{{"game", GAME_VIEW}, {"building", BUILDING_VIEW}, {"creature", CREATURE_VIEW},
                                        {"front", {180, 5}}, {"side", {270, 5}},          {"top", {0, 89}}};

struct Cell {
    std::string label;
    Mesh mesh;
    View view;
};

// Known names go first, then a pair of degrees: "30:15" is a yaw of 30 and a pitch of 15.
View ParseView(const std::string& text)
{
    if (VIEWS.contains(text))
        return VIEWS.at(text);
    View view;
    if (std::sscanf(text.c_str(), "%f:%f", &view.yaw, &view.pitch) != 2)
        throw std::runtime_error("unknown view " + text);
    return view;
}

// Empties the mesh of a named node and of everything below it. The nodes themselves stay in the
// tree.
void Hide(Node& node, const std::vector<std::string>& names, bool parentHidden = false)
{
    const bool hidden = parentHidden || std::find(names.begin(), names.end(), node.name) != names.end();
    if (hidden)
        node.mesh = {};
    for (Node& child : node.children)
        Hide(child, names, hidden);
}

void AddCells(std::vector<Cell>& cells, const std::filesystem::path& path, const SheetOptions& options)
{
    Model model = FromGlb(ReadFile(path));
    Hide(model, options.hidden);
    // Two clips, three times and two views make 12 cells. An empty list of any of them makes none.
    // Hidden parts are gone by now, so they count towards neither size nor triangles.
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

} // namespace

std::string ContactSheetPng(const std::vector<std::filesystem::path>& models, const SheetOptions& options)
{
    std::vector<Cell> cells;
    for (const auto& path : models)
        AddCells(cells, path, options);
    const int count = static_cast<int>(cells.size());
    // Ten cells give ceil(sqrt(14)) = 4 columns, and the row count rounds up to (10 + 3) / 4 = 3.
    // Without cells there are 0 columns, which is why the division below uses at least 1.
    const int columns =
        options.columns > 0 ? options.columns : std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.4))));
    // The label has two lines, so a cell needs two label heights below its picture.
    const glm::ivec2 pitch(options.cell, options.cell + 2 * LABEL_HEIGHT);
    Bitmap sheet(columns * pitch.x, (count + columns - 1) / std::max(columns, 1) * pitch.y);
    sheet.Fill({0, 0}, {sheet.Width(), sheet.Height()}, BACKDROP);
    InParallel(cells.size(), [&](std::size_t index) {
        const Cell& cell = cells[index];
        // With 4 columns and cells of 200, index 6 is column 2 of row 1 and starts at (400, 228).
        const glm::ivec2 corner = glm::ivec2(index % columns, index / columns) * pitch;
        sheet.Draw(Render(cell.mesh, {.view = cell.view, .size = glm::ivec2(options.cell)}), corner);
        sheet.Label(cell.label, corner + glm::ivec2(6, options.cell), palette::BLACK);
    });
    return sheet.Png();
}

} // namespace content
