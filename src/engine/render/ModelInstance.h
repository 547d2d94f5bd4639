#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace engine {

/// What `AddModel` leaves on a model's root.
class ModelInstance : public EngineComponent {
public:
    explicit ModelInstance(ModelPtr model) : model(std::move(model)) {}

    const Model& GetModel() const { return *model; }
    /// The objects made for the model's nodes, in the same order.
    const std::vector<Ref<Object>>& Nodes() const { return nodes; }

    /// Set by an animator, so that it need pose only what is seen: called just before the model is drawn, once a frame.
    std::function<void()> poseForDrawing;
    void PrepareToDraw();
    /// The frame in which it was last posed for drawing; -1 before the first.
    std::int64_t PosedFrame() const { return posedFrame; }

private:
    friend ModelInstance& AddModel(Object& root, ModelPtr model);

    ModelPtr model;
    std::vector<Ref<Object>> nodes;
    std::int64_t posedFrame = -1;
};

bool HasModel(std::string_view address);
/// Builds the model's nodes as named descendants of `root`, each with its renderer. A model that is missing or damaged
/// is reported, and adds no nodes.
ModelInstance& AddModel(Object& root, std::string_view address);
ModelInstance& AddModel(Object& root, ModelPtr model);

} // namespace engine
