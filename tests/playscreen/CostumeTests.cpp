/*
 * Checks the costume feature at two levels. The CostumeRations tests drive CosplayRecords alone
 * against a clock they advance themselves, while the Costume tests play a full park through the
 * avatar, the buttons and the dialogs. Two of the record tests write through one CosplayRecords
 * object and read through another, so they cover what is stored and not just what is held in
 * memory.
 */
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/localization/LocalizationManager.h"
#include "economy/pickups/RubbishManager.h"
#include "economy/wallets/CoinManager.h"
#include "engine/render/FrameComposer.h"
#include "playscreen/costume/CosplayBuildingPresenter.h"
#include "playscreen/costume/CosplayCharacterController.h"
#include "playscreen/costume/CosplayDialog.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Shortcuts.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"

#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/Sent.h"

namespace {

using namespace KRGame;
using enum GroundPartType;
using Status = CharacterManager::CharacterStatus;

using CostumeRations = EngineTest;

TEST_F(CostumeRations, TheNormalCostumeCoolsDownInItsOwnArea)
{
    CosplayRecords records;
    records.LoadCosplayRecords();
    records.TryRecordedLatestCosplayTs(Part2);
    EXPECT_EQ(records.CosplayCoolDown(Part2), 200);
    // An area with no costume recorded answers -1, and Part2's cool-down does not spill over to
    // it.
    EXPECT_EQ(records.CosplayCoolDown(Part1), -1);

    clock.Advance(200s);
    // The wait has to be exceeded, not just met: at exactly 200 s the costume is still refused,
    // and one millisecond later it is allowed. Passing true gets past the cool-down.
    EXPECT_FALSE(records.IsCosplayAvailable(false, Part2));
    EXPECT_TRUE(records.IsCosplayAvailable(true, Part2));
    EXPECT_TRUE(records.IsCosplayAvailable(false, Part3));
    clock.Advance(1ms);
    EXPECT_TRUE(records.IsCosplayAvailable(false, Part2));
}

TEST_F(CostumeRations, TenADayAreKeptUntilTwoInTheMorning)
{
    CosplayRecords before;
    before.LoadCosplayRecords();
    for (int i = 0; i < 10; ++i)
        before.RecordCosplay(false, Part3);

    // From 09:00.
    clock.Advance(17h);
    // 09:00 plus 17 hours is 02:00 the next day, and that instant still counts as the old day.
    // This object recorded nothing itself, so a refusal means that it loaded the ten.
    CosplayRecords records;
    records.LoadCosplayRecords();
    EXPECT_FALSE(records.IsCosplayAvailable(false, Part3));
    clock.Advance(1ms);
    // Nothing is reloaded between the two checks, so the count has to fall to 0 by the clock
    // alone.
    EXPECT_EQ(records.RecordedCosplayCount(Part3), 0);
}

TEST_F(CostumeRations, ANewParkStartsThemAfresh)
{
    CosplayRecords before;
    before.LoadCosplayRecords();
    before.TryRecordedLatestCosplayTs(Part2);
    for (int i = 0; i < 10; ++i)
        before.RecordCosplay(false, Part3);
    before.ResetCosplayRecords();

    // The clock has not moved, so neither the 200 s nor a new day can explain empty records: the
    // reset must have reached what this second object loads.
    CosplayRecords records;
    records.LoadCosplayRecords();
    EXPECT_TRUE(records.IsCosplayAvailable(false, Part2));
    EXPECT_EQ(records.RecordedCosplayCount(Part3), 0);
}

class Costume : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        playtest::FullPark(play);
    }

    static CharacterManager& Avatar() { return Hub().CharacterManager(); }

    // Goes outside first, because the avatar may still stand in the trigger from an earlier visit,
    // and staying there would be no new entry. The waits let the game run with him at each place.
    void EnterCostumeHouse()
    {
        const engine::Vec3 zone =
            engine::FindComponent<CosplayBuildingPresenter>()->Self().FindDescendant("InteractionTrigger")->Position();
        playtest::PutAvatar(0, 10);
        play.Wait(0.5s);
        playtest::PutAvatar(zone.x, zone.z);
        play.Wait(0.5s);
    }
};

