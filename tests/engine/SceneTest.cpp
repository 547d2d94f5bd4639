/*
 * Checks the life of objects and components: the order of their hooks, destruction, poses,
 * lookups, scenes and events. Witness components write each hook they hear into one shared
 * journal, and TakeJournal hands it over and empties it, so a check sees just what happened since
 * the one before. The templates and scenes used here are registered under their names by constants
 * of this namespace, before the tests run.
 */
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal()
{
    return std::exchange(Single<Journal>().lines, {});
}

class Witness : public Component {
public:
    // Set by the template after the component is added, so OnCreate can tell whether it ran before
    // or after the wiring.
    Ref<Object> wired;
    Action duringUpdate;

private:
    void Note(std::string_view hook) { Single<Journal>().lines.push_back(fmt::format("{} {}", Self().Name(), hook)); }

    void OnCreate() override { Note(wired ? "create wired" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnUpdate() override
    {
        Note("update");
        if (duringUpdate)
            duringUpdate();
    }
};

// Red and Blue are found under their own type and under Shade; Green and Grey are unrelated to
// them. The lookup test needs both sorts.
class Shade : public Component {};
class Red : public Shade {};
class Blue : public Shade {};
class Green : public Component {};
class Grey : public Component {};

const Template LAMP("Test/Lamp", [](Object& root) {
    auto& witness = root.Add<Witness>();
    // Inactive before its Witness is added, so that one is created but neither enabled nor started
    // until the part is shown.
    witness.wired = root.AddChild("Glow", UP).SetActive(false);
    witness.wired->Add<Witness>();
});

const SceneTemplate FIRST("TestFirst", [](Object& scene) { scene.AddChild("First"); });
const SceneTemplate SECOND("TestSecond", [](Object& scene) { scene.AddChild("Second").SetTag("Second"); });

using SceneTest = EngineTest;

TEST_F(SceneTest, ATemplateIsWiredBeforeItWakesAndInactivePartsStartWhenShown)
{
    Object& lamp = Instantiate("Test/Lamp");
    EXPECT_THAT(TakeJournal(), ElementsAre("Lamp(Clone) create wired", "Lamp(Clone) enable", "Glow create"));

    lamp.SetName("Lamp");
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("Lamp start", "Lamp update"));

    lamp.At("Glow").SetActive(true);
    // Enabling happened within SetActive; starting waits for the frame and comes before the
    // updates of that frame, the lamp's included.
    RunFrames();
    lamp.SetActive(false);
    RunFrames();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Glow enable", "Glow start", "Lamp update", "Glow update", "Lamp disable", "Glow disable"));

    EXPECT_EQ(TryInstantiate("Test/Nothing"), nullptr);
    EXPECT_THROW(Instantiate("Test/Nothing"), MissingAsset);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromItsOwnHook)
{
    for (const bool immediately : {false, true}) {
        const Ref<Object> object = NewObject("A").SetTag("Doomed");
        const Ref<Witness> witness = object->Add<Witness>();
        bool aliveAfterwards = false;
        witness->duringUpdate = [&] {
            immediately ? DestroyImmediate(object) : Destroy(object);
            // After Destroy the reference still holds for the rest of the frame; after
            // DestroyImmediate it is empty at once, even within the hook.
            aliveAfterwards = witness;
        };
        RunFrames(2);

        EXPECT_EQ(aliveAfterwards, !immediately);
        EXPECT_THAT(TakeJournal(),
                    ElementsAre("A create", "A enable", "A start", "A update", "A disable", "A destroy"));
        EXPECT_EQ(FindWithTag("Doomed"), nullptr);
        // New objects may be stored where the old ones were, and the old references must not come
        // to mean them.
        NewObject("Takes the freed slots").AddChild("Too");
        EXPECT_FALSE(object || witness);
        EXPECT_THROW(object->Name(), MissingReference);
    }
}

TEST_F(SceneTest, AFailingHookIsReportedAndTheFrameGoesOn)
{
    NewObject("A").Add<Witness>().duringUpdate = [] { throw Failure("broken"); };
    NewObject("B").Add<Witness>();
    RunFrames();
    EXPECT_THAT(TakeFailures(), ElementsAre("broken"));
    // A comes first and throws, so B's line shows that the rest of the frame still ran.
    EXPECT_EQ(TakeJournal().back(), "B update");
}

TEST_F(SceneTest, PosesComposeLeftHandedAndSurviveZeroScale)
{
    Object& parent = NewObject("Parent").SetLocalPosition({10, 0, 0}).SetLocalEulerAngles({0, 90, 0}).SetLocalScale(2);
    Object& child = parent.AddChild("Child", FORWARD);
    // The offset of 1 forward is doubled by the scale and turned to the right by the 90 degrees,
    // which gives 10 + 2.
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(Euler({40, 0, 0}) * FORWARD, IsNear(Vec3(0, -0.6428f, 0.766f)));
    // Angles come back between 0 and 360, so -90 is read as 270.
    EXPECT_THAT(EulerAngles(Euler({20, -90, 30})), IsNear(Vec3(20, 270, 30)));
    // Looking straight up, several sets of angles mean the same turn, so the rotations are
    // compared and not the numbers.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler({-90, 0, 180}))), Euler({-90, 0, 180})), 0.1f);

    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));
    // Leaving the parent keeps the pose in the world, so its scale of 2 becomes the child's own.
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));

    parent.SetLocalScale({0, 1, 0});
    child.SetParent(&parent);
    child.SetPosition({5, 5, 5});
    // The parent has no extent along x and z, so there the child stays at the parent's 10 and 0;
    // along y it can go where it is told. Nothing may become infinite by dividing by the zero
    // scale.
    EXPECT_THAT(child.Position(), IsNear(Vec3(10, 5, 0)));
}

