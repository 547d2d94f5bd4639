/*
 * Shows one bench and turns taps on it into unlocking, speeding up or opening. SetModel picks the
 * state from the bench's data, and SetState is the one place that changes the look. While a fossil
 * is researched, a timer calls CountDown each second until the bench is finished. The view points
 * straight at the manager's bench, so what a tap changes is changed in the model itself.
 */
#include "dinos/research/WorkBenchPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/kit/Style.h"
#include "core/localization/I18N.h"
#include "dinos/collection/NewDinoDialog.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

void Report(std::string_view label)
{
    Tracker::Send(Tracker::Category::CONSTRUCTION, "research_center", label);
}

void RefuseForDiamonds()
{
    ShowToast("error_diamond_not_enough");
    GameHelper::PlayClickErrorSoundAndVibration();
}

} // namespace

void WorkBenchPresenter::OnCreate()
{
    button->onClick.Add(*this, [this] { OnClick(); });
}

void WorkBenchPresenter::SetModel(ResearchCreatureManager::Workbench& bench)
{
    workbenchModel = &bench;
    // The view may have been counting down for another bench, and that timer must not run on
    // against the new one.
    timer.Stop();
    if (bench.CloningFossilModel)
        Clone(*bench.CloningFossilModel);
    else if (bench.IsUnlocked)
        SetState(State::Unlock);
    else
        SetUnlockCondition(bench.UnlockType, bench.Cost);
}

void WorkBenchPresenter::SetUnlockCondition(CurrencyType currency, std::int64_t cost)
{
    // SetState puts the diamond on the cost icon, so it has to run before the currency's own icon
    // is chosen.
    SetState(State::Locked);
    const bool isInCoins = currency == CurrencyType::Coin;
    costIcon->SetSprite(kit::IconSprite(isInCoins ? "Coin" : "Diamond"));
    costText->SetText(isInCoins ? KrHelper::DisplayCoin(static_cast<double>(cost)) : std::to_string(cost));
}

void WorkBenchPresenter::SetState(State value)
{
    struct Look {
        kit::Surface background;
        std::string_view instruction;
    };
    using enum kit::Surface;
    // Indexed by State, so the entries follow its order: Locked, Unlock, Cloning, Finish. The
    // empty instruction is not looked up as a text key.
    static constexpr std::array<Look, 4> LOOKS{
        {{Muted, "cloning_unlock"}, {Tile, ""}, {Blue, "finish_now"}, {Gold, "collect"}}};

    state = value;
    const Look& look = LOOKS[static_cast<std::size_t>(state)];
    const bool holdsFossil = state == State::Cloning || state == State::Finish;
    bgImage->SetSprite(kit::SpriteOf(look.background));
    instructionText->SetText(look.instruction.empty() ? "" : I18N::Text(look.instruction));
    fossillcon->Self().SetActive(holdsFossil);
    idleIcon->Self().SetActive(!holdsFossil);
    idleIcon->SetSprite(kit::IconSprite(state == State::Locked ? "Lock" : "Research"));
    costIcon->SetSprite(kit::IconSprite("Diamond"));
    costIcon->Self().Parent()->SetActive(state == State::Locked || state == State::Cloning);
    countdownBg->Self().SetActive(state == State::Cloning);
}

void WorkBenchPresenter::Clone(const FossilModel& fossil)
{
    SetState(State::Cloning);
    Report("research");
    if (const FossilMetaModel* kind = Research().KindOf(fossil))
        fossillcon->SetSprite(kind->IconSprite());
    // The timer is set before the first CountDown, which may stop it. The other way round, a bench
    // that is already finished would be left with a running timer. The direct call also fills in
    // the texts without waiting a second.
    timer = engine::Every(*this, 1s, [this] { CountDown(); });
    CountDown();
}

void WorkBenchPresenter::CountDown()
{
    if (workbenchModel->IsFinished()) {
        timer.Stop();
        SetState(State::Finish);
        return;
    }
    // An empty bench does not count as finished, so it would get here and value() would throw. The
    // timer must therefore be stopped before a bench is emptied.
    const FossilModel& fossil = workbenchModel->CloningFossilModel.value();
    countdownText->SetText(engine::ClockText(std::chrono::milliseconds(fossil.EndCloningTSUseMS - engine::UnixMs())));
    costText->SetText(std::to_string(ResearchCreatureManager::SpeedUpCost(fossil)));
}

// A free bench ignores taps, as it is filled from the warehouse. The paths that cost diamonds play
// their own sound, since they can be refused.
void WorkBenchPresenter::OnClick()
{
    if (state == State::Locked) {
        UnlockCloneCell();
    } else if (state == State::Cloning) {
        OpenCloneCellWhenCloning();
    } else if (state == State::Finish) {
        GameHelper::PlayClickSoundAndVibration();
        OpenCloneCellWhenFinish();
    }
}

void WorkBenchPresenter::UnlockCloneCell()
{
    if (!Research().TryUnlockNewWorkbench(*workbenchModel)) {
        RefuseForDiamonds();
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    SetState(State::Unlock);
    Report("unlock_slot");
}

void WorkBenchPresenter::OpenCloneCellWhenCloning()
{
    auto& fossil = workbenchModel->CloningFossilModel;
    if (!fossil || !ResearchCreatureManager::TrySpeedUpFossil(*fossil)) {
        RefuseForDiamonds();
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    // A successful speed-up has moved the end into the past, so the same tap goes on to open the
    // bench.
    OpenCloneCellWhenFinish();
}

void WorkBenchPresenter::OpenCloneCellWhenFinish()
{
    if (!workbenchModel->CloningFossilModel)
        return;
    // Stopped before the next call takes the fossil away, because CountDown relies on it being
    // there.
    timer.Stop();
    const DinoPtr dino = Research().OpenFossilFromWorkbench(*workbenchModel);
    if (!dino)
        return;
    SetState(State::Unlock);
    // By the time the prize is claimed, this view and its dialog are gone.
    Dialogs()
        .GetNewDinoDialog()
        .SetInfo(*dino->metadata)
        .OnDismiss([] { Dialogs().GetResearchCenterDialog().Show(); })
        .Show();
    Dialogs().GetResearchCenterDialog().Dismiss();
    Tracker::SendAttribution("obtain_1_dino");
    Tracker::SendSocial("obtain_1_dino");
}