TEST_F(Costume, TwoSeniorOnesAreFreeAndEndByButtonOrTimer)
{
    EnterCostumeHouse();
    EXPECT_FALSE(hands.Reachable("NormalButton"));
    hands.Tap("SeniorButton");
    EXPECT_EQ(Avatar().CurrentCharacterStatus(), Status::Cosplay);
    hands.Tap("FinishButton");
    EXPECT_EQ(Avatar().CurrentCharacterStatus(), Status::Normal);

    EnterCostumeHouse();
    // One costume taken is enough to bring up the normal button, which the first visit did not
    // offer.
    EXPECT_TRUE(hands.Reachable("NormalButton"));
    hands.Tap("SeniorButton");
    playtest::PutAvatar(0, 10);
    play.Wait(0.5s);
    hands.Steer({0, 1}, 1s);
    // One second of steering from z = 10 ends near 15, so he walks about 5 units a second in
    // costume.
    EXPECT_NEAR(hands.AvatarPosition().z, 15, 0.7);
    EXPECT_TRUE(Dialogs().GetCosplayDialog().IsShowing());
    play.Wait(30s);
    EXPECT_EQ(Avatar().CurrentCharacterStatus(), Status::Normal);
    EXPECT_FALSE(Dialogs().GetCosplayDialog().IsShowing());
    EXPECT_THAT(SentEvents(), testing::Contains("mini_game_cosplay/done"));

    EnterCostumeHouse();
    EXPECT_TRUE(Dialogs().GetCosplayDialog().adIcon->IsActive());
    // The costume ended early still counts, and opening the dialog a third time adds nothing.
    EXPECT_EQ(Avatar().TotalCosplayCount(), 2);
}

TEST_F(Costume, TheButtonThatEndsItEarlySaysSoInEveryLanguage)
{
    EnterCostumeHouse();
    hands.Tap("SeniorButton");
    EXPECT_EQ(hands.Read("CosplayDialog/FinishButton"), "End costume");

    using ZOKA::Global::Localization::LocalizationManager;
    // Relies on the languages being numbered without gaps from 0. One numbered after VI would not
    // be checked.
    for (int lang = 0; lang <= static_cast<int>(LocalizationManager::Lang::VI); ++lang) {
        const auto file = DescriptionOf(static_cast<LocalizationManager::Lang>(lang));
        const auto texts =
            engine::ReadJsonAsset<std::map<std::string, std::string>>(fmt::format("Localization/{}", file));
        // The escort's button finishes a task for a video, which this one does not.
        EXPECT_NE(texts.at("cosplay_finish"), texts.at("complete_now")) << file;
    }
}

TEST_F(Costume, TheKeeperShowsThroughCoverInItAsInHisOwnClothes)
{
    // What the main camera draws again where cover hides it.
    const auto seenThrough = [](engine::Object& figure) {
        // Meshes are matched by address: a part counts when the very mesh it uses is in the first
        // pass's list.
        std::set<const engine::Mesh*> meshes;
        const auto passes = engine::FrameComposer::Compose();
        for (const engine::MeshDraw& draw : passes.at(0).seenThrough)
            meshes.insert(draw.mesh.get());
        std::vector<std::string> parts;
        for (const auto* part : figure.GetAllInChildren<engine::MeshRenderer>()) {
            if (meshes.contains(part->GetMesh().get()))
                parts.push_back(part->Self().Name());
        }
        return parts;
    };
    engine::Object& clothes = *Avatar().CurrentNormalCharacterController()->figure;
    EXPECT_THAT(seenThrough(clothes), testing::Contains("Body"));

    EnterCostumeHouse();
    hands.Tap("SeniorButton");
    play.Wait(0.5s);
    engine::Object& costume = Avatar().CurrentCosplayCharacterController()->Self();
    EXPECT_THAT(seenThrough(costume), testing::ElementsAre("Body"));
    EXPECT_THAT(seenThrough(clothes), testing::IsEmpty());
}

TEST_F(Costume, TwentyVisitorsPayAtATimeAndNobodyTwice)
{
    // Litter that falls at the avatar's feet would pay too.
    RubbishManager::Instance().Self().SetActive(false);
    auto& director = NPCManager::Instance();
    for (const auto& [id, visitor] : director.ActiveNPCPresenters)
        visitor->IsTaskNPC = true;
    const NPCMetaData& type = *director.UnlockedNPCMetaData().back();
    // Five more than one round may charge, all within reach at the avatar's feet.
    for (int i = 0; i < 25; ++i) {
        director.GenerateNPCPresenter(director.GenerateBasicRouteNPCModel(type.ID, NPCModel::Level::normal),
                                      hands.AvatarPosition());
    }
    playtest::SetCoins(0);
    // Rounded for each visitor before it is multiplied by twenty. With a rate of 1.3 and 3 coins
    // per minute, 1.3 * 0.6 * 3 * 2 = 4.68 becomes 5, so twenty pay 100 and not 93.6.
    const double fee =
        std::nearbyint(type.CurrentRate() * 0.6f * static_cast<float>(Avatar().CreateCoinsPerPersonPerMin()) * 2);
    // With a fee of 0 the last check would hold even if nobody paid.
    ASSERT_GT(fee, 0);

    Avatar().DealNPCsStatus();
    // The second call, straight after the first, must neither charge the same twenty again nor
    // move on to the other five.
    Avatar().DealNPCsStatus();
    play.Wait(2.2s);
    EXPECT_EQ(Hub().coinManage().CurrentCoin(), 20 * fee);
}

} // namespace
