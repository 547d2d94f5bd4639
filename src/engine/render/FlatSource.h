#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;

enum class FlatSpace {
    /// Among the things of the world, for every camera that sees the object's layer.
    World,
    /// In front of one camera, after all else that it draws.
    Camera,
    /// After all cameras. World x and y are pixels, and z may span some thousands either way.
    Overlay,
};

/// The base of a canvas: a component that draws by filling a list. Outside `FlatSpace::World`, the renderers below it
/// are drawn only when it adds them to the list.
class FlatSource : public EngineComponent {
public:
    virtual FlatSpace DrawSpace() const = 0;
    /// For `FlatSpace::Camera`. While that is null or off, nothing is drawn.
    virtual Camera* DrawCamera() const { return nullptr; }
    /// A higher order is drawn later.
    virtual int SortingOrder() const { return 0; }
    /// For `FlatSpace::World`: it is not asked to fill while this is out of view.
    virtual Bounds WorldBounds() const { return Bounds::Around(Self().Position(), USUAL_REACH); }
    /// Called for each drawn frame in which it is active and enabled.
    virtual void Fill(DrawList& list) = 0;

protected:
    /// An override must call this.
    void OnCreate() override;

private:
    static constexpr float USUAL_REACH = 8;
};

} // namespace engine
