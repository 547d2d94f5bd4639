/*
 * Checks how values are enciphered, stored and read back, and what a reader gets when they are
 * damaged, unmarked or missing. The preference helpers keep a second key with the suffix .sk,
 * which marks a value as enciphered, and the tests write both keys directly to produce odd states.
 * Saved state and resource tables are tested for the same tolerance: bad data gives an empty
 * result, not a crash.
 */
#include "core/helpers/GameHelper.h"
#include "core/storage/SavedState.h"

#include "support/EngineTest.h"

using engine::Prefs;
using KRGame::GameHelper;

namespace {

using Storage = EngineTest;

TEST_F(Storage, TheCipherIsStandardAes)
{
    // From: printf 'Fernvale é' | openssl enc -aes-256-ecb -a -K <the key in hexadecimal>
    constexpr auto KEY = "0123456789abcdef0123456789abcdef";
    constexpr auto ENCIPHERED = "B6FcTH3O3+loIyzj+uPv9Q==";
    EXPECT_EQ(GameHelper::Encrypt("Fernvale é", KEY), ENCIPHERED);
    EXPECT_EQ(GameHelper::Decrypt(ENCIPHERED, KEY), "Fernvale é");
    // Padding gives even an empty text a full block, so it has to come back as empty and not as a
    // failure.
    EXPECT_EQ(GameHelper::Decrypt(GameHelper::Encrypt("", KEY), KEY), "");
}

TEST_F(Storage, EncipheredValuesSurviveARestart)
{
    GameHelper::SetPlayerPrefForString("name", "Rex");
    GameHelper::SetPlayerPrefForInt("count", -7);
    RestartEngine();
    // The number is enciphered as text. Equal input gives equal output in this mode, so the stored
    // value can be compared directly.
    EXPECT_EQ(Prefs().GetString("count"), GameHelper::Encrypt("-7", GameHelper::CURRENT_JM_KEY()));
    EXPECT_EQ(GameHelper::GetPlayerPrefForString("name"), "Rex");
    EXPECT_EQ(GameHelper::GetPlayerPrefForInt("count"), -7);
    // The stored text is no number, so the caller's default is returned.
    EXPECT_EQ(GameHelper::GetPlayerPrefForInt("name", 5), 5);

    GameHelper::DeletePlayerPrefKey("name");
    // The mark has to go with the value, or a plain text stored later under this name would be
    // taken for an enciphered one.
    EXPECT_FALSE(Prefs().HasKey("name.sk"));
    EXPECT_EQ(GameHelper::GetPlayerPrefForString("name", "none"), "none");
}

TEST_F(Storage, WhatIsUnmarkedOrUndecipherableReadsAsStored)
{
    const std::string enciphered = GameHelper::Encrypt("Rex", GameHelper::CURRENT_JM_KEY());
    Prefs().SetString("name", enciphered);
    EXPECT_EQ(GameHelper::GetPlayerPrefForString("name"), enciphered);
    // That the mark exists is what counts, not what it says.
    Prefs().SetString("name.sk", "any mark");
    EXPECT_EQ(GameHelper::GetPlayerPrefForString("name"), "Rex");
    // The first is not base64. The second is, but its four characters give three bytes, short of
    // the 16 of an AES block. Both come back as stored.
    for (const auto* damaged : {"not base64!", "QUJD"}) {
        Prefs().SetString("name", damaged);
        EXPECT_EQ(GameHelper::GetPlayerPrefForString("name"), damaged);
    }
    // The mark is still there, yet a number stored as such is read as it is.
    Prefs().SetInt("name", 12);
    EXPECT_EQ(GameHelper::GetPlayerPrefForInt("name"), 12);
}

TEST_F(Storage, ADamagedSaveReadsAsMissingAndIsKept)
{
    using Counts = std::map<std::string, int>;
    for (const auto form : {SavedState::Enciphered, SavedState::Plain}) {
        const std::string key = fmt::format("counts{}", static_cast<int>(form));
        EXPECT_EQ(SavedState::Load<Counts>(key, form), std::nullopt);
        // Nothing was saved yet, so there is nothing to set aside.
        EXPECT_FALSE(Prefs().HasKey(key + ".unreadable"));

        // The JSON breaks off, but it is written in the proper form, so it is the parsing that
        // fails and not the deciphering.
        SavedState::SaveText(key, R"({"eggs": )", form);
        const std::string stored = Prefs().GetString(key);
        EXPECT_EQ(SavedState::Load<Counts>(key, form), std::nullopt);

        SavedState::Save(key, Counts{{"eggs", 3}}, form);
        EXPECT_EQ(SavedState::Load<Counts>(key, form), (Counts{{"eggs", 3}}));
        // The new save took over the key, while the damaged text stays under its own, in the form
        // in which it was stored.
        EXPECT_EQ(Prefs().GetString(key + ".unreadable"), stored);
    }
}

TEST_F(Storage, TablesMayBePlainOrMissing)
{
    EXPECT_EQ(GameHelper::ReadResourcesJsonText("Localization/en"), engine::FindTextAsset("Localization/en"));
    EXPECT_EQ(GameHelper::ReadTable<std::vector<int>>("Data/Nothing"), std::nullopt);
    EXPECT_EQ(GameHelper::ReadTable<std::vector<int>>("Localization/en"), std::nullopt);
    // The two empty results may leave only one failure between them.
    EXPECT_EQ(TakeFailures().size(), 1);
}

TEST(CompressJsonString, KeepsOnlyTheBlanksInsideStrings)
{
    EXPECT_EQ(GameHelper::CompressJsonString("{ \"a\" :\n\"x y\" ,\t\"b\" : [ 1 , 2 ] }"), R"({"a":"x y","b":[1,2]})");
    // An escaped quote does not end a string, so the blank after it stays. An escaped backslash
    // leaves the next quote as the end, so the blank behind that one goes.
    EXPECT_EQ(GameHelper::CompressJsonString(R"([ "a\" b" , "c\\" , "d e" ])"), R"(["a\" b","c\\","d e"])");
}

} // namespace
