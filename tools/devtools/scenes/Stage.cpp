/*
 * Furnishes a scene with a camera, boxes and a floor. A block's position is its foot, and the
 * floor is itself a block.
 */
#include "devtools/scenes/Stage.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace devtools {

void AddCamera(Object& scene, Vec3 target, float distance)
{
    Object& camera = scene.AddChild("Main Camera").SetTag(MAIN_CAMERA_TAG).SetLocalEulerAngles({55, 0, 0});
    // The tilt must be set before this, because backing off from the target goes along Forward().
    camera.SetLocalPosition(target - camera.Forward() * distance).Add<Camera>();
}

Object& AddBlock(Object& parent, std::string_view name, Vec3 position, Vec3 size, Color color)
{
    Object& block = parent.AddChild(name, position);
    block.AddChild("Box", UP * size.y / 2.0f).Add<MeshRenderer>(MakeBoxMesh(size)).SetMaterials({MakeMaterial(color)});
    return block;
}

void AddFloor(Object& scene, Vec3 center, float size)
{
    const Vec3 extent{size, 1, size};
    // One unit thick, so lowering it by UP brings its top level with `center`.
    AddBlock(scene, "Floor", center - UP, extent, Color::Hex(0x8CCB5E)).Add<BoxCollider>(extent, UP / 2.0f);
}

} // namespace devtools
