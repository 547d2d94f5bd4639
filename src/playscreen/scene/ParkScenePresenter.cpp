/*
 * Fills the park scene with the plots and constructions that are open, and adds or upgrades single
 * ones later. At the start OnStart registers the containers, places the grounds, then the
 * constructions, and schedules the first visitors last. Start-up and later requests share the same
 * TryShow methods and are told apart by the moment, since only FirstInitial touches the load
 * counters. Objects are named by their ids, and that name is how a method finds out whether
 * something stands already.
 */
#include "playscreen/scene/ParkScenePresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/hub/GameCenter.h"
#include "dinos/actor/PterosaurPresenter.h"
#include "dinos/nests/NestManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/scene/ConstructionAssembly.h"
#include "playscreen/scene/FirstVisitors.h"
#include "services/ads/ADHelper.h"
#include "visitors/director/NPCManager.h"

using namespace KRGame;

namespace {

constexpr auto GROUND_LOADED_DELAY = 0.5s;

} // namespace

void ParkScenePresenter::OnCreate()
{
    Hub().CharacterManager().TryChangeTouchActiveStatus(true);
    // The container is handed over here, ahead of OnStart, which schedules the first visitors.
    NPCManager::Instance().Initialize(*npcs);
    // It can be found by its tag only while it is shown.
    Dialogs().MainUI();
}

void ParkScenePresenter::OnStart()
{
    // The registrations come before anything is placed, so that both object managers know their
    // container and this presenter by then.
    Hub().groundObjManage().RegistGrounds(*grounds);
    Hub().groundObjManage().RegistParkScenePresenter(*this);
    Constructions().ObjManager().RegistConstructions(*constructions);
    Constructions().ObjManager().RegistParkScenePresenter(*this);
    Constructions().RefreshQueues();
    Nests().RefreshQueues();
    if (pterosaur)
        pterosaur->StartFly();
    ZOKA::Ads::ADHelper::SetDefaultManualNotReadyCallback([] { ShowToast("error_no_ad"); });

    PlaceOpenGrounds();
    PlaceOpenConstructions();
    // This comes last because it measures the lines of the attractions that are open at this
    // moment.
    FirstVisitors::Schedule(*this);
}

void ParkScenePresenter::PlaceOpenGrounds()
{
    int placed = 0;
    for (const auto& [id, plot] : Hub().groundManager().GroundItemModels()) {
        if (plot.IsLocked())
            continue;
        // The count goes up before the call, because PlaceGround takes it down again within that
        // call.
        ++initLoadGroundCount;
        placed += TryShowGroundItem(&plot, GenGroundMoment::FirstInitial, false);
    }
    if (placed == 1)
        Bus().PostNotification(EventName::InitedGroundLoaded);
    // The nests on these plots start after this, and so hear it in the next frame.
    engine::AfterFrames(*this, 1, [] { Bus().PostNotification(EventName::WithNestGroundLoaded); });
}

void ParkScenePresenter::PlaceOpenConstructions()
{
    for (auto& [id, model] : Constructions().ConstructionItemModels()) {
        const ConstructionStatus status = Constructions().GetSingleConstructionStatus(model);
        // Constructions in any other state are not placed at the start; they can still come later
        // through ShowConstructionItem.
        if (status != ConstructionStatus::UnlockedAndDisplaying && status != ConstructionStatus::TriggerEnabled)
            continue;
        ++initLoadConstructionCount;
        TryShowConstructionItem(&model, GenGroundMoment::FirstInitial, false);
    }
}

// The model passed in gives only the id; the one that is shown is looked up for that id and side.
bool ParkScenePresenter::ShowGroundItem(const GroundItemModel* model, std::string_view side, GenGroundMoment moment,
                                        bool animated)
{
    return model && TryShowGroundItem(Hub().groundManager().ItemModel(model->GroundID, side), moment, animated);
}

// True also when the plot stands already, so a second request makes no second plot and plays no
// animation.
bool ParkScenePresenter::TryShowGroundItem(const GroundItemModel* model, GenGroundMoment moment, bool animated)
{
    if (!model || model->GroundID.empty())
        return false;
    if (!grounds->Find(model->GroundID))
        PlaceGround(*model, moment, animated);
    return true;
}

