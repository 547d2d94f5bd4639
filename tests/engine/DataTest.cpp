/*
 * Pins down the text and byte formats: JSON records, numbers, Base64, AES, gzip and percent
 * encoding. Most checks go both ways, writing a value and reading it back, then feed in damaged
 * input and expect an empty result rather than a partial one.
 */
#include "engine/data/Codec.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

enum class Kind { Plain = 0, Rare = 7, Unknown = 999 };

struct Pet {
    std::string name = "nameless";
    Kind kind = Kind::Plain;
    std::int64_t born = 0;
    float weight = 0.1f;
    std::optional<std::vector<int>> tricks;
    OrderedMap<Kind, double> prices;

    // One description serves both reading and writing, and its order is the order of the written
    // fields, whatever order they were read in.
    void Describe(Record& record)
    {
        record("n", name)("kind", kind)("born", born)("weight", weight)("tricks", tricks)("prices", prices);
    }
};

using Pets = OrderedMap<std::string, std::shared_ptr<Pet>>;

TEST(RecordTest, KeepsOrderDefaultsAndExactNumbers)
{
    // The value of born is 2^53 + 1, which a double cannot hold, so it shows that integers don't
    // pass through one. Unknown fields are dropped, and an enum key may be a name or a number.
    const auto pets = FromJson<Pets>(R"({"z": {"born": 9007199254740993, "kind": 7, "tricks": [], "extra": 1,
        "prices": {"Unknown": 0.30000000000000004, "7": 1e45}}, "a": null, "m": {"n": null}})");
    ASSERT_TRUE(pets);
    // A missing field keeps its default, but an explicit null empties the name. Enums are written
    // as numbers when they are values and as names when they are keys.
    EXPECT_EQ(ToJson(*pets), R"({"z":{"n":"nameless","kind":7,"born":9007199254740993,"weight":0.1,"tricks":[],)"
                             R"("prices":{"Unknown":0.30000000000000004,"Rare":1e+45}},"a":null,)"
                             R"("m":{"n":"","kind":0,"born":0,"weight":0.1,"tricks":null,"prices":{}}})");
}

TEST(RecordTest, AnythingOfTheWrongShapeFailsTheWholeRead)
{
    // The reasons differ: 3000000000 exceeds an int, 1e300 exceeds a float, and the deep nesting
    // is refused even inside a field that would otherwise be ignored.
    const std::string texts[] = {"",
                                 "null",
                                 "[]",
                                 R"({"a": {"n": "cut)",
                                 R"({"a": 5})",
                                 R"({"a": {"born": 1.5}})",
                                 R"({"a": {"born": "1"}})",
                                 R"({"a": {"tricks": [3000000000]}})",
                                 R"({"a": {"weight": 1e300}})",
                                 R"({"a": {"prices": {"Odd": 1}}})",
                                 R"({"a": {"extra": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}"};
    for (const auto& text : texts)
        EXPECT_FALSE(FromJson<Pets>(text)) << text.substr(0, 50);
}

TEST(NumberTextTest, NumbersAreWholeTextsAndRoundHalfToEven)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "12a", "1.0", "+-1", "3000000000"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble("nan"));
    EXPECT_EQ(ParseDouble(NumberText(1e45 / 3)), 1e45 / 3);
    EXPECT_EQ(NumberText(300.0), "300");
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(-1.5), -2);
    // Values out of range stop at the limit of int instead of overflowing.
    EXPECT_EQ(RoundToInt(1e45), std::numeric_limits<int>::max());
}

TEST(CodecTest, MatchesTheStandardsAndRefusesDamage)
{
    std::string key, block;
    for (int i = 0; i < 32; ++i)
        key += static_cast<char>(i);
    for (int i = 0; i < 16; ++i)
        block += static_cast<char>(i * 0x11);
    // The AES-256 example of FIPS 197.
    const std::string sealed = AesEncrypt(block, key);
    EXPECT_EQ(ToBase64(sealed.substr(0, 16)), "jqK3ylFnRb/q/EmQS0lgiQ==");
    EXPECT_EQ(AesDecrypt(*FromBase64(ToBase64(sealed)), key), block);
    EXPECT_FALSE(AesDecrypt(sealed.substr(1), key));
    // The sealed text is longer than the one block it holds, and without that tail it is refused.
    EXPECT_FALSE(AesDecrypt(sealed.substr(0, 16), key));
    for (const char* text : {"{\"a\":1}", "QQ", "Q=Q=", "Q==="})
        EXPECT_FALSE(FromBase64(text)) << text;

    const std::string packed = Gzip(std::string(200'000, 'x'));
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_EQ(Gunzip(packed), std::string(200'000, 'x'));
    // The last four bytes of gzip data hold the uncompressed length, so all the content is present
    // here and the read must still fail.
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 4)));
    EXPECT_EQ(PercentEncode("a&b #é+~"), "a%26b%20%23%C3%A9%2B~");
}

} // namespace
