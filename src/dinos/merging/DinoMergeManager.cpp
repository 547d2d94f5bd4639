/*
 * Opens and closes the merge game at one nest and decides who takes part. ShowMergeGame picks the
 * candidates and stops if no pair exists; Enter then clears the view, moves the camera, sets up
 * platform and actors, and listens to fingers. Dragging changes who stands where, and Exit reads
 * the outcome from the actors' places: it rehouses them, restores the park and resets the state.
 * `nestModel` marks the game as running, from the start of Enter to the end of Reset.
 */
#include "dinos/merging/DinoMergeManager.h"

#include "core/Layers.h"
#include "core/catalogues/AssetManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/merging/DinoMergeDialog.h"
#include "dinos/merging/DinoMergePlatformPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/pickups/RandomDropPropsManager.h"
#include "economy/pickups/RubbishManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterManager.h"
#include "progression/tutorial/GuideManager.h"

using namespace KRGame;

namespace {

constexpr auto CAMERA_TIME = 0.5s;
/// Hides an actor while it goes on wandering.
constexpr engine::Vec3 FLATTENED{0, 1, 0};

bool IsTutorialStep()
{
    return Hub().GuideManager().CurrentGuideID() == GuideManager::Guide::Tutorial_Guide_Dino_Merge;
}

void SetLayersShown(engine::Camera& camera, engine::LayerMask layers, bool shown)
{
    // Showing sets the bits of `layers`, hiding clears them, and the other bits stay: hiding 0010
    // in the mask 0110 leaves 0100.
    camera.SetCullingMask(shown ? camera.CullingMask() | layers : camera.CullingMask() & ~layers);
}

/// All that would be in the way: the HUD, people, pickups and billboards.
void SetParkLifeShown(bool shown)
{
    using engine::MaskOf;
    RubbishManager::Instance().Self().SetActive(shown);
    RandomDropPropsManager::Instance().Self().SetActive(shown);
    Hub().CharacterManager().TryChangeTouchActiveStatus(shown);
    Dialogs().SetMainUIActive(shown);
    auto& cameras = Hub().CameraManager();
    SetLayersShown(cameras.BillboardCamera(), MaskOf(Layers::RevenueBillboard), shown);
    SetLayersShown(cameras.MainCamera(),
                   MaskOf(Layers::Player) | MaskOf(Layers::NPC) | MaskOf(Layers::HiddenWhileMerging), shown);
    // Drawn over the park, so that no roof or tree pokes through the platform or hides a dinosaur.
    const engine::LayerMask stage = MaskOf(Layers::Dino) | MaskOf(Layers::DinoMergePlatform);
    // The two flags are opposite on purpose: the stage's layers move from one camera to the other,
    // so one of them draws these layers at a time.
    SetLayersShown(cameras.MainCamera(), stage, shown);
    SetLayersShown(cameras.BillboardCamera(), stage, !shown);
}

/// The platform may have too few places, so those who have a partner go first.
void OrderByPartner(DinoList& candidates, const DinoList& everyone)
{
    // The key is the index of the first partner in `everyone`, then the level. Whoever has no
    // partner gets the end index and so comes last. With A1, B2, C1, A1, B2 in `everyone` and the
    // first A1 settled, the candidates B2, C1, A1, B2 get 4, 5, 0, 1 and end as A1, B2, B2, C1.
    std::ranges::stable_sort(candidates, {}, [&](const DinoPtr& dino) {
        const auto partner = std::ranges::find_if(
            everyone, [&](const DinoPtr& other) { return DinoMergeManager::IsMergeable(*other, *dino); });
        return std::pair(partner - everyone.begin(), dino->Level);
    });
}

void NarrowTo(DinoList& candidates, const DinoModel& chosen)
{
    std::erase_if(candidates, [&](const DinoPtr& dino) { return dino->metaID != chosen.metaID; });
    // False sorts before true, so those of the chosen level lead and the rest follow by rising
    // level. With level 2 chosen, 1, 2, 3, 2 becomes 2, 2, 1, 3.
    std::ranges::stable_sort(candidates, {},
                             [&](const DinoPtr& dino) { return std::pair(dino->Level != chosen.Level, dino->Level); });
}

} // namespace

