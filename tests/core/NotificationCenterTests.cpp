/*
 * Pins down in what order the event bus calls its observers and when their slots come free. Most
 * tests give each observer a letter, which its handler appends to a shared string; Post hands that
 * string over and empties it, so the result shows who was called and in what order.
 */
#include "core/events/NotificationCenter.h"

#include "support/EngineTest.h"

using KRGame::Bus;
using KRGame::EventName;

namespace {

class EventBus : public EngineTest {
protected:
    void Observe(
        const engine::Owner& observer, char mark, engine::Action also = [] {})
    {
        Bus().AddObserver(observer, EventName::LevelUp, [=, this] {
            calls += mark;
            also();
        });
    }

    std::string Post()
    {
        Bus().PostNotification(EventName::LevelUp);
        return std::exchange(calls, {});
    }

    engine::Scope p, q, r, s;
    std::string calls;
};

TEST_F(EventBus, IgnoresASecondHandlerAndReusesTheLastVacatedSlot)
{
    EXPECT_EQ(Post(), "");
    Observe(p, 'P');
    Observe(p, 'x');
    Observe(q, 'Q');
    Observe(r, 'R');
    // This frees the second slot, which S then takes: PSR, not PRS. Removing p from another event
    // must leave its handler here alone.
    Bus().RemoveObserver(q, EventName::LevelUp);
    Bus().RemoveObserver(p, EventName::CoinChanged);
    Observe(s, 'S');
    EXPECT_EQ(Post(), "PSR");
}

TEST_F(EventBus, ChangesDuringADeliveryOnlyTakeObserversAway)
{
    // Q is removed before its turn and stays silent. S is added in a vacated slot but has to wait
    // for the next post, where it comes before R.
    Observe(p, 'P', [this] {
        Bus().RemoveObserver(p, EventName::LevelUp);
        Bus().RemoveObserver(q, EventName::LevelUp);
        Observe(s, 'S');
    });
    Observe(q, 'Q');
    Observe(r, 'R');
    EXPECT_EQ(Post(), "PR");
    EXPECT_EQ(Post(), "SR");
}

TEST_F(EventBus, ADestroyedObserverLosesItsSlotAtTheNextPost)
{
    Observe(p, 'P');
    Observe(q, 'Q');
    // The owner ends without RemoveObserver. The next post frees its slot, so R later runs ahead
    // of Q.
    p.Reset();
    EXPECT_EQ(Post(), "Q");
    Observe(r, 'R');
    EXPECT_EQ(Post(), "RQ");
}

TEST_F(EventBus, AFailureEndsTheDeliveryAndReachesThePoster)
{
    Observe(p, 'P', [] { throw engine::Failure("broken"); });
    Observe(q, 'Q');
    EXPECT_THROW(Post(), engine::Failure);
    // The exception left Post before the exchange, so the string still holds what was heard.
    EXPECT_EQ(calls, "P");
}

TEST_F(EventBus, CarriesArguments)
{
    Bus().AddObserver(p, EventName::NeedSilence, [this](const KRGame::EventArgs& args) {
        calls = args[0].Text() + std::to_string(args[1].As<int>());
    });
    Bus().PostNotification(EventName::NeedSilence, {"True", 3});
    EXPECT_EQ(calls, "True3");
}

} // namespace
