/*
 * Turns an amount into a limited number of items that pop out, rest briefly, and fly to a counter
 * or a world object. Play picks the number and releases items step by step; PlayOnce makes one and
 * animates its pop, and FlyIn carries it to the target and reports its arrival. MoneyOnTheWay
 * holds the amount back from the counter until the items land. The type, the experience totals and
 * the tip belong to the presenter, not to a flight, so a new Play overwrites them.
 */
#include "economy/effects/CollectionAnimationPresenter.h"

#include "core/helpers/KrHelper.h"
#include "core/kit/Kit.h"
#include "core/sound/SEPlayer.h"
#include "economy/effects/Parabola.h"
#include "engine/render/Camera.h"
#include "playscreen/hud/MoneyOnTheWay.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "services/device/VibrateHelper.h"

using namespace engine;

namespace {

constexpr double MAX_ITEMS = 50;
constexpr int MIN_EXP_ITEMS = 6;
/// Canvas units to a world unit, near the avatar.
constexpr float SCALE_ON_HUD = 1 / kit::WORLD_SCALE;

// The absolute difference matters if the device clock is set back: an hour's jump back still
// exceeds the gap, so the sound is not muted for that hour. A start value of -1 lets the first
// sound through.
void PlayThrottled(std::string_view sound, std::int64_t& lastTime, std::int64_t gapMs)
{
    if (std::abs(UnixMs() - lastTime) < gapMs)
        return;
    lastTime = UnixMs();
    PlaySound(sound);
}

/// Moves an item from the world onto the target's canvas, where it is seen at the same place.
void LiftOntoHud(Object& item, Object& target)
{
    // The screen point is taken while the item is still in the world; after the change of parent
    // its position would no longer describe where the player saw it.
    const Vec2 pixel = Camera::Main()->WorldToScreen(item.Position());
    item.SetParent(target.Parent());
    item.SetLayerRecursively(Layers::UI).SetLocalRotation(UNROTATED).SetLocalScale(SCALE_ON_HUD);
    if (const auto* canvas = target.GetInParent<ui::Canvas>())
        item.SetPosition(canvas->ToWorld(pixel));
}

} // namespace

CollectionAnimationPresenter& CollectionAnimationPresenter::Build(Object& parent, Vec3 localPosition)
{
    Object& object = parent.AddChild("CollectionAnimation", localPosition);
    auto& presenter = object.Add<CollectionAnimationPresenter>();
    auto& face = kit::WorldCanvas(object, "CountTip", {0, 3.5f, 0}, {260, 60});
    kit::KeepOnScreen(face);
    const kit::IconText amount = kit::Amount(face, "Amount", kit::Fill(), "Coin", "", kit::OUTLINED.Sized(44));
    presenter.countTipGO = face.Self().SetActive(false);
    presenter.countTipText = amount.label;
    presenter.countTipIcon = amount.icon;
    return presenter;
}

// Coins: one item per 100, from 1 to 50, so 20 give 1, 250 give 2 and 10,000 give 50. Experience:
// below 6 the rounded amount, otherwise at least 6, so 4 give 4, 450 give 6 and 1,200 give 12.
// Other kinds: one item per piece, up to 50.
int CollectionAnimationPresenter::ItemCount(Type type, double count)
{
    const auto clamped = [](double value) { return static_cast<int>(std::clamp(value, 1.0, MAX_ITEMS)); };
    if (type == Type::Coin)
        return clamped(count / 100);
    if (type != Type::Exp)
        return clamped(count);
    if (count < MIN_EXP_ITEMS)
        return static_cast<int>(std::nearbyint(count));
    return std::max(MIN_EXP_ITEMS, clamped(count / 100));
}

void CollectionAnimationPresenter::Play(std::string_view item, Object* target, Type kind, double count,
                                        Action onCompleted, bool targetIsUI)
{
    // With nothing to show the flight is over at once, so that flights chained after it still start.
    if (!target || count <= 0.5) {
        if (onCompleted)
            onCompleted();
        return;
    }
    type = kind;
    if (kind == Type::Exp)
        tempExpCount = count;
    // Never 0 here, so it can be divided by: amounts up to 0.5 have returned above, and experience
    // just over 0.5 rounds to 1.
    tempExpFixedCount = ItemCount(kind, count);
    KRGame::VibrateHelper::Vibrate();

    const Flight flight{std::string(item), target, Self().Position(), targetIsUI};
    // A counter rises by each item's share as it lands, rather than when the wallet took them.
    auto onTheWay = MoneyOnTheWay::Hold(kind, count);
    const double share = count / tempExpFixedCount;
    // The last item carries the whole amount for the tip and the completion callback; the others
    // pass 0 and show no tip. For 450 coins there are 4 items, each landing a share of 112.5, and
    // the last one shows 450.
    EveryStep(*this, [this, flight, count, share, onTheWay, onCompleted, left = tempExpFixedCount](Tick& tick) mutable {
        for (int i = 0; i < emitSpeed && left > 0; ++i) {
            const bool isLast = --left == 0;
            const auto landed = [onTheWay, share = isLast ? count : share, then = isLast ? onCompleted : Action{}] {
                if (onTheWay)
                    onTheWay->Land(share);
                if (then)
                    then();
            };
            PlayOnce(flight, isLast ? count : 0, landed);
        }
        if (left == 0) {
            // Drops the emitter's own hold; the items still in the air keep theirs through their
            // callbacks.
            onTheWay.reset();
            tick.Stop();
        }
    });
}