bool DinoMergeManager::IsMergeable(const DinoModel& dino1, const DinoModel& dino2)
{
    // Comparing ids keeps a dinosaur from being its own twin, which lets the callers test a list
    // against itself. Two at the highest level do not merge, however alike.
    return dino1.metaID == dino2.metaID && dino1.Level == dino2.Level && dino1.id != dino2.id &&
           dino1.Level < DinoModel::MAX_LEVEL;
}

bool DinoMergeManager::IsDinoUpgradeable(const DinoModel& dinoModel, const DinoList& dinos)
{
    return std::ranges::any_of(dinos, [&](const DinoPtr& other) { return IsMergeable(dinoModel, *other); });
}

bool DinoMergeManager::IsDinosHaveAnyDuplicates(const DinoList& dinos)
{
    return std::ranges::any_of(dinos, [&](const DinoPtr& dino) { return IsDinoUpgradeable(*dino, dinos); });
}

void DinoMergeManager::ShowMergeGame(NestModel& nest, const DinoPtr& uniqueDinoModel)
{
    const int group = nest.CurrentStorageModel.SettledDinoType;
    // A nest that is not dedicated and has the settled type 0 gives no group to choose by, so no
    // game opens.
    if (IsInMergeGame() || (!nest.metadataModel.dedicated && group == 0))
        return;
    // Candidates are without a nest, and either of the type settled here or of a species whose
    // metadata names this nest.
    DinoList candidates = Hub().DinoManager().Select([&](const DinoModel& dino) {
        return !dino.HaveNest() && (dino.metadata->type == group || dino.metadata->nestID == nest.nestID);
    });
    // The nest's own count towards a pair too, so the game opens for two twins that both live here
    // already, or for one here and one without a nest.
    DinoList everyone = Nests().NestedDinoModelsWithNestID(nest.nestID);
    everyone.insert(everyone.end(), candidates.begin(), candidates.end());
    if (!IsDinosHaveAnyDuplicates(everyone))
        return;
    // This comes after the search for a pair, which therefore covers all species present and not
    // just the chosen one.
    if (uniqueDinoModel)
        NarrowTo(candidates, *uniqueDinoModel);
    else
        OrderByPartner(candidates, everyone);
    Game().Enter(nest, candidates);
}

void DinoMergeManager::Enter(NestModel& nest, const DinoList& onPlatform)
{
    // Set first, because SetUpActors reads it and IsInMergeGame answers by it.
    nestModel = &nest;
    SetParkLifeShown(false);
    auto& dialog = Dialogs().GetDinoMergeDialog();
    dialog.Show();
    dialog.SetCloseButtonListener(ExitMergeGame);
    Hub().CameraManager().MoveMainCameraToConsOrNest(nest.nestID, CAMERA_TIME);
    SetUpActors(onPlatform);
    if (IsTutorialStep())
        StartGuideHand();

    // Fingers are heard last, when the platform and the actors that the handlers need are in
    // place.
    auto& input = engine::GetInput();
    input.onFingerDown.Add(session, [this](const engine::Touch& finger) { StartDrag(finger.position); });
    input.onFingerMove.Add(session, [this](const engine::Touch& finger) { Dragging(finger.position); });
    input.onFingerUp.Add(session, [this](const engine::Touch& finger) { StopDrag(finger.position); });
}

void DinoMergeManager::SetUpActors(const DinoList& onPlatform)
{
    const std::string& nestID = nestModel->nestID;
    // Loaded at the first game and kept for later ones, as Reset leaves it alone.
    if (!mergePlatformPosAndScaleDict)
        mergePlatformPosAndScaleDict = AssetManager::LoadDinoMergePlatformPosDict();
    const DinoMergePlatformInfo& info = mergePlatformPosAndScaleDict.value().at(nestID);
    dinoScale = info.DinoScale;

    // Must run before the platform creates its dinosaurs: they have no nest, and would be
    // flattened along with the bystanders.
    for (DinoPresenter* actor : DinoPresenter::All()) {
        if (actor->model->nestedID == nestID)
            settledDinoPresenters.emplace_back(actor);
        else
            actor->Self().SetLocalScale(FLATTENED);
    }
    dinoMergePlatformPst = engine::Instantiate(DinoMergePlatformPresenter::ADDRESS, info.Position, engine::UNROTATED)
                               .Require<DinoMergePlatformPresenter>();
    dinoMergePlatformPst->model->SetLocalScale(info.Scale);
    for (const auto& dino : onPlatform)
        dinoMergePlatformPst->CreateDino(dino);

    // The number after the first underscore: an id such as "nest_12" gives 12. Without an
    // underscore, npos + 1 wraps to 0 and the whole id is parsed.
    const auto nestTag = static_cast<unsigned>(std::stoul(nestID.substr(nestID.find('_') + 1)));
    for (const auto& actor : Participants())
        actor->MergeGameBegin(nestTag, dinoScale);
}

