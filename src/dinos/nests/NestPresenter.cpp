/*
 * Runs one nest in the park scene, with nestID as the key for each question it puts to the nest
 * manager. On start it waits for the nest to unlock before it takes visitors, listens for changes
 * in the park, and a second later spawns actors for the dinosaurs that live there. The nav points
 * and the actor list are shared state: whenever the points change, the living actors are given the
 * new ones. A visitor at a viewing spot either gazes at an empty pen or watches, takes a picture
 * and pays, and both paths end in SendOn.
 */
#include "dinos/nests/NestPresenter.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/DinoNestedDialog.h"
#include "dinos/nests/DronePresenter.h"
#include "dinos/nests/NestManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "services/analytics/Tracker.h"
#include "visitors/actor/NPCDropMoneyPresenter.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/actor/NPCPhonePresenter.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/actor/NPCUIPresenter.h"
#include "visitors/lines/NPCSightseeingSpots.h"
#include "visitors/lines/NPCTourManager.h"

using KRGame::Bus;
using KRGame::DinoPtr;
using KRGame::EventArgs;
using KRGame::EventName;
using KRGame::GameHelper;
using KRGame::Nests;
using Anim = NPCPresenter::AnimationState;

// Looks the model up at each call instead of keeping it. The result is dereferenced unchecked, so
// nestID must name a known nest before anything here is used.
KRGame::NestModel& NestPresenter::NestModel() const
{
    return *Nests().NestModelForID(nestID);
}

KRGame::DinoList NestPresenter::UnNestedDinoModelsWithNestID() const
{
    return Nests().UnNestedDinoModelsWithNestID(nestID);
}

KRGame::DinoList NestPresenter::NestedDinoModelsWithNestID() const
{
    return Nests().NestedDinoModelsWithNestID(nestID);
}

int NestPresenter::StarValue() const
{
    return Nests().StarValueForNestID(nestID);
}

double NestPresenter::DinoVisitPrice() const
{
    return Nests().NestDinoVisitPrice(nestID);
}

double NestPresenter::CoinCapacity() const
{
    return Nests().CoinCapacityForNestModel(NestModel());
}

// What the nest's visit price holds beyond the dinosaurs' share: a total of 120 with 90 from the
// dinosaurs gives 20 + 10 = 30. It never goes below zero.
double NestPresenter::ConstructAdditionPrice() const
{
    return std::max(Nests().NestVisitPrice(nestID) - DinoVisitPrice(), 0.0);
}

void NestPresenter::OnStart()
{
    // Checks at once and then each second. The tick is stopped after the first success, so the
    // viewing spots are opened a single time.
    engine::Every(*this, 0s, 1s, [this](engine::Tick& tick) {
        if (!NestModel().IsUnlocked())
            return;
        OpenViewingSpots();
        tick.Stop();
    });
    ObserveThePark();
    // Must be set before the first GenDinoObj, which spawns the actors under it.
    dinoParent = engine::FindWithTag(Tags::DinoParent);
    engine::After(*this, 1s, [this] { SpawnResidents(); });
    RefreshNav();
}

void NestPresenter::ObserveThePark()
{
    // The event is sent for any plot, so the id decides whether it belongs to this nest.
    Bus().AddObserver(*this, EventName::GroundUpgraded, [this](const EventArgs& args) {
        if (KRGame::NestManager::IsGroundIDRelateNest(nestID, args.at(0).Text()))
            RefreshNav();
    });
    Bus().AddObserver(*this, EventName::DinoSettledNest, [this](const EventArgs& args) {
        if (const auto& dino = args.at(0).As<DinoPtr>(); dino->nestedID == nestID) {
            // The nav points are read again first, since GenDinoObj picks the landing point from
            // them.
            RefreshNav();
            GenDinoObj(dino, true);
        }
    });
    Bus().AddObserver(*this, EventName::WithNestGroundLoaded, [this] { RefreshNav(); });
}

void NestPresenter::RefreshNavPositions()
{
    const auto points = engine::FindAllWithTag(KRGame::NestManager::NestNavTag(nestID));
    navPointObjs.assign(points.begin(), points.end());
}

// Replaces the points and hands them to the actors. Dead references are erased before the loop,
// which dereferences each entry without a check.
void NestPresenter::RefreshNav()
{
    RefreshNavPositions();
    std::erase(dinos, nullptr);
    for (const auto& actor : dinos)
        actor->RefreshMovePoints(navPointObjs);
}

// Reads the points once more, as plots may have loaded since OnStart.
void NestPresenter::SpawnResidents()
{
    RefreshNav();
    for (const auto& dino : NestedDinoModelsWithNestID()) {
        // One that moved in during the wait has its actor already.
        if (std::ranges::none_of(dinos, [&](const auto& actor) { return actor->model == dino; }))
            GenDinoObj(dino, false);
    }
}

