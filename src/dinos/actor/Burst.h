#pragma once

#include "engine/Prelude.h"
#include "engine/render/ParticleSystem.h"

/// Adds a child that, when played, throws up `count` of that picture of Effects/, out to about `reach` units.
inline engine::ParticleSystem& AddBurst(engine::Object& parent, std::string_view name, std::string_view picture,
                                        std::vector<engine::Color> colors, int count, float reach)
{
    return parent.AddChild(name).Add<engine::ParticleSystem>(engine::ParticleSettings{
        .sprite = engine::LoadSprite(fmt::format("Effects/{}", picture)),
        .playOnEnable = false,
        .burst = count,
        .area = engine::Vec3(reach / 4),
        .cone = 75,
        .speed = {reach * 1.5f, reach * 3},
        .drag = 3,
        .lifetime = {0.8f, 1.3f},
        .size = {reach / 4, reach / 2.5f},
        .angle = {-20, 20},
        .colors = std::move(colors),
    });
}
