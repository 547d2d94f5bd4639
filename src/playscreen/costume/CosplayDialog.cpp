/*
 * Runs the costume offer from the first tap to the finish. Show sets up the tiles and a one-second
 * timer, the tap handlers decide whether a costume may start, and Start puts it on through
 * CharacterManager and turns the dialog into a countdown. End time and costume type live in
 * CharacterManager, so the dialog reads them afresh on each tick and keeps no clock of its own.
 * Whether the finish button is active tells the two modes apart.
 */
#include "playscreen/costume/CosplayDialog.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/BaseUtilities.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Style.h"
#include "economy/boosts/VipBuffManager.h"
#include "playscreen/player/CharacterManager.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;
using Status = CharacterManager::CharacterStatus;

namespace {

CharacterManager& Avatar()
{
    return Hub().CharacterManager();
}

bool IsInCostume()
{
    return Avatar().CurrentCharacterStatus() == Status::Cosplay;
}

int SecondsLeft()
{
    // With an end time of 1000 this gives 30 at second 970, and 0 rather than -5 at second 1005.
    return std::max(Avatar().CosplayEndTime - ZOKA::Utility::BaseUtilities::GetTimeStampUnitSecond(), 0);
}

} // namespace

void CosplayDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Closes the dialog when the costume ends by other means than the finish button.
    Bus().AddObserver(*this, EventName::CosplayFinish, [this] { Dismiss(); });
    SeniorButton->onClick.Add(*this, [this] { OnSeniorTapped(); });
    normalButton->onClick.Add(*this, [this] { OnNormalTapped(); });
    OnTap(*finishButton, [this] { OnFinishTapped(); });
}

void CosplayDialog::Show()
{
    if (isShowing)
        return;
    BaseDialog::Show();
    ChangePart(currentGroundPartType);
    ShowOffers();

    const auto update = [this] {
        UpdateProgressBar();
        UpdateCoolDown();
    };
    // Run at once, or the bars and clock would be stale for a second. ChangePart and ShowOffers
    // have to come before it: the one loads the sprites that UpdateCoolDown chooses from, the
    // other hides the finish button that would make it return early.
    update();
    timer.Stop();
    timer = engine::Every(*this, 1s, update);
    Tracker::Send(Tracker::Category::MINI_GAME, "cosplay", "dialog_show");
}

void CosplayDialog::Dismiss()
{
    if (!isShowing)
        return;
    timer.Stop();
    // The area has to be set again before the next Show, and a callback that may come after this
    // needs its own copy.
    currentGroundPartType = GroundPartType::Unknown;
    BaseDialog::Dismiss();
}

std::string CosplayDialog::DayKey() const
{
    switch (currentGroundPartType) {
    case GroundPartType::Part2: return Keys::TODAY_COSPLAY_COUNT_KEY_2;
    case GroundPartType::Part3: return Keys::TODAY_COSPLAY_COUNT_KEY_3;
    // Area 1, and Unknown as well.
    default: return Keys::TODAY_COSPLAY_COUNT_KEY;
    }
}

bool CosplayDialog::IsFirstSeniorFree() const
{
    return GameHelper::TodayTotalCountForKey(DayKey()) == 0;
}

bool CosplayDialog::IsSecondSeniorFree() const
{
    return VipBuffManager::TodayADCosplayCount(static_cast<int>(currentGroundPartType)) <= 0;
}

// A day's senior offer has three stages. Before the first costume it stands alone; then the normal
// tile joins it and the count announces a second free one; after that the ad icon takes the
// count's place.
void CosplayDialog::ShowOffers()
{
    const bool isFirst = IsFirstSeniorFree();
    seniorGroup->SetActive(true);
    normalGroup->SetActive(!isFirst);
    finishButton->Self().SetActive(false);
    adIcon->SetActive(!isFirst && !IsSecondSeniorFree());
    freeCountText->Self().SetActive(!isFirst && IsSecondSeniorFree());
    // The used part can be a fixed 0, as the text is shown just while the second free costume is
    // unused.
    freeCountText->SetText(fmt::format("0/{}", VipBuffManager::COSPLAY_FREE_COUNT_TOTAL));

    const int used = Avatar().RecordedCosplayCount(currentGroundPartType);
    timeLimitText->Self().SetActive(true);
    timeLimitText->SetText(fmt::format("{}/{}", used, CharacterManager::MaxCosplayCount()));
    disableImage->Self().SetActive(used >= CharacterManager::MaxCosplayCount());
}

void CosplayDialog::ChangePart(GroundPartType area)
{
    // Other values, Unknown included, leave the sprites as they are.
    if (area < GroundPartType::Part1 || area > GroundPartType::Part3)
        return;
    const auto sprite = [area](std::string_view look) {
        return kit::IconSprite(fmt::format("Costume{}{}", static_cast<int>(area), look));
    };
    normalSprite = sprite("Normal");
    coolDownSprite = sprite("CoolDown");
    seniorButtonImage->SetSprite(sprite("Senior"));
    normalButtonImage->SetSprite(normalSprite);
    disableImage->SetSprite(sprite("Disabled"));
}

