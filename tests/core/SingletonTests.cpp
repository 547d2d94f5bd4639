/*
 * Checks when single instances are made, found and ended, using one sample component and one plain
 * object. Each test runs on the fixture's engine, and the last one restarts it to show that
 * instances do not outlive it.
 */
#include "core/base/Singleton.h"
#include "core/base/SingletonMono.h"

#include "support/EngineTest.h"

namespace Sample {

struct Keeper : ZOKA::Utility::SingletonMono<Keeper> {
    // Asks for the instance while it is still being made. The lookup must find this very object,
    // not start a second one.
    void OnCreate() override { seenWhileWaking = &Instance(); }
    Keeper* seenWhileWaking = nullptr;
};

struct Ledger : ZOKA::Utility::Singleton<Ledger> {
    int entries = 0;
};

} // namespace Sample

using Sample::Keeper;
using Sample::Ledger;
using SingleInstances = EngineTest;

TEST_F(SingleInstances, AComponentIsMadeOnceAndFindsItselfWhileWaking)
{
    EXPECT_TRUE(Keeper::IsNull());
    Keeper& keeper = Keeper::Instance();
    EXPECT_EQ(keeper.seenWhileWaking, &keeper);
    EXPECT_EQ(keeper.Self().Name(), "(singleton) Sample.Keeper");
    EXPECT_EQ(engine::SceneTree().GetAllInChildren<Keeper>().size(), 1);
    Keeper::DestroyImmediate();
    EXPECT_TRUE(Keeper::IsNull());
}

TEST_F(SingleInstances, AComponentInASceneIsPreferred)
{
    // Added before the first call of Instance, which must then adopt it.
    const Keeper& placed = engine::NewObject("Placed").Add<Keeper>();
    EXPECT_EQ(&Keeper::Instance(), &placed);
}

TEST_F(SingleInstances, APlainOneLastsUntilItOrTheEngineEnds)
{
    Ledger::Instance().entries = 1;
    EXPECT_EQ(Ledger::Instance().entries, 1);
    Ledger::Instance().DestroyImmediate();
    // Reads 0 from the new instance, then leaves 1 in it, so that the 0 after the restart proves
    // yet another one.
    EXPECT_EQ(Ledger::Instance().entries++, 0);
    RestartEngine();
    EXPECT_EQ(Ledger::Instance().entries, 0);
}
