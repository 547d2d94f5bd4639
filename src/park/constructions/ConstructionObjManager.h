/*
 * Leads from construction ids to objects in the scene. The two Regist methods supply the park
 * scene and the root that is searched, and the other methods depend on them. Presenters are
 * remembered by id, in a separate map for each presenter type.
 */
#pragma once

#include "engine/scene/Object.h"
#include "park/constructions/ConstructionItemModel.h"

// Declared only by name, so code that calls into these presenters has to include their headers
// itself.
class ParkScenePresenter;
namespace ZOKA::Game::PlayRoom {
class BaseEntertainmentPresenter;
}
namespace ZOKA::KRGame::PlayRoom {
class ConstructionItemPresenter;
}

namespace ZOKM::KRGame::PlayRoom {

/// The constructions' objects in the scene. A lookup gives null for one that is not there, or no longer.
class ConstructionObjManager {
public:
    using ItemPresenter = ZOKA::KRGame::PlayRoom::ConstructionItemPresenter;
    using RidePresenter = ZOKA::Game::PlayRoom::BaseEntertainmentPresenter;

    void RegistParkScenePresenter(::ParkScenePresenter& presenter);
    void RegistConstructions(engine::Object& root) { constructions = root; }
    ::ParkScenePresenter* ParkScenePresenter() const { return parkScene; }

    // Not const, as a lookup may fill the map.
    ItemPresenter* ConstructionItemPresenterForConstructionID(const std::string& constructionId);
    RidePresenter* BaseEntertainmentPresenterForConstructionID(const std::string& constructionId);
    engine::Object* ConsTransformForConstructionID(const std::string& constructionId) const;

    void TryRefreshConstruction(const std::string& constructionId);
    bool UnlockAndShowConstructionItem(ConstructionItemModel& model, bool animated) const;
    bool TryShowConstructionItem(ConstructionItemModel& model, bool animated) const;

private:
    engine::Ref<engine::Object> constructions;
    engine::Ref<::ParkScenePresenter> parkScene;
    // A key proves nothing about the scene, since a lookup that fails leaves an empty entry
    // behind.
    std::unordered_map<std::string, engine::Ref<ItemPresenter>> itemPresenters;
    std::unordered_map<std::string, engine::Ref<RidePresenter>> ridePresenters;
};

} // namespace ZOKM::KRGame::PlayRoom
