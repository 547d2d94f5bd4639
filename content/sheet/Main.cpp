/*
 * Command-line tool that reads its arguments into SheetOptions, has ContactSheetPng draw the
 * models and writes the PNG. Failures while drawing or writing go to stderr and end with exit code
 * 1.
 */
#include "kit/Sheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>

int main(int argc, char** argv)
{
    std::string output;
    std::vector<std::filesystem::path> models;
    content::SheetOptions options;
    CLI::App app("Draws baked models to a contact sheet: one cell for each model, clip, time and view.");
    const auto addList = [&](const char* name, auto& values, const char* help) {
        // Each use of the option takes one argument, which is split at commas. Otherwise `--view
        // side,top a.glb` would swallow the model as another view.
        app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    app.add_option("output", output, "The PNG to write")->required();
    app.add_option("models", models, "The .glb files to draw")->required();
    addList("--view", options.views, "game, building, creature, front, side, top or YAW:PITCH; several with commas");
    addList("--clip", options.clips, "Clips to pose the models in");
    addList("--time", options.times, "Seconds into the clip");
    addList("--hide", options.hidden, "Nodes to leave out, with all below them");
    app.add_option("--cell", options.cell, "The side of a cell in pixels")->check(CLI::Range(32, 2048));
    app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    try {
        // Binary mode keeps Windows from changing line-feed bytes inside the PNG.
        std::ofstream out(output, std::ios::binary);
        // Flushing before the test also catches a late failure, such as a full disk, which the
        // stream's destructor would swallow.
        if (!(out << content::ContactSheetPng(models, options)).flush())
            throw std::runtime_error("cannot write " + output);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fernvale-sheet: {}\n", error.what());
        return 1;
    }
}
