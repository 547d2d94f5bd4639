/*
 * Keeps three ordered maps of unfinished steps and at most one current step, whose target the
 * arrow follows. A timer refreshes them each second: beginner steps go first, then tutorial steps,
 * then normal hints, and a kind that gives true stops the later ones. Finished steps leave their
 * map, and Save derives the finished list from what is no longer there. Awake must therefore fill
 * the maps before Save is called.
 */
#include "progression/tutorial/GuideManager.h"

#include "core/Tags.h"
#include "core/events/NotificationCenter.h"
#include "core/storage/SavedState.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "services/analytics/Tracker.h"

namespace KRGame {
namespace {

using Guide = GuideManager::Guide;

void AnnounceTip()
{
    Bus().PostNotification(EventName::GuideTipUpdated);
}

template <class Table>
std::shared_ptr<GuideManager::GuiderModel> TakeOut(Table& steps, Guide guide)
{
    // The extracted node owns the step, so it outlives its place in the map.
    const auto entry = steps.extract(guide);
    return entry ? entry.mapped() : nullptr;
}

} // namespace

GuideManager::GuideManager()
{
    for (int id = 1; id <= static_cast<int>(Guide::Normal_Guide_Beginner_Protection); ++id) {
        // No step is registered for this guide. In the list, it would be in no map and so be saved
        // as finished.
        if (static_cast<Guide>(id) != Guide::Tutorial_Guide_Reborn)
            allGuideID.push_back(static_cast<Guide>(id));
    }
}

void GuideManager::Awake()
{
    isPlayerLoaded = false;
    RegisterBeginnerSteps();
    RegisterTutorialSteps();
    RegisterNormalSteps();
    // Counted before the finished steps are dropped, so that the reported progress covers the
    // whole course and not just what is left of it.
    beginnerGuideModelsTotalCount = static_cast<int>(beginnerGuideModels.size());

    const auto finished = SavedState::Load<std::set<Guide>>(Keys::FINISHED_GUIDE_SAVED_KEY, SavedState::Plain)
                              .value_or(std::set<Guide>{});
    const auto dropFinished = [&](auto& steps) {
        std::erase_if(steps, [&](const auto& entry) { return finished.contains(entry.first); });
    };
    dropFinished(beginnerGuideModels);
    dropFinished(tutorialGuideModels);
    dropFinished(normalGuideModels);

    timer.Stop();
    timer =
        engine::Every(*this, 1s, [this](engine::Tick& tick) { IsAllGuideFinished() ? tick.Stop() : RefreshGuide(); });
}

bool GuideManager::Save()
{
    std::vector<Guide> finished = allGuideID;
    // IsGuideRemoved is true for normal steps even while they are pending, so their own map has to
    // be asked as well.
    std::erase_if(finished,
                  [this](Guide guide) { return !IsGuideRemoved(guide) || normalGuideModels.contains(guide); });
    SavedState::Save(Keys::FINISHED_GUIDE_SAVED_KEY, finished, SavedState::Plain);
    return true;
}

bool GuideManager::IsAllGuideFinished() const
{
    return beginnerGuideModels.empty() && tutorialGuideModels.empty() && normalGuideModels.empty();
}

bool GuideManager::IsGuideRemoved(Guide guide) const
{
    return !beginnerGuideModels.contains(guide) && !tutorialGuideModels.contains(guide);
}

void GuideManager::RefreshGuide()
{
    // Once the player has been found, the search is not repeated.
    isPlayerLoaded = isPlayerLoaded || engine::FindWithTag(Tags::Player);
    if (isPlayerLoaded && !RefreshBeginnerGuide() && !RefreshTutorialGuide())
        RefreshNormalGuide();
}

bool GuideManager::PointArrow() const
{
    const auto position = current->Position();
    if (!position)
        return false;
    if (current->GuideType == GuideType::Tutorial_Guide)
        ArrowNavigationHelper::TryForceGuideToPosition(*position);
    else if (current->GuideType == GuideType::Normal_Guide) // Comes whenever it is wanted, wherever the keeper is.
        ArrowNavigationHelper::TryPassiveGuideOnTheWayTo(*position);
    else
        ArrowNavigationHelper::TryPassiveGuideToPosition(*position);
    return true;
}

void GuideManager::Finish(Guide guide)
{
    // The guide is taken out of all three maps before a callback runs, so OnFinished already sees
    // it as removed. The list keeps the step alive meanwhile.
    for (const auto& step : {TakeOut(beginnerGuideModels, guide), TakeOut(tutorialGuideModels, guide),
                             TakeOut(normalGuideModels, guide)}) {
        if (step && step->OnFinished)
            step->OnFinished();
    }
}

void GuideManager::FinishBeginnerStep(Guide guide)
{
    const int total = beginnerGuideModelsTotalCount;
    // Worked out before Finish removes the step. With 11 steps, the first gives (11 + 1 - 11) /
    // 11, about 0.09, and the last (11 + 1 - 1) / 11 = 1.
    const float progress =
        static_cast<float>(total + 1 - static_cast<int>(beginnerGuideModels.size())) / static_cast<float>(total);
    Tracker::SendEventAnalyticsOnce(Tracker::StandardEvent::TUTORIAL_BEGIN);
    Tracker::Send(Tracker::Category::GAME, "progress", "beginner_guide", {}, {},
                  {{"guide", engine::NameOf(guide)}, {"total", total}, {"progress", progress}});
    Finish(guide);
}

// Ends the current step if it is done, then walks on in the order of the enum to the first step
// that is not done. If the walk itself finishes the last steps, it still gives true, and the later
// kinds wait for the next refresh.
bool GuideManager::RefreshBeginnerGuide()
{
    if (beginnerGuideModels.empty())
        return false;
    if (CurrentGuideType() == GuideType::Beginner_Guide) {
        if (!current->EndCondition()) {
            PointArrow();
            return true;
        }
        FinishBeginnerStep(current->ID);
        current = nullptr;
        ArrowNavigationHelper::TryDismissPassiveGuide();
    }
    if (beginnerGuideModels.empty()) {
        AnnounceTip();
        return false;
    }

    // All are judged before any finishes: step 9's gift must not count against step 10 in the same pass.
    std::vector<Guide> met;
    for (const auto& [guide, step] : beginnerGuideModels) {
        if (!step->EndCondition()) {
            current = step;
            break;
        }
        met.push_back(guide);
    }
    for (const Guide guide : met)
        FinishBeginnerStep(guide);

    if (!current) {
        AnnounceTip();
        ArrowNavigationHelper::TryDismissPassiveGuide();
    } else if (PointArrow()) {
        // The tip is announced when a new step with a target is picked. The early return above
        // keeps a running step from announcing it each second.
        AnnounceTip();
    }
    return true;
}

bool GuideManager::RefreshTutorialGuide()
{
    if (tutorialGuideModels.empty() || CurrentGuideType() == GuideType::Beginner_Guide)
        return false;
    if (CurrentGuideType() == GuideType::Tutorial_Guide) {
        if (!current->EndCondition()) {
            PointArrow();
            return true;
        }
        Finish(current->ID);
        current = nullptr;
        ArrowNavigationHelper::TryDismissForceGuide();
    }

    std::vector<Guide> met;
    for (const auto& [guide, step] : tutorialGuideModels) {
        // The end is asked before the trigger, so a step whose goal is already met finishes
        // without ever being shown.
        if (step->EndCondition()) {
            met.push_back(guide);
        } else if (step->TriggeringCondition()) {
            current = step;
            break;
        }
    }
    for (const Guide guide : met)
        Finish(guide);

    AnnounceTip();
    if (!current && !tutorialGuideModels.empty())
        ArrowNavigationHelper::TryDismissForceGuide();
    return CurrentGuideType() == GuideType::Tutorial_Guide && PointArrow();
}

void GuideManager::RefreshNormalGuide()
{
    // A tutorial step without a target makes RefreshTutorialGuide give false, so one can still be
    // current here and must not be replaced.
    if (current && current->GuideType != GuideType::Normal_Guide)
        return;
    const bool hadAnything = current || !normalGuideModels.empty();
    TryEndNormalStep();
    PickNormalStep();

    if (normalGuideModels.empty()) {
        // Or the last tip would stay on the screen for good.
        if (hadAnything)
            AnnounceTip();
    } else if (!current) {
        AnnounceTip();
        ArrowNavigationHelper::TryDismissPassiveGuide();
    } else if (PointArrow()) {
        AnnounceTip();
    }
}

void GuideManager::TryEndNormalStep()
{
    if (!current || !current->EndCondition())
        return;
    // The cast holds because RefreshNormalGuide lets just normal steps through. The local pointer
    // keeps the step alive after it is erased, while its callback runs.
    const auto step = std::static_pointer_cast<TriggeringGuiderModel>(std::exchange(current, nullptr));
    if (step->RemoveCondition())
        normalGuideModels.erase(step->ID);
    if (step->OnFinished)
        step->OnFinished();
    ArrowNavigationHelper::TryDismissPassiveGuide();
}

void GuideManager::PickNormalStep()
{
    std::vector<Guide> obsolete;
    for (const auto& [guide, step] : normalGuideModels) {
        // An earlier hint that triggers takes over from a later current one. The current step's
        // trigger is not asked again, which matters for the shop hint, whose trigger picks a new
        // target.
        if ((step == current || step->TriggeringCondition()) && !step->EndCondition()) {
            current = step;
            break;
        }
        if (step->RemoveCondition())
            obsolete.push_back(guide);
    }
    // Done after the loop, because Finish erases from the map that the loop walks.
    for (const Guide guide : obsolete)
        Finish(guide);
}

} // namespace KRGame
