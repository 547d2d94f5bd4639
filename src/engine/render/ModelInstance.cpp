/*
 * Turns a model's list of nodes into objects below a root, and gives each node that has a mesh a
 * renderer linked to the root's ModelInstance. Through that link a renderer can reach
 * PrepareToDraw, which runs the pose callback at most once a frame.
 */
#include "engine/render/ModelInstance.h"

#include "engine/assets/Assets.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"

namespace engine {

void ModelInstance::PrepareToDraw()
{
    // The frame is recorded before the callback runs, so a second call in the same frame does
    // nothing. With no callback, posedFrame is left as it was.
    if (poseForDrawing && std::exchange(posedFrame, FrameCount()) != FrameCount())
        Guarded(poseForDrawing);
}

bool HasModel(std::string_view address)
{
    return HasAssetFile(address, Model::EXTENSION);
}

ModelInstance& AddModel(Object& root, std::string_view address)
{
    const ModelPtr model = LoadAsset<Model>(address);
    return AddModel(root, model ? model : std::make_shared<Model>());
}

ModelInstance& AddModel(Object& root, ModelPtr model)
{
    auto& instance = root.Add<ModelInstance>(std::move(model));
    for (const ModelNode& node : instance.model->nodes) {
        // Parents come before their children in the list, so this entry has already been filled.
        Object& parent = node.parent < 0 ? root : *instance.nodes[node.parent];
        Object& object = parent.AddChild(node.name, node.position);
        object.SetLocalRotation(node.rotation).SetLocalScale(node.scale);
        instance.nodes.emplace_back(object);
        if (!node.mesh)
            continue;
        Renderer& renderer = node.mesh->bones.empty() ? object.Add<MeshRenderer>(node.mesh)
                                                      : object.Add<SkinnedMeshRenderer>(node.mesh, root);
        renderer.model = &instance;
    }
    return instance;
}

} // namespace engine