DinoMergeManager::Actors DinoMergeManager::Participants() const
{
    Actors actors = dinoMergePlatformPst->Dinos();
    actors.insert(actors.end(), settledDinoPresenters.begin(), settledDinoPresenters.end());
    // A reference is null once its actor is gone, for instance after a merge. The result is a
    // copy, so callers may filter it freely.
    std::erase(actors, nullptr);
    return actors;
}

void DinoMergeManager::StartGuideHand()
{
    Actors pair = Participants();
    // The demonstration needs two of this species at level 1; with fewer, no hand appears.
    std::erase_if(pair, [](const auto& actor) { return actor->model->metaID != "dino_1" || actor->model->Level != 1; });
    if (pair.size() < 2)
        return;
    // The timer keeps the same two actors. Once either is gone, as after their merge, the hand
    // hides instead of pointing at nothing.
    engine::Every(session, 0.5s, 1.5s, [dino1 = pair[0], dino2 = pair[1]] {
        auto& dialog = Dialogs().GetDinoMergeDialog();
        if (dino1 && dino2)
            dialog.ShowDrag(dino1->Self().Position(), dino2->Self().Position());
        else
            dialog.HideHand();
    });
}

void DinoMergeManager::ExitMergeGame()
{
    if (IsInMergeGame())
        Game().Exit();
}

void DinoMergeManager::Exit()
{
    // A game can end with a dinosaur still in the air. It is put down first, while the platform
    // still exists, because EndDrag goes through the participants.
    if (draggingDinoPresenter)
        EndDrag(false);
    SetParkLifeShown(true);
    Hub().CameraManager().ResetMainCameraPositionAndRotation(CAMERA_TIME);
    // During the tutorial's step nobody changes nest, whatever was dragged where.
    if (!IsTutorialStep())
        Rehouse();
    for (const auto& actor : settledDinoPresenters) {
        if (actor)
            actor->MergeGameStop();
    }
    // Brings back the bystanders that were flattened, and with them the size of those who took
    // part.
    for (DinoPresenter* actor : DinoPresenter::All())
        actor->Self().SetLocalScale(1);
    Reset();
}

void DinoMergeManager::Rehouse()
{
    // Those on the platform leave the nest first, and their places are free before any newcomer is
    // counted in. Newcomers are those off the platform that have no nest yet.
    Actors newcomers;
    for (const auto& actor : Participants()) {
        if (actor->IsOnMergePlatform())
            actor->TakeOutFromNest();
        else if (!actor->model->HaveNest())
            newcomers.push_back(actor);
    }
    std::ranges::stable_sort(newcomers, std::greater{}, [](const auto& actor) { return actor->model->Level; });
    const std::string& nestID = nestModel->nestID;
    for (const auto& actor : newcomers) {
        // Counted anew for each newcomer, since the one before may have taken the last place. With
        // three places, one of them taken, newcomers of levels 2, 5 and 3 are tried as 5, 3, 2:
        // the first two move in and the last stays without a nest.
        if (std::ssize(Nests().NestedDinoModelsWithNestID(nestID)) < Nests().DinoPlaceCurrentCount(nestID))
            actor->PutIntoTheNest(nestID);
    }
}

void DinoMergeManager::Reset()
{
    // Ends the finger listeners and the hand's timer before the platform they work on is
    // destroyed.
    session.Reset();
    dinoMergePlatformPst->Destroy();
    settledDinoPresenters.clear();
    // The height belongs to this game; the next one takes its own from the first dinosaur lifted.
    draggingDinoOriginalPositionY.reset();
    nestModel = nullptr;
}
