#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A soft, level shadow at the foot of its object. It turns and scales with it.
class BlobShadow : public Renderer {
public:
    /// Across and along, in the object's units.
    explicit BlobShadow(Vec2 size);
    explicit BlobShadow(float diameter) : BlobShadow(Vec2(diameter)) {}

    void SetSize(Vec2 value) { size = value; }
    Bounds WorldBounds() const override;

private:
    void Draw(Pass& pass) override;

    Vec2 size;
};

} // namespace engine