void ParkScenePresenter::PlaceGround(const GroundItemModel& model, GenGroundMoment moment, bool animated)
{
    const std::string address = "Prefabs/Grounds/" + model.GroundID;
    if (!engine::HasTemplate(address))
        return;
    // The grid offset counts from the original ground, so moving that object moves the plots that
    // are placed afterwards.
    const engine::Vec3 position = originalGround->Position() + model.GridOffset();
    // The name must be the GroundID, or TryShowGroundItem would not find the plot and would place
    // it again.
    engine::Object& plot = engine::Instantiate(address, position, engine::UNROTATED, grounds).SetName(model.GroundID);

    if (auto* presenter = plot.Get<GroundItemPresenter>(); presenter && animated) {
        // The callback may run long after this call, so it keeps a copy of the id and no reference
        // to the model.
        presenter->DealUnlockedGroundAnimation([id = model.GroundID] {
            Hub().groundObjManage().RefreshAliveGrounds();
            Bus().PostNotification(EventName::GroundUnlocked, {id});
        });
    }
    if (moment == GenGroundMoment::FirstInitial)
        CloseGroundLoad();
}

void ParkScenePresenter::CloseGroundLoad()
{
    if (--initLoadGroundCount > 0)
        return;
    // The exchange gives the old flag and sets it in one step, so later calls do not schedule this
    // again.
    if (!std::exchange(groundLoadedFinishedNotified, true))
        engine::After(*this, GROUND_LOADED_DELAY, [] { Bus().PostNotification(EventName::InitedGroundLoaded); });
    TryNotifyStartFinished();
}

// Called from the grounds' side and from the constructions' side; the flag keeps it to one
// notification, whichever comes first.
void ParkScenePresenter::TryNotifyStartFinished()
{
    if (initLoadGroundCount <= 0 && initLoadConstructionCount <= 0 &&
        !std::exchange(initGroundAndConsFinishedNotified, true))
        Bus().PostNotification(EventName::ParkSceneStartFinished);
}

bool ParkScenePresenter::ShowConstructionItem(ConstructionItemModel* model, GenGroundMoment moment, bool animated)
{
    return TryShowConstructionItem(model, moment, animated);
}

// Refuses a model without an id, a status or a catalogue position. As with plots, true also means
// that it stands already.
bool ParkScenePresenter::TryShowConstructionItem(ConstructionItemModel* model, GenGroundMoment moment,
                                                 bool /*animated*/)
{
    if (!model || model->ConstructionID.empty() ||
        Constructions().GetSingleConstructionStatus(*model) == ConstructionStatus::None || !model->Catalogue().Position)
        return false;
    if (!constructions->Find(model->ConstructionID))
        TryShowBuildingItemAsync(*model, moment);
    return true;
}

// Build does its work within this call, so the counter goes down before the caller continues. The
// id is noted as displayed before Build runs, and stays noted whatever Build answers.
void ParkScenePresenter::TryShowBuildingItemAsync(ConstructionItemModel& model, GenGroundMoment moment)
{
    Constructions().AddDisplayedConstructionID(model.ConstructionID);
    if (!ConstructionAssembly::Build(model, *constructions) || moment != GenGroundMoment::FirstInitial)
        return;
    --initLoadConstructionCount;
    TryNotifyStartFinished();
}

// Level goes before ability: when both are given, only the level's model is swapped. A
// construction that is not standing is left alone, as there is no model to replace.
void ParkScenePresenter::UpgradeConstruction(ConstructionItemModel& model,
                                             const ConstructionItemModel::LevelModel* level,
                                             const ConstructionItemModel::AbilityModel* ability)
{
    engine::Object* root = constructions->Find(model.ConstructionID);
    if (root && level)
        ConstructionAssembly::SwapLevelModel(*root, model, *level);
    else if (root && ability)
        ConstructionAssembly::SwapAbilityModel(*root, *ability);
}