// Needs navPointObjs to be filled, so callers run RefreshNav first. The actor gets its points and
// joins the list in either case; one that is settling then stays hidden until its drone lets it
// go.
void NestPresenter::GenDinoObj(const DinoPtr& dino, bool isSettling)
{
    auto& point = *navPointObjs.at(DinoPresenter::PointApartFrom(navPointObjs, DinoPresenter::SpotsTakenIn(nestID)));
    auto& actor = DinoPresenter::Spawn(dino, point.Position(), dinoParent);
    actor.RefreshMovePoints(navPointObjs);
    dinos.emplace_back(actor);
    if (!isSettling)
        return;
    // Hidden and halted together, and released together, so that the dinosaur neither shows nor
    // wanders off while the drone is on its way to the chosen point.
    actor.dinoParent->SetActive(false);
    actor.StopMove(true);
    const auto release = [&actor] {
        actor.dinoParent->SetActive(true);
        actor.StopMove(false);
    };
    engine::Instantiate(DronePresenter::ADDRESS)
        .Require<DronePresenter>()
        .Play(engine::WhileAlive(actor, release), point);
}

void NestPresenter::OpenViewingSpots()
{
    auto* spots = NPCTourManager::Instance().InitNestSightseeingPosts(nestID);
    if (!spots)
        return;
    // The choice is made anew for each visitor, so a dinosaur that moves in or out changes what
    // the next one does. WhileAlive is needed because the spots keep a callback into this nest.
    spots->NPCBehavior = engine::WhileAlive(*this, [this](NPCPresenter& visitor) {
        if (NestedDinoModelsWithNestID().empty())
            GazeAtEmptyPen(visitor);
        else
            WatchDinos(visitor);
    });
}

void NestPresenter::GazeAtEmptyPen(NPCPresenter& visitor)
{
    visitor.PlayAnim(Anim::GazeAround);
    // Touches only the visitor, so its timer hangs on the visitor. The next one uses nest and
    // visitor both: its timer hangs on the nest, and WhileAlive covers the visitor.
    engine::After(visitor, 1.6923077s, [&visitor] { visitor.NpcUIPresenter->ShowExpression(Anim::GazeAround); });
    engine::After(*this, 3s, engine::WhileAlive(visitor, [this, &visitor] { SendOn(visitor); }));
}

// The two timers start together: the bar fills for 8 seconds and ends in the picture, and at 10
// seconds the visitor leaves. The phone is hidden 1.2 seconds after the picture starts, at about
// 9.2, so a longer picture needs a later finish.
void NestPresenter::WatchDinos(NPCPresenter& visitor)
{
    constexpr int LAUGHS_ONE_IN = 10;
    visitor.PlayAnim(Anim::Idle);
    visitor.NpcUIPresenter->ShowProgressBar(
        8s, engine::WhileAlive(*this, [this, &visitor] { TakePictureAndPay(visitor); }));
    const auto finish = [this, &visitor] {
        SendOn(visitor);
        ++visitor.visitedCount;
        // Next(10) gives 0 to 9, so one visitor in ten laughs on average.
        if (GameHelper::random().Next(LAUGHS_ONE_IN) == 0)
            visitor.NpcUIPresenter->ShowExpression(Anim::laughCry);
        KRGame::Hub().MainMissionsManager().CountNestVisitor(nestID);
    };
    engine::After(*this, 10s, engine::WhileAlive(visitor, finish));
}

// The camera shot and the money drop share SHUTTER_DELAY so that they fall together. The phone's
// own show and hide timers hang on the phone and end with it.
void NestPresenter::TakePictureAndPay(NPCPresenter& visitor)
{
    constexpr auto SHUTTER_DELAY = 0.5s;
    auto& phone = *visitor.npcPhonePresenter;
    visitor.PlayAnim(Anim::TakePicture);
    phone.TakePicture(SHUTTER_DELAY);
    engine::After(phone, 0.27s, [&phone] { phone.ShowPhone(); });
    engine::After(phone, 1.2s, [&phone] { phone.HidePhone(); });
    // Captures the visitor's model and not the actor, so the payment needs just the nest to be
    // alive, which WhileAlive checks.
    const auto pay = [this, payer = visitor.NpcModel] { Nests().OnNPCPayForNestID(nestID, *payer); };
    visitor.NpcDropMoneyPresenter->PlayOnce(SHUTTER_DELAY, engine::WhileAlive(*this, pay));
}

// Frees the viewing spot and marks the visit Done before the visitor is set walking. The spots
// must exist for this nest, as the lookup is dereferenced at once.
void NestPresenter::SendOn(NPCPresenter& visitor)
{
    NPCTourManager::Instance().FindSightseeingSpots(nestID)->NPCExitSightseeingSpots(visitor);
    visitor.NpcModel->ChangeStatus(KRGame::NPCModel::PurposeStatus::Done);
    visitor.MoveToCurrentDestination();
}

void NestPresenter::PlayerEnterManagerTrigger()
{
    // Sent before the check below, so it is counted even when a drone is still settling a dinosaur
    // and the dialog stays shut.
    Tracker::Send(Tracker::Category::NEST, "dialog", "show", {}, {}, {{"nest_id", nestID}, {"level", StarValue()}});
    if (DronePresenter::IsSettling())
        return;
    if (auto* dialog = Dialogs().GetDinoNestedDialog())
        dialog->Initialize(*this).Show();
}

void NestPresenter::PlayerExitManagerTrigger()
{
    // Asks first whether the dialog is loaded, so that walking away deals only with one that is
    // already there.
    if (Dialogs().DinoNestedDialogLoaded())
        Dialogs().GetDinoNestedDialog()->Dismiss();
}

void NestPresenter::DealGainGoods()
{
    Nests().GainSingleGoodsFor(NestModel(), true);
}
