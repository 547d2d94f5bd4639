#pragma once

#include "core/kit/Kit.h"
#include "engine/Prelude.h"

/// The badge with a dinosaur's level.
class DinoLevelIconPresenter : public engine::Component {
public:
    std::vector<engine::SpritePtr> levelSprites;
    engine::Ref<engine::ui::Image> icon;

    /// A level that has no picture changes nothing.
    void SetLevel(int level);
};

/// Adds the child "LevelIcon" on any canvas.
DinoLevelIconPresenter& AddLevelIcon(kit::Parent parent, const kit::Place& place);
