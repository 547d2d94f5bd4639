/*
 * Finds the scene objects of constructions by id and passes show and refresh requests on to
 * presenters. A lookup goes from the id to an object under the registered root, then to a
 * component on it, which is remembered for the next call. Until root and park scene are
 * registered, lookups find nothing and the show calls return false.
 */
#include "park/constructions/ConstructionObjManager.h"

#include "park/constructions/ConstructionItemPresenter.h"
#include "park/rides/BaseEntertainmentPresenter.h"
#include "playscreen/scene/ParkScenePresenter.h"

namespace ZOKM::KRGame::PlayRoom {
namespace {

template <class Presenter>
Presenter* Remembered(engine::Ref<Presenter>& entry, const ConstructionObjManager& manager, const std::string& id)
{
    // A failed search leaves the entry empty, so the next call searches again and finds a
    // construction that was placed in the meantime.
    if (!entry) {
        if (const engine::Object* root = manager.ConsTransformForConstructionID(id))
            entry = root->Get<Presenter>();
    }
    return entry;
}

} // namespace

void ConstructionObjManager::RegistParkScenePresenter(::ParkScenePresenter& presenter)
{
    parkScene = presenter;
}

ConstructionObjManager::ItemPresenter*
ConstructionObjManager::ConstructionItemPresenterForConstructionID(const std::string& constructionId)
{
    return Remembered(itemPresenters[constructionId], *this, constructionId);
}

ConstructionObjManager::RidePresenter*
ConstructionObjManager::BaseEntertainmentPresenterForConstructionID(const std::string& constructionId)
{
    return Remembered(ridePresenters[constructionId], *this, constructionId);
}

engine::Object* ConstructionObjManager::ConsTransformForConstructionID(const std::string& constructionId) const
{
    // Searches anew on each call; only presenters are remembered.
    return constructions && !constructionId.empty() ? constructions->Find(constructionId) : nullptr;
}

// Does nothing for a construction without a presenter in the scene.
void ConstructionObjManager::TryRefreshConstruction(const std::string& constructionId)
{
    if (auto* presenter = ConstructionItemPresenterForConstructionID(constructionId))
        presenter->RefreshStatus();
}

bool ConstructionObjManager::UnlockAndShowConstructionItem(ConstructionItemModel& model, bool animated) const
{
    // False also when no park scene is registered, not only when the scene declines.
    return parkScene && parkScene->ShowConstructionItem(&model, ParkScenePresenter::GenGroundMoment::Gaming, animated);
}

bool ConstructionObjManager::TryShowConstructionItem(ConstructionItemModel& model, bool animated) const
{
    return parkScene &&
           parkScene->TryShowConstructionItem(&model, ParkScenePresenter::GenGroundMoment::Gaming, animated);
}

} // namespace ZOKM::KRGame::PlayRoom
