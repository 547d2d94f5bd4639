#pragma once

#include "engine/devices/Display.h"
#include "platform/gl/FrameStats.h"

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <vector>

namespace platform {

/// A screen that needs no desktop, and draws the running engine's scene only when asked. OpenGL is started on the first
/// request, which throws when there is none.
class OffscreenDisplay : public engine::Display {
public:
    explicit OffscreenDisplay(int width = 540, int height = 960);
    ~OffscreenDisplay() override;

    engine::Vec2 Size() const override { return size; }
    void Resize(int width, int height) { size = {width, height}; }
    /// As a window does, so that whatever drawing moves is where it would be for a player.
    void DrawEveryFrame(bool value) { drawsEveryFrame = value; }
    void Draw() override
    {
        if (drawsEveryFrame)
            Render();
    }

    /// Draws, and waits for the last pixel.
    FrameStats Render();
    /// Draws, and gives the RGB pixels with the top row first.
    std::vector<glm::u8vec3> Capture();
    /// Draws. Makes the file's folder if need be, and throws when it cannot be written.
    void SavePng(const std::filesystem::path& file);

private:
    struct Graphics;

    glm::ivec2 size;
    std::unique_ptr<Graphics> graphics;
    bool drawsEveryFrame = false;
};

} // namespace platform