void CollectionAnimationPresenter::PlayCoinsThenDiamonds(std::string_view coinItem, double coins, double diamonds,
                                                         Action onCompleted, Action onCoinsLanded)
{
    using Info = CollectionInfoManager;
    // Until their turn comes the diamonds wait off their counter too.
    const auto waiting = MoneyOnTheWay::Hold(Type::Diamond, diamonds);
    // Runs as the completion of the coin flight, which with no coins to show means immediately.
    // Play takes its own hold on the diamonds before the waiting one is landed, so the counter
    // does not jump up between the two.
    const auto flyDiamonds = [this, waiting, diamonds, onCompleted, onCoinsLanded] {
        if (onCoinsLanded)
            onCoinsLanded();
        Play(Info::diamondPrefab, Info::Instance().DiamondTarget(), Type::Diamond, diamonds, onCompleted);
        // Their flight holds them from here on.
        if (waiting)
            waiting->Land(diamonds);
    };
    Play(coinItem, Info::Instance().CoinTarget(), Type::Coin, coins, flyDiamonds);
}

void CollectionAnimationPresenter::PlayOnce(const Flight& flight, double tipAmount, Action callback)
{
    Object* made = flight.target && Camera::Main()
                       ? TryInstantiate(flight.item, &CollectionInfoManager::Instance().Self())
                       : nullptr;
    // Without a target, a camera or an item the callback still runs, so the share is landed and a
    // chained flight is not left waiting.
    if (!made) {
        if (callback)
            callback();
        return;
    }
    Object& item = *made;
    const Vec3 angles = TumbledAngles(random);
    item.SetPosition(flight.start).SetEulerAngles(angles);

    // The experience per item is worked out at launch, so a later Play cannot change it: 450
    // spread over 6 items adds 75 to the HUD at each arrival.
    const auto onArrived = [callback, exp = type == Type::Exp ? tempExpCount / tempExpFixedCount : 0] {
        if (auto* hud = UIPanelPresenter::Find(); hud && exp > 0)
            hud->IncreaseExp(exp);
        if (callback)
            callback();
    };
    const auto leave = [this, &item, flight, tipAmount, onArrived] {
        PlayThrottled(type == Type::Coin || type == Type::Diamond ? "SingleCoin" : "AddExp", lastSoundTime2, 80);
        if (tipAmount > 0)
            ShowCountTip(tipAmount);
        FlyIn(item, flight, onArrived);
    };
    PlayThrottled("BubblePop", lastSoundTime1, 50);
    PopOut(item, flight.start, random)
        .Join(RotateTo(item, {90, 0, angles.z}, 0.1s))
        .AppendInterval(stayDuration)
        .OnComplete([life = Ref(*this), &item, leave] {
            // The item hangs under CollectionInfoManager's object, not under this presenter, so it
            // can outlast it. `leave` uses `this`, hence the check, and an orphaned item is
            // destroyed here.
            if (life)
                leave();
            else
                Destroy(&item);
        });
}

void CollectionAnimationPresenter::FlyIn(Object& item, const Flight& flight, Action onArrived)
{
    // The target or the camera may have gone while the item was resting; it then counts as
    // arrived, so that its share and any completion are not lost.
    if (!flight.target || !Camera::Main()) {
        Destroy(&item);
        onArrived();
        return;
    }
    Object& target = *flight.target;
    Tween sequence = Sequence(item);
    // On the HUD the item becomes a sibling of the target, so the target's local position and
    // scale can serve as the goal. In the world it becomes a child, so the goal is the local
    // origin, and it follows a target that moves.
    if (flight.targetIsUI) {
        LiftOntoHud(item, target);
        sequence.Append(LocalMoveTo(item, target.LocalPosition(), flySpeed))
            .Join(ScaleTo(item, target.LocalScale(), flySpeed));
    } else {
        item.SetParent(&target);
        sequence.Append(LocalMoveTo(item, ZERO, flySpeed));
    }
    sequence.OnComplete([&item, life = Ref(*this), onArrived = std::move(onArrived)] {
        Destroy(&item);
        if (life)
            onArrived();
    });
}

void CollectionAnimationPresenter::ShowCountTip(double amount)
{
    if (type == Type::Custom)
        return;
    const bool diamonds = type == Type::Diamond;
    countTipIcon->SetSprite(kit::IconSprite(diamonds ? "Diamond" : type == Type::Exp ? "Exp" : "Coin"));
    countTipText->SetText("+" +
                          (diamonds ? std::to_string(std::llrint(amount)) : KRGame::KrHelper::DisplayCoin(amount)));

    auto& group = countTipGO->Require<ui::CanvasGroup>();
    // The previous tip's sequence ends by hiding this same object, so it must be killed before the
    // new one starts. A full showing lasts 0.15 + 0.5 + 0.1 = 0.75 seconds.
    tip.Kill();
    countTipGO->SetActive(true).SetLocalScale(0);
    group.SetAlpha(0);
    tip = Sequence(*countTipGO)
              .Append(ScaleTo(*countTipGO, 1, COUNT_TIP_ANIM_DURATION).SetEase(Ease::OutBack))
              .Join(FadeTo(group, 1, COUNT_TIP_ANIM_DURATION))
              .AppendInterval(COUNT_TIP_STAY_DURATION)
              .Append(ScaleTo(*countTipGO, 0, COUNT_TIP_FADE_OUT_DURATION).SetEase(Ease::Linear))
              .Join(FadeTo(group, 0, COUNT_TIP_FADE_OUT_DURATION).SetEase(Ease::Linear))
              .OnComplete([&group] { group.Self().SetActive(false); });
}
