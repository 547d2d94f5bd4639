#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace engine {

class ModelInstance;
struct Pass;

/// Something that is drawn, by the cameras that see its object's layer or by the canvas that it lies in.
class Renderer : public EngineComponent {
public:
    /// One for each part of the mesh. A part with none is drawn as its file says.
    const std::vector<MaterialPtr>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialPtr> value) { materials = std::move(value); }
    void SetMaterial(MaterialPtr material, int slot = 0);

    /// Multiplies all its colours.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    float Alpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }

    /// Among sprites, particles and world canvases, a higher order is drawn later; equals go from far to near.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Shown faintly through whatever stands nearer the camera and hides it: what the player must never lose sight of.
    bool IsSeenThroughCover() const { return seenThroughCover; }
    void SetSeenThroughCover(bool value) { seenThroughCover = value; }

    /// Whether this frame or the last drew it. Never true with no window, so no rule of the game may hang on it.
    bool IsVisible() const;
    virtual Bounds WorldBounds() const = 0;

protected:
    void OnCreate() override;
    /// Adds what it looks like to `pass`.
    virtual void Draw(Pass& pass) = 0;

    /// The model that it is a part of, if any.
    Ref<ModelInstance> model;

private:
    friend class FrameComposer;
    friend ModelInstance& AddModel(Object& root, std::shared_ptr<const struct Model> model);

    std::vector<MaterialPtr> materials;
    Color tint;
    int sortingOrder = 0;
    bool seenThroughCover = false;
    std::int64_t drawnFrame = -2;
};

/// Shows every renderer at and below `root` through cover: what the player must never lose sight of.
void KeepInSight(Object& root);

} // namespace engine
