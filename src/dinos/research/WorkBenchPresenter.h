/*
 * Declares the view of a single bench, which keeps a state for its look and taps beside a pointer
 * to the bench's data.
 */
#pragma once

#include "dinos/research/ResearchCreatureManager.h"
#include "engine/ui/Ui.h"

/// One bench of the research dialog.
class WorkBenchPresenter : public engine::Component {
public:
    // The order matters: SetState uses the value as an index into its table of looks.
    enum class State { Locked, Unlock, Cloning, Finish };

    engine::Ref<engine::ui::Image> bgImage;
    /// The whole bench.
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> instructionText;
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::ui::Text> costText;
    engine::Ref<engine::ui::Image> fossillcon;
    engine::Ref<engine::ui::Image> countdownBg;
    engine::Ref<engine::ui::Image> costIcon;
    /// A lock, or an empty flask.
    engine::Ref<engine::ui::Image> idleIcon;

    /// The bench must outlast the view.
    void SetModel(KRGame::ResearchCreatureManager::Workbench& bench);
    State CurrentState() const { return state; }

private:
    void SetUnlockCondition(KRGame::CurrencyType currency, std::int64_t cost);
    void SetState(State value);
    void Clone(const KRGame::FossilModel& fossil);
    void CountDown();
    void OnCreate() override;
    void OnClick();
    void UnlockCloneCell();
    void OpenCloneCellWhenCloning();
    void OpenCloneCellWhenFinish();

    // Not owned, and null until SetModel is called. The tap handlers and CountDown dereference it
    // unchecked.
    KRGame::ResearchCreatureManager::Workbench* workbenchModel = nullptr;
    State state = State::Unlock;
    // Runs while the state is Cloning.
    engine::Timer timer;
};
