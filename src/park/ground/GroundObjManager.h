#pragma once

#include "engine/scene/Object.h"

#include <unordered_map>

class GroundItemPresenter;
class ParkScenePresenter;
namespace KRGame {
struct GroundItemModel;
}

/// The plots' objects in the scene.
class GroundObjManager : public engine::Owner {
public:
    void Awake() {}
    void RebornNeeded();
    void RegistGrounds(engine::Object& root) { grounds = root; }
    void RegistParkScenePresenter(ParkScenePresenter& scene);

    /// Null while the plot is not in the scene.
    GroundItemPresenter* GroundItemPresenterForGID(const std::string& gid);
    /// Places the origin's neighbour on that side.
    bool UnlockAndShowGroundItem(const KRGame::GroundItemModel* origin, std::string_view side, bool animated);
    void RefreshAliveGrounds();
    void TryRefreshGround(const std::string& gid);

private:
    engine::Ref<engine::Object> grounds;
    engine::Ref<ParkScenePresenter> parkScenePresenter;
    std::unordered_map<std::string, engine::Ref<GroundItemPresenter>> presenters;
};