TEST_F(SceneTest, ManyPointsComeIntoAnObjectsSpaceEachAsOneWould)
{
    Object& shifted = NewObject("Shifted").SetLocalPosition({3, 0, -2});
    Object& turned = shifted.AddChild("Turned", {1, 2, 3}).SetLocalEulerAngles({0, 30, 0});
    Object& scaled = turned.AddChild("Scaled").SetLocalScale({2, 1, 0.5f});
    // A height of 0 can't be inverted, and it also affects the two objects below this one.
    Object& flat = scaled.AddChild("Flat", {0.5f, 0, 0}).SetLocalScale({1, 0, 1});
    Object& plain = flat.AddChild("Plain");
    Object& below = plain.AddChild("Below", {-4, 0.25f, 7}).SetLocalEulerAngles({10, 0, 0});
    const std::vector<Vec3> points{{0, 0, 0}, {1.5f, -2, 8}, {-300.25f, 4, 0.001f}, {7, 7, -7}};
    for (const Object* each : {&shifted, &turned, &scaled, &flat, &plain, &below}) {
        std::vector<Vec3> many = points;
        each->InverseTransformPoints(many);
        // Compared exactly, so the way for many points has to give the very same floats as the way
        // for one.
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(many[i], each->InverseTransformPoint(points[i])) << each->Name() << " " << i;
    }
}

