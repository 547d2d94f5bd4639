/*
 * Keeps the pace, the coin stream and the sound of a payment made by standing in a zone. Callers
 * may repeat the start calls on every physics step, as a ramp or stream that already runs is left
 * alone.
 */
#include "park/ground/HoldToPay.h"

#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "playscreen/player/PlayerPresenter.h"

namespace {

constexpr std::string_view PAYING_SOUND = "SpendMoney";

} // namespace

void HoldToPay::StartRamp(const std::string& target)
{
    // try_emplace keeps an existing time, so repeated calls don't restart the ramp.
    firstStayTimes.try_emplace(target, engine::UnixMs());
}

double HoldToPay::Step(const std::string& target, double priceLeft, double fullPrice)
{
    // Without this, operator[] would insert 0 for a new target and the time stayed would be the
    // whole Unix time.
    StartRamp(target);
    return KRGame::KrHelper::OnceConsumeCoin(priceLeft, fullPrice, engine::UnixMs() - firstStayTimes[target]);
}

void HoldToPay::StartCoins(const std::string& zone, engine::Vec3 destination)
{
    if (!coinEffects.contains(zone))
        coinEffects[zone] = KRGame::Hub().PlayerPresenter()->PlayCostAnimation(destination);
}

void HoldToPay::StopCoins(const std::string& zone)
{
    // For an unknown zone the extracted node is empty, so stopping twice does nothing.
    if (auto effect = coinEffects.extract(zone))
        effect.mapped().Stop();
}

void HoldToPay::StartSound()
{
    ZOKA::Utility::SEPlayer::Instance().PlayContinuesSound(PAYING_SOUND);
}

void HoldToPay::StopSound()
{
    ZOKA::Utility::SEPlayer::Instance().TryStopContinuesSound(PAYING_SOUND);
}
