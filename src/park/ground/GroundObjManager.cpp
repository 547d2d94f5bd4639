/*
 * Finds the presenters of plots by id and passes refreshes and placements on to the scene. Lookups
 * fill a cache as they go. The ground root and the park scene have to be registered first, and
 * again after RebornNeeded, which drops both along with the cache.
 */
#include "park/ground/GroundObjManager.h"

#include "park/ground/GroundItemPresenter.h"
#include "playscreen/scene/ParkScenePresenter.h"

void GroundObjManager::RebornNeeded()
{
    grounds = nullptr;
    parkScenePresenter = nullptr;
    presenters.clear();
}

void GroundObjManager::RegistParkScenePresenter(ParkScenePresenter& scene)
{
    parkScenePresenter = scene;
}

GroundItemPresenter* GroundObjManager::GroundItemPresenterForGID(const std::string& gid)
{
    // A cached entry that has become empty counts as a miss, and is looked up again and
    // overwritten.
    if (const auto cached = presenters.find(gid); cached != presenters.end() && cached->second)
        return cached->second;
    const engine::Object* plot = grounds ? grounds->Find(gid) : nullptr;
    if (!plot)
        return nullptr;
    return presenters[gid] = plot->Get<GroundItemPresenter>();
}

bool GroundObjManager::UnlockAndShowGroundItem(const KRGame::GroundItemModel* origin, std::string_view side,
                                               bool animated)
{
    // The scene is used without a test, so it must be registered before this call.
    return parkScenePresenter->ShowGroundItem(origin, side, ParkScenePresenter::GenGroundMoment::Gaming, animated);
}

void GroundObjManager::RefreshAliveGrounds()
{
    if (!grounds)
        return;
    // Walks the scene and not the cache, which holds only the plots that were asked for.
    for (const engine::Object* plot : grounds->Children()) {
        if (auto* presenter = plot->Get<GroundItemPresenter>())
            presenter->RefreshStatus();
    }
}

void GroundObjManager::TryRefreshGround(const std::string& gid)
{
    if (GroundItemPresenter* presenter = GroundItemPresenterForGID(gid))
        presenter->RefreshStatus();
}