TEST_F(SceneTest, ALookupFindsTheComponentsThatAreThereNowWhateverItFoundBefore)
{
    Object& object = NewObject("Lookups");
    const auto ask = [&] { return std::vector<const void*>{object.Get<Shade>(), object.Get<Blue>()}; };
    // More kinds, one after the other, than an object remembers.
    const auto askAll = [&] {
        return std::vector<const void*>{object.Get<Shade>(), object.Get<Red>(),  object.Get<Blue>(),
                                        object.Get<Green>(), object.Get<Grey>(), object.Get<Witness>()};
    };
    EXPECT_THAT(askAll(), testing::Each(nullptr));
    EXPECT_THAT(ask(), ElementsAre(nullptr, nullptr));

    Blue& blue = object.Add<Blue>();
    // Both lookups found nothing just before, and that answer must not outlive the Add.
    EXPECT_THAT(ask(), ElementsAre(&blue, &blue));
    Red& red = object.Add<Red>();
    Grey& grey = object.Add<Grey>();
    // Red is a Shade too, but Blue was added first and is still the one found.
    EXPECT_THAT(ask(), ElementsAre(&blue, &blue));
    EXPECT_THAT(askAll(), ElementsAre(&blue, &red, &blue, nullptr, &grey, nullptr));

    EXPECT_THAT(ask(), ElementsAre(&blue, &blue));
    DestroyImmediate(&blue);
    // With Blue gone, the lookup by the base type moves on to Red.
    EXPECT_THAT(ask(), ElementsAre(&red, nullptr));
    EXPECT_THAT(askAll(), ElementsAre(&red, &red, nullptr, nullptr, &grey, nullptr));
    // One destroyed at the end of the frame is found until then.
    EXPECT_EQ(object.Get<Red>(), &red);
    Destroy(&red);
    EXPECT_EQ(object.Get<Red>(), &red);
    RunFrames();
    EXPECT_EQ(object.Get<Red>(), nullptr);
    EXPECT_THAT(askAll(), ElementsAre(nullptr, nullptr, nullptr, nullptr, &grey, nullptr));
}

TEST_F(SceneTest, AHeldBackSceneWaitsAndUnloadingSparesWhatCameAfterIt)
{
    LoadScene("TestFirst");
    // Made while the first scene is the latest, so it goes when that scene is unloaded, unlike the
    // one marked to be kept.
    const Ref<Object> early = NewObject("Early");
    const Ref<Object> kept = NewObject("Kept");
    KeepAcrossScenes(*kept);

    SceneLoad load = LoadSceneAsync("TestSecond");
    load.SetAllowActivation(false);
    RunFrames(3);
    // A load that is held back stops at 0.9 however many frames pass.
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(IsSceneLoaded("TestSecond"));

    load.SetAllowActivation(true);
    RunFrames();
    ASSERT_TRUE(load.IsDone());
    // Made after the second scene came, so unloading the first leaves it alone.
    const Ref<Object> late = NewObject("Late");
    UnloadScene("TestFirst");
    RunFrames();
    EXPECT_FALSE(early);
    EXPECT_TRUE(kept && late && FindWithTag("Second"));
}

TEST_F(SceneTest, PausesAlternateAndAQuitPausesFirst)
{
    NewObject("A").Add<Witness>();
    RunFrames();
    TakeJournal();

    app->SetInBackground(true);
    // Told twice, the components still hear a single pause.
    app->SetInBackground(true);
    const float before = RunTime();
    RunFrames(5);
    EXPECT_EQ(RunTime(), before);
    app->SetInBackground(false);
    // The app is in the foreground again by now, so quitting pauses it first, which gives the
    // second pause.
    app->Quit();
    EXPECT_THAT(TakeJournal(), ElementsAre("A pause", "A resume", "A pause", "A quit"));
}

TEST_F(SceneTest, AnEventDeliversToThoseWhoListenedWhenItBegan)
{
    Event<int> event;
    std::string heard;
    Scope mortal;
    Subscription cancelled;
    // The first call gives "ad": this listener cancels c itself and b through its scope, while d
    // is still served although Clear has removed it. The newcomer e waits for the second call,
    // which it alone hears.
    event.Add(scope, [&](int) {
        heard += "a";
        event.Clear();
        event.Add(scope, [&](int) { heard += "e"; });
        mortal.Reset();
        cancelled.Cancel();
    });
    event.Add(mortal, [&](int) { heard += "b"; });
    cancelled = event.Add(scope, [&](int) { heard += "c"; });
    event.Add(scope, [&](int) { heard += "d"; });

    event(1);
    event(2);
    EXPECT_EQ(heard, "ade");
}

} // namespace