void CosplayDialog::OnSeniorTapped()
{
    // Copied because the ad may close after Dismiss has reset currentGroundPartType.
    const GroundPartType area = currentGroundPartType;
    if (!isShowing || IsInCostume()) {
        GameHelper::PlayClickErrorSoundAndVibration();
    } else if (IsFirstSeniorFree()) {
        StartFreeSenior();
        // Raises the daily counter alone, so the second free costume, which VipBuffManager counts,
        // is still open at the next tap.
        GameHelper::TodayNeedAddCountForKey(DayKey());
    } else if (IsSecondSeniorFree()) {
        StartFreeSenior();
        freeCountText->Self().SetActive(false);
        VipBuffManager::TodayCosplayedWithoutAD(static_cast<int>(area));
    } else {
        // An ad that closes without its reward starts nothing.
        const auto onClosed = [this, area](bool rewarded) {
            if (rewarded)
                Start(area, true);
        };
        const auto onDisplayed = [] {
            GameHelper::PlayClickSoundAndVibration();
            Tracker::Send(Tracker::Category::MINI_GAME, "super_cosplay", "click_with_ad");
        };
        ZOKA::Ads::ADHelper::TryShow(ZOKA::Ads::ADPlacement::manual, engine::WhileAlive(*this, onClosed), onDisplayed,
                                     {}, "cosplay");
    }
}

void CosplayDialog::StartFreeSenior()
{
    Tracker::Send(Tracker::Category::MINI_GAME, "super_cosplay", "click_without_ad");
    GameHelper::PlayClickSoundAndVibration();
    Start(currentGroundPartType, true);
}

void CosplayDialog::OnNormalTapped()
{
    // IsCosplayAvailable applies the cool-down and the daily limit, which bind the normal costume
    // but not the senior one.
    if (!isShowing || IsInCostume() || !Avatar().IsCosplayAvailable(false, currentGroundPartType)) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    Tracker::Send(Tracker::Category::MINI_GAME, "cosplay", "click_without_ad");
    GameHelper::PlayClickSoundAndVibration();
    Start(currentGroundPartType, false);
}

void CosplayDialog::Start(GroundPartType area, bool isSenior)
{
    // Comes first, so that UpdateProgressBar below reads the new costume's end time and type.
    Avatar().ChangeCharacterStatusTo(Status::Cosplay, area, isSenior);
    (isSenior ? normalGroup : seniorGroup)->SetActive(false);
    timeLimitText->Self().SetActive(false);
    coolDownText->Self().SetActive(false);
    adIcon->SetActive(false);
    // From here on UpdateCoolDown returns early, so a tick does not bring the cool-down text back.
    finishButton->Self().SetActive(true);
    UpdateProgressBar();
}

void CosplayDialog::OnFinishTapped()
{
    Avatar().ChangeCharacterStatusTo(Status::Normal, currentGroundPartType, false);
    Tracker::Send(Tracker::Category::MINI_GAME, "cosplay", "close");
    UpdateProgressBar();
    // Comes last, because it resets the area that the status change needs.
    Dismiss();
}

void CosplayDialog::UpdateProgressBar()
{
    const auto left = static_cast<float>(SecondsLeft());
    const bool isSenior = Avatar().isCosplaySeniorType;
    // One bar gets the time left and the other 0; with no time left both get 0, whichever type was
    // worn last.
    SetProgressBar(*seniorProgressBar, isSenior ? left : 0, CharacterManager::CosplaySeniorDuration);
    SetProgressBar(*normalProgressBar, isSenior ? 0 : left, CharacterManager::CosplayNormalDuration);
}

void CosplayDialog::UpdateCoolDown()
{
    if (finishButton->Self().IsActiveSelf())
        return;
    const std::chrono::seconds left{Avatar().CosplayCoolDown(currentGroundPartType)};
    coolDownText->SetText(engine::ClockText(left));
    // The cool-down can be -1 once it is over; 0 and -1 alike hide the text and restore the normal
    // sprite.
    coolDownText->Self().SetActive(left > 0s);
    normalButtonImage->SetSprite(left > 0s ? coolDownSprite : normalSprite);
}

void CosplayDialog::SetProgressBar(engine::ui::Image& bar, float cur, float max)
{
    // 30 of 120 seconds fill a quarter of the bar. A max of 0 gives a full bar instead of a
    // division by zero.
    bar.SetFillAmount(max > 0 ? cur / max : 1);
}

bool CosplayDialog::IsCosplay()
{
    // Goes by the time left, not by the character's status.
    return SecondsLeft() > 0;
}
