#pragma once

#include "dinos/actor/DinoPresenter.h"

/// The stage on which the homeless stand during the merge game.
class DinoMergePlatformPresenter : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "DinoMergePlatform";

    engine::Ref<engine::Object> model;
    /// Each child is a place.
    engine::Ref<engine::Object> positionContainer;
    engine::Ref<engine::Object> dinoContainer;

    /// In the order they were placed. One that was merged away reads as null.
    const std::vector<engine::Ref<DinoPresenter>>& Dinos() const { return dinos; }
    /// Does nothing once every place is taken.
    void CreateDino(const KRGame::DinoPtr& dino);
    void Destroy() { engine::Destroy(&Self()); }

private:
    std::vector<engine::Ref<DinoPresenter>> dinos;
};
