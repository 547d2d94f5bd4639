// Every asset that the game's code or tables ask for is baked, and loads.
//
// The code is read as text: an address written out whole is loaded as it stands; one that the code composes (a folder
// and a name, or a pattern) must be taught to `COMPOSED` below, which expands it from the tables, from the literals
// at its call sites, or from the code's own lists. A way of naming assets that this test does not know fails it, so
// that nothing slips past unchecked.

#include "engine/Prelude.h"

#include "content/BakedAssets.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ---------------------------------------------------------------------------------------------------------------------
// The code, as text.

struct Literal {
    // A backslash is dropped and the character after it kept as it is, so an escaped quote gives a
    // quote and `\n` gives a plain `n`.
    std::string value;
    /// The first character after the closing quote that is not a blank.
    char next = 0;
    std::size_t begin = 0; ///< Of the opening quote.
    std::size_t end = 0;   ///< Just after the closing quote.
};

struct SourceFile {
    std::string path; ///< Below the source folder.
    std::string text; ///< With the comments blanked out, so that offsets still agree.
    // In ascending order of `begin`, as Scan meets them; ArgumentsOfCalls relies on this for its
    // binary search. The offsets index into `text`.
    std::vector<Literal> literals;
};

/// Blanks comments and collects string literals. Raw strings and character literals are skipped over.
SourceFile Scan(std::string path, std::string text)
{
    SourceFile file{std::move(path), std::move(text), {}};
    std::string& s = file.text;
    // Each branch moves `i` to the last character of what it recognised and the loop steps past
    // it. That is why a `//` inside a string does not start a comment, and a quote inside a
    // comment does not open a literal.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i)
                s[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            // A comment that is never closed makes `find` return npos; the cap at size - 2 then
            // lets the fill run exactly to the end of the text.
            const std::size_t close = std::min(s.find("*/", i + 2), s.size() - 2);
            std::fill(s.begin() + static_cast<std::ptrdiff_t>(i), s.begin() + static_cast<std::ptrdiff_t>(close + 2),
                      ' ');
            i = close + 1;
        } else if (s.compare(i, 3, "R\"(") == 0) {
            // Lands on the closing quote, which the loop then steps over. Otherwise that quote
            // would be taken for the start of a new literal.
            i = s.find(")\"", i + 3) + 1;
        } else if (s[i] == '\'') {
            // The added one skips the character after a backslash, so '\'' ends at its last quote.
            // Without this branch, the character literal '"' would open a string and shift the
            // pairing of the quotes after it.
            for (++i; i < s.size() && s[i] != '\''; ++i)
                i += s[i] == '\\';
        } else if (s[i] == '"') {
            Literal literal{.begin = i};
            for (++i; i < s.size() && s[i] != '"'; ++i) {
                if (s[i] == '\\')
                    ++i;
                literal.value += s[i];
            }
            // `i` stands on the closing quote here.
            literal.end = i + 1;
            // In `"UI/Zones/" + name` this finds the plus, by which later steps tell a part of an
            // address from a whole one. It looks across line breaks too, since a long expression
            // may be wrapped.
            const std::size_t after = s.find_first_not_of(" \t\r\n", literal.end);
            literal.next = after == std::string::npos ? 0 : s[after];
            file.literals.push_back(std::move(literal));
        }
    }
    return file;
}

/// The game's own code: everything in the source folder but the engine and the platform, which name no asset.
const std::vector<SourceFile>& Sources()
{
    // Read from disk and scanned once, on the first call. The list is not changed afterwards, so
    // the references that SourceAt hands out stay valid for the whole run.
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> scanned;
        const fs::path root = GAME_SOURCE_FOLDER;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // SourceAt compares paths in this form, for example `core/kit/Style.h`.
            const std::string relative = entry.path().lexically_relative(root).string();
            const std::string extension = entry.path().extension().string();
            if ((extension != ".cpp" && extension != ".h") || relative.starts_with("engine/") ||
                relative.starts_with("platform/"))
                continue;
            std::ifstream stream(entry.path());
            scanned.push_back(Scan(relative, {std::istreambuf_iterator<char>(stream), {}}));
        }
        return scanned;
    }();
    return files;
}

// The paths given here are written out by hand in the expansions below. If such a file is moved or
// renamed, this throws with the old path, rather than letting the expansion come out empty.
const SourceFile& SourceAt(std::string_view path)
{
    const auto found = std::ranges::find(Sources(), path, &SourceFile::path);
    if (found == Sources().end())
        throw std::runtime_error("no source file " + std::string(path));
    return *found;
}

bool IsWordCharacter(char c)
{
    // The cast matters: `isalnum` is undefined for negative values, and a `char` from non-ASCII
    // text may be negative.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// Where `word` stands on its own in the text, followed by `after` once blanks are skipped: just past that.
std::vector<std::size_t> Occurrences(const std::string& text, const std::string& word, char after)
{
    std::vector<std::size_t> found;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        // Both neighbours are checked, so `Icon` matches neither `IconSprite(` nor `SetIcon(`. A
        // dot or a `::` before the name is no word character, so calls to members and qualified
        // names do count.
        if ((at > 0 && IsWordCharacter(text[at - 1])) || (end < text.size() && IsWordCharacter(text[end])))
            continue;
        std::size_t next = text.find_first_not_of(" \t\r\n", end);
        // A template's arguments: ThrownTemplate<ThrowItemPresenter>("Coral").
        if (next != std::string::npos && text[next] == '<' && after == '(') {
            const std::size_t close = text.find('>', next);
            // With no closing bracket `next` becomes npos, which the check below rejects.
            next = close == std::string::npos ? close : text.find_first_not_of(" \t\r\n", close + 1);
        }
        if (next != std::string::npos && text[next] == after)
            found.push_back(next + 1);
    }
    return found;
}

/// The literals in each top-level argument of every call of `function`, by argument, each name on a line. An
/// argument that joins a literal with something else is marked with a leading "+".
std::vector<std::vector<std::string>> ArgumentsOfCalls(const SourceFile& file, const std::string& function)
{
    // Declarations match just as calls do. Their parameters rarely hold a literal, so they mostly
    // add empty arguments, from which Passed gets no names.
    std::vector<std::vector<std::string>> calls;
    for (const std::size_t start : Occurrences(file.text, function, '(')) {
        // Starting with one argument means that a call with empty parentheses yields a single
        // empty string, not an empty list.
        std::vector<std::string> arguments(1);
        std::vector<bool> joined(1, false);
        int depth = 0;
        // The first literal at or after the opening parenthesis. From here on `literal` moves
        // forward in step with `i`.
        auto literal = std::ranges::lower_bound(file.literals, start, {}, &Literal::begin);
        for (std::size_t i = start; i < file.text.size(); ++i) {
            if (literal != file.literals.end() && literal->begin == i) {
                // Both branches of a conditional are collected: `isBig ? "Boom" : "Pop"` gives
                // "Boom\nPop\n" as one argument.
                arguments.back() += literal->value + '\n';
                // Three signs of joining: a format placeholder in the literal, a plus after it, or
                // a plus before it. The last holds when the nearest character before the literal
                // that is not a blank is also the nearest plus.
                if (literal->value.find("{}") != std::string::npos || literal->next == '+' ||
                    file.text.find_last_not_of(" \t\r\n", i - 1) == file.text.find_last_of('+', i - 1))
                    joined.back() = true;
                // Jumps to the closing quote, so that commas and brackets inside the literal
                // neither split the arguments nor change the depth.
                i = literal->end - 1;
                ++literal;
                continue;
            }
            const char c = file.text[i];
            // Commas count only at depth 0, which keeps `At(0, 0)` together as one argument. A
            // literal inside a nested call therefore belongs to the outer argument. A closing
            // bracket met at depth 0 is the call's own and ends it.
            if (c == '(' || c == '{' || c == '[')
                ++depth;
            else if ((c == ')' || c == '}' || c == ']') && depth-- == 0)
                break;
            else if (c == ',' && depth == 0) {
                arguments.emplace_back();
                joined.push_back(false);
            } else if (c == ';')
                break;
        }
        // The mark covers the whole argument: `big ? "A" : "B" + size` becomes "+A\nB\n", so
        // Passed treats both names as joined although only the second one is.
        for (std::size_t i = 0; i < arguments.size(); ++i)
            if (joined[i])
                arguments[i] = "+" + arguments[i];
        calls.push_back(std::move(arguments));
    }
    return calls;
}

/// The literals that the code passes as that argument of that function, anywhere. Those that are joined with more
/// go to `joined`, where given; without it they are taken as they stand.
std::set<std::string> Passed(const std::string& function, std::size_t argument, std::set<std::string>* joined = nullptr)
{
    std::set<std::string> names;
    for (const auto& file : Sources()) {
        for (const auto& call : ArgumentsOfCalls(file, function)) {
            // Calls and declarations with fewer arguments have nothing at this place.
            if (argument >= call.size())
                continue;
            // The mark is stripped before the lines are split, or it would become part of the
            // first name.
            const bool isJoined = call[argument].starts_with('+');
            std::istringstream lines(call[argument].substr(isJoined ? 1 : 0));
            for (std::string name; std::getline(lines, name);)
                (isJoined && joined ? *joined : names).insert(name);
        }
    }
    return names;
}

/// The literals given to constants whose name ends in one of `suffixes`: `constexpr auto PAYING_SOUND = "..."`.
std::set<std::string> GivenTo(const std::vector<std::string>& suffixes)
{
    // Traced for `PAYING_SOUND = "SpendMoney";` with the suffix `SOUND`: the word ends there, the
    // walk back crosses `PAYING_` and stops at a blank, an equals sign follows, and the literal
    // before the semicolon gives "SpendMoney".
    std::set<std::string> names;
    for (const auto& file : Sources()) {
        for (const auto& suffix : suffixes) {
            for (std::size_t at = file.text.find(suffix); at != std::string::npos;
                 at = file.text.find(suffix, at + 1)) {
                // The suffix has to end the name, so `SOUND_COUNT` is passed over.
                const std::size_t end = at + suffix.size();
                if (end < file.text.size() && IsWordCharacter(file.text[end]))
                    continue;
                std::size_t begin = at;
                while (begin > 0 && (std::isupper(static_cast<unsigned char>(file.text[begin - 1])) != 0 ||
                                     file.text[begin - 1] == '_'))
                    --begin;
                // The walk back stops at the first character that is neither a capital nor an
                // underscore. If that is still part of a word, as in `mySOUND`, the name is not an
                // all-capitals constant.
                if (begin > 0 && IsWordCharacter(file.text[begin - 1]))
                    continue;
                const std::size_t next = file.text.find_first_not_of(" \t\r\n", end);
                if (next == std::string::npos || (file.text[next] != '=' && file.text[next] != '{'))
                    continue;
                // All literals up to the semicolon count, so a list in braces gives several names
                // at once. One with a dot in it is left out.
                const std::size_t stop = file.text.find(';', next);
                for (const auto& literal : file.literals)
                    if (literal.begin > next && literal.begin < stop && literal.value.find('.') == std::string::npos)
                        names.insert(literal.value);
            }
        }
    }
    return names;
}

/// The literals that a function returns, in the file that defines it.
std::set<std::string> ReturnedBy(std::string_view path, const std::string& function)
{
    const SourceFile& file = SourceAt(path);
    // Takes the first `function(` in the file, so the definition has to come before any call. The
    // body is taken to end at the first closing brace that stands at the start of a line. If the
    // function is not found, `begin` is npos, no literal lies beyond it and the result is empty;
    // AddAll turns that into a failing address.
    const std::size_t begin = file.text.find(function + "(");
    const std::size_t end = file.text.find("\n}", begin);
    std::set<std::string> names;
    for (const auto& literal : file.literals) {
        // `rfind` looks back from the literal for the nearest `return`. One that stands before the
        // function's name rules the literal out; any literal after the function's first `return`
        // passes.
        if (literal.begin > begin && literal.begin < end && file.text.rfind("return", literal.begin) > begin)
            names.insert(literal.value);
    }
    return names;
}

/// The names of an enumeration's members, by value.
std::map<int, std::string> Members(std::string_view path, const std::string& enumeration)
{
    const SourceFile& file = SourceAt(path);
    // Starts at the brace after the name, so an underlying type in between does no harm. Comments
    // are blanked already, so words in them cannot pass for members.
    const std::size_t begin = file.text.find('{', file.text.find("enum class " + enumeration));
    const std::string body = file.text.substr(begin + 1, file.text.find('}', begin) - begin - 1);
    // A name, an optional decimal value, then a comma or the end of the body. The last member may
    // thus go without a comma.
    static const std::regex member("(\\w+)\\s*(=\\s*(-?\\d+))?\\s*(,|$)");
    std::map<int, std::string> members;
    int value = 0;
    for (auto match = std::sregex_iterator(body.begin(), body.end(), member); match != std::sregex_iterator();
         ++match) {
        // Counts as the language does: `A, B = 5, C` gives 0, 5 and 6.
        if ((*match)[3].matched)
            value = std::stoi((*match)[3]);
        members[value++] = (*match)[1];
    }
    return members;
}

/// The number that the first group of `pattern` finds in a source file.
int NumberIn(std::string_view path, const std::string& pattern)
{
    const SourceFile& file = SourceAt(path);
    std::smatch match;
    // The first match in the file wins. No match throws, so a constant that was renamed stops the
    // test, instead of leaving a range of numbered assets unchecked.
    if (!std::regex_search(file.text, match, std::regex(pattern)))
        throw std::runtime_error("no " + pattern + " in " + std::string(path));
    return std::stoi(match[1]);
}

int ConstantIn(std::string_view path, const std::string& name)
{
    // The word boundary keeps a longer name that ends in `name` from matching, as an underscore
    // counts as part of a word. The value has to be written as digits; for one computed from other
    // constants this finds no number.
    return NumberIn(path, "\\b" + name + "\\s*=\\s*(\\d+)");
}

/// The length of a `std::array` member: `std::array<Pack, 4> packs`.
int ArraySize(std::string_view path, const std::string& name)
{
    // The element type may contain no comma and the size must be a number. A size given by a named
    // constant does not match, and NumberIn throws.
    return NumberIn(path, "std::array<[^,;]+,\\s*(\\d+)>\\s*" + name + "\\b");
}

// ---------------------------------------------------------------------------------------------------------------------
// The tables, as baked.

json Table(std::string_view address)
{
    // `Data/Skin` is read from `Data/Skin.json` below the baked assets. Nothing is cached, so each
    // call opens and parses the file again. A missing file throws, and so does malformed JSON.
    std::ifstream stream(BakedAssets() / (std::string(address) + ".json"));
    if (!stream)
        throw std::runtime_error("no table " + std::string(address));
    return json::parse(stream);
}

/// The records of a table keyed by id, each with its key as "id".
std::vector<json> Rows(std::string_view address)
{
    const json table = Table(address);
    std::vector<json> rows;
    for (const auto& [key, row] : table.items()) {
        rows.push_back(row);
        // The row is a copy, so the key can be written into it. An `id` that the record itself has
        // is overwritten.
        rows.back()["id"] = key;
    }
    return rows;
}

/// The strings of one column of a column table, blanks left out.
std::set<std::string> Column(const json& table, const std::string& column)
{
    std::set<std::string> values;
    // A column that the table lacks reads as an empty array, so the result is an empty set and no
    // error. A misspelt column name therefore goes unnoticed here, unless the caller uses AddAll.
    for (const auto& value : table.value(column, json::array()))
        if (!value.get<std::string>().empty())
            values.insert(value.get<std::string>());
    return values;
}

// Calls `each` with a construction's record and its table of levels. Not every construction needs
// a level file: without one the second argument is an empty object, from which Column reads no
// values. It has to be an object, since `value` throws on a JSON null.
template <class Each>
void ForEachConstruction(Each each)
{
    for (const auto& row : Rows("Data/ConstructionMetaItemsNew")) {
        const std::string id = row.at("id");
        const fs::path levels = BakedAssets() / "ScriptableObject/Cons" / ("ConsLevelAndAbilityModels_" + id + ".json");
        each(row, fs::exists(levels) ? Table("ScriptableObject/Cons/ConsLevelAndAbilityModels_" + id) : json::object());
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// What is asked for.

enum class Kind { Model, Mesh, Material, Sprite, Sheet, Sound, Construction };

// The reason is part of the comparison, so an address that two files ask for is kept twice and
// loaded twice, and a failure names both places.
struct Wanted {
    Kind kind;
    std::string address;
    std::string because;

    // Gives the set its order: by kind, then address, then reason.
    auto operator<=>(const Wanted&) const = default;
};

using WantedSet = std::set<Wanted>;

/// The kind of an address written out whole, by where it lies.
std::optional<Kind> KindOf(std::string_view address)
{
    // The tests go from the narrow folder to the wide one. `Models/Constructions/`,
    // `Models/Dinos/Meshes/` and `Models/Dinos/Materials/` have to come before `Models/`, which
    // would claim them all as models.
    const auto under = [&](std::string_view folder) { return address.starts_with(folder); };
    if (under("Models/Constructions/"))
        return Kind::Construction;
    if (under("Models/Dinos/Meshes/") || under("Mesh_"))
        return Kind::Mesh;
    if (under("Models/Dinos/Materials/") || under("Materials/") || under("Mat_"))
        return Kind::Material;
    if (under("Models/"))
        return Kind::Model;
    if (under("Icons/") || under("UI/") || under("Effects/") || under("Icon_"))
        return Kind::Sprite;
    if (under("Audio/") || under("Sound/") || address == "Ambient1" || address == "CosplayAmbient")
        return Kind::Sound;
    // Text that names no asset, such as a label or a translation key, ends here. Only the start of
    // the text is looked at, so the beginning of a composed address gets a kind as well;
    // WhatIsAskedFor uses that to spot one it cannot expand.
    return std::nullopt;
}

/// What `kit::IconSprite` makes of a name.
std::string IconAddress(const std::string& icon)
{
    // "Coin" becomes "UI/Icons/Coin", while a name with a slash is already an address and stays as
    // it is.
    return icon.find('/') == std::string::npos ? "UI/Icons/" + icon : icon;
}

/// Where the game takes a sprite by name from the sheets, trying one after the other.
const std::vector<std::string> WHOLE_BODIES{"Icons/Dino/WholeBody/dino_whole_body_area_1",
                                            "Icons/Dino/WholeBody/dino_whole_body_area_2_3"};

// Ties a literal in the code to the addresses it can lead to. The prefix is compared whole, not as
// a beginning: "Models/Things/" does not cover "Models/Things/Rubbish_", which is why that one has
// an entry of its own.
struct Composed {
    /// The literal as the code writes it, before what it is joined with.
    std::string prefix;
    // Called for each entry, whether or not a source file still contains the prefix.
    std::function<void(WantedSet&)> expand;
};

void Add(WantedSet& wanted, Kind kind, const std::string& address, const std::string& because)
{
    wanted.insert({kind, address, because});
}

/// One address for each record of a table: `folder` and the record's `column`.
void AddForEach(WantedSet& wanted, Kind kind, const std::string& folder, std::string_view table,
                const std::string& column, const std::string& because)
{
    // A record without the column throws. "id" can be given as a column because Rows adds it to
    // the record.
    for (const auto& row : Rows(table))
        Add(wanted, kind, folder + row.at(column).get<std::string>(), because);
}

void AddAll(WantedSet& wanted, Kind kind, const std::string& folder, const std::set<std::string>& names,
            const std::string& because)
{
    // An empty set usually means that a function was renamed or its arguments moved. This address
    // cannot load, so the test fails and shows the reason, rather than passing with nothing
    // checked.
    if (names.empty())
        Add(wanted, kind, folder + "<none found>", because);
    for (const auto& name : names)
        Add(wanted, kind, folder + name, because);
}

std::set<std::string> SoundNames()
{
    std::set<std::string> names;
    // Pairs a function with the position of its name argument, counted from 0. When a parameter is
    // added in front of the name, the number here has to follow. No set for joined names is
    // passed, so a sound name built from parts is taken as it stands and fails unless a sound of
    // that partial name exists.
    for (const auto& [function, argument] : std::vector<std::pair<std::string, std::size_t>>{
             {"PlaySound", 0},
             {"PlayOneShot", 0},
             {"PlayContinuesSound", 0},
             {"TryStopContinuesSound", 0},
             {"CanPlaySE", 0},
             {"PlayThrottled", 0},
             {"PlayAnimation", 2},
         })
        names.merge(Passed(function, argument));
    names.merge(GivenTo({"SOUND"}));
    // An engine call of the same name that takes a whole clip.
    std::erase_if(names, [](const std::string& name) { return name.find('/') != std::string::npos; });
    return names;
}

/// Icon names that the code joins from parts, and what they come to.
const std::map<std::string, std::function<std::set<std::string>()>>& JoinedIcons()
{
    // Counts from 1 up to and including `count`: "CoinPile" with 4 gives CoinPile1 to CoinPile4.
    const auto numbered = [](const std::string& prefix, int count) {
        std::set<std::string> names;
        for (int i = 1; i <= count; ++i)
            names.insert(prefix + std::to_string(i));
        return names;
    };
    // Every first part with every second part, so two areas and three names give six icons. If
    // either side is empty, so is the result.
    const auto each = [](const std::set<std::string>& firsts, const std::set<std::string>& seconds) {
        std::set<std::string> names;
        for (const auto& first : firsts)
            for (const auto& second : seconds)
                names.insert(first + second);
        return names;
    };
    // The keys are the literals just as the code writes them. The values are functions, so sources
    // and tables are searched only for a key that turns up. They capture by copy because the map
    // is static and outlives `numbered` and `each`; references to those would dangle after the
    // first call.
    static const std::map<std::string, std::function<std::set<std::string>()>> icons{
        {"CoinPile{}", [=] { return numbered("CoinPile", ArraySize("economy/shop/StoreManager.h", "IAPCoinModels")); }},
        {"Pile3", [=] { return each(Passed("BuildMoneyReward", 1), {"Pile3"}); }},
        {"Level{}", [=] { return numbered("Level", ConstantIn("dinos/roster/DinoModel.h", "MAX_LEVEL")); }},
        {"Costume1", [=] { return each({"Costume1"}, Passed("AddOffer", 1)); }},
        {"Costume{}{}",
         [=] {
             // The digit comes from the member's value, not from its name: a member with value 2
             // whose name starts with "Part" gives "Costume2". Other members name no area.
             std::set<std::string> areas;
             for (const auto& [value, name] : Members("core/GroundPartType.h", "GroundPartType"))
                 if (name.starts_with("Part"))
                     areas.insert("Costume" + std::to_string(value));
             return each(areas, Passed("sprite", 0));
         }},
        {"On", [=] { return each(Passed("AddSwitch", 1), {"On"}); }},
    };
    return icons;
}

/// Names that look like icons but are none of ours: the notification's icon is a name that the phone resolves.
const std::set<std::string> NOT_SPRITES{"icon_anroid_notification_small"};

std::set<std::string> IconNames(std::vector<std::string>& unknown)
{
    std::set<std::string> names;
    // Literals from joined arguments, kept apart because they are not icon names yet.
    std::set<std::string> joined;
    for (const auto& [function, argument] : std::vector<std::pair<std::string, std::size_t>>{
             {"IconSprite", 0},
             {"Icon", 3},
             {"Amount", 3},
             {"Pill", 3},
             {"IconButton", 3},
             {"TileButton", 3},
             {"AddTab", 2},
         })
        names.merge(Passed(function, argument, &joined));
    // Both forms are needed: in `ICONS` the suffix `ICON` is followed by a letter, and GivenTo
    // skips it.
    names.merge(GivenTo({"ICON", "ICONS"}));
    // A part with no entry in JoinedIcons is reported, not skipped, so a new way of joining an
    // icon name has to be added there. An argument counts as joined as a whole, so a complete name
    // next to a joined one needs an entry too. Empty parts are ignored.
    for (const auto& part : joined) {
        if (JoinedIcons().contains(part))
            names.merge(JoinedIcons().at(part)());
        else if (!part.empty())
            unknown.push_back("an icon joined from \"" + part + "\"");
    }
    // An empty name stands for no icon at all, and would otherwise be looked up as the bare
    // folder.
    std::erase_if(names, [](const std::string& name) { return name.empty() || NOT_SPRITES.contains(name); });
    return names;
}

/// Every way in which the code joins an address from parts.
const std::vector<Composed>& ComposedAddresses()
{
    static const std::vector<Composed> composed{
        {"Models/Dinos/",
         [](WantedSet& wanted) {
             AddForEach(wanted, Kind::Model, "Models/Dinos/", "Data/DinoMetadata", "id", "a species");
         }},
        {"Models/Grounds/",
         [](WantedSet& wanted) {
             AddForEach(wanted, Kind::Model, "Models/Grounds/", "Data/GroundItems", "id", "a plot");
         }},
        {"Models/Visitors/",
         [](WantedSet& wanted) {
             AddForEach(wanted, Kind::Model, "Models/Visitors/", "Data/NPCItems", "id", "a visitor kind");
         }},
        {"Models/Constructions/",
         [](WantedSet& wanted) {
             // Abilities can bring models of their own or replace the building's, so three columns
             // are read. Most of the weight lies on the level tables: a construction without one
             // adds nothing here.
             ForEachConstruction([&](const json& row, const json& levels) {
                 const std::string id = row.at("id");
                 for (const auto& column : {"PrefabNames", "AbilityPrefabNames", "AbilityReplacePrefabNames"})
                     for (const auto& name : Column(levels, column))
                         Add(wanted, Kind::Construction, "Models/Constructions/" + name, id);
             });
             // A building is put together from parts, and the model of each part is wanted under
             // the building's id.
             for (const auto& row : Rows("Data/BuildingItems"))
                 for (const auto& part : row.at("b_c"))
                     Add(wanted, Kind::Construction, "Models/Constructions/" + part.at("objID").get<std::string>(),
                         row.at("id").get<std::string>());
         }},
        {"Models/Things/",
         [](WantedSet& wanted) {
             for (const auto& row : Rows("Data/DropPropsMetaData"))
                 Add(wanted, Kind::Model, "Models/Things/" + row.at("model_name").get<std::string>(), "a lost item");
             // These two are named in code, not in a table, so they are gathered from the call
             // sites.
             AddAll(wanted, Kind::Model, "Models/Things/", Passed("ReplaceBox", 2), "a task reward box");
             AddAll(wanted, Kind::Model, "Models/Things/", Passed("ThrownTemplate", 0), "a thrown item");
         }},
        {"Models/Things/{}",
         [](WantedSet& wanted) {
             AddAll(wanted, Kind::Model, "Models/Things/", Passed("AddPart", 1), "the drone");
             // The fly-in items and the ships are drawn by the model of their template's name.
             const std::string collection = "Prefabs/Collection/", taxi = "Prefabs/Vehicle/taxiShip";
             // The size check passes over the bare folder, which names no item. The taxi has to
             // match in full.
             for (const auto& file : Sources())
                 for (const auto& literal : file.literals)
                     if ((literal.value.starts_with(collection) && literal.value.size() > collection.size()) ||
                         literal.value == taxi)
                         Add(wanted, Kind::Model, "Models/Things/" + std::string(engine::AssetName(literal.value)),
                             file.path);
             // Ships are numbered from 1, and the upper bound is read from the manager's source,
             // so raising the constant there asks for the new model here.
             for (int ship = 1; ship <= ConstantIn("visitors/places/ParkingLotManager.cpp", "SHIP_KINDS"); ++ship)
                 Add(wanted, Kind::Model, fmt::format("Models/Things/ship{}", ship), "a ship");
         }},
        {"Models/Things/Rubbish_",
         [](WantedSet& wanted) {
             for (int i = 1; i <= ConstantIn("economy/pickups/RubbishManager.cpp", "MODEL_COUNT"); ++i)
                 Add(wanted, Kind::Model, fmt::format("Models/Things/Rubbish_{}", i), "litter");
         }},
        {"Models/People/",
         [](WantedSet& wanted) {
             // 15 is the length of `Prefabs/Player/`. The rest of the literal, from
             // "CosplayCharacter" on, is the model's name.
             for (const auto& file : Sources())
                 for (const auto& literal : file.literals)
                     if (literal.value.starts_with("Prefabs/Player/CosplayCharacter"))
                         Add(wanted, Kind::Model, "Models/People/" + literal.value.substr(15), "a costume");
         }},
        {"Audio/",
         [](WantedSet& wanted) {
             constexpr int RIDE = 9;
             const json layouts = Table("Layout/Models");
             // The default of -1 passes over layouts without a function. Only those with function
             // 9 need a theme; one without it makes `at` throw.
             for (const auto& [name, layout] : layouts.items())
                 if (layout.value("function", -1) == RIDE)
                     Add(wanted, Kind::Sound, "Audio/" + layout.at("theme").get<std::string>(), name);
         }},
        {"Audio/Growl_{}_{}",
         [](WantedSet& wanted) {
             // Category 2 with body type 1 gives `Audio/Growl_2_1`. Species that share both ask
             // for the same clip, and each is listed with its own id.
             for (const auto& row : Rows("Data/DinoMetadata"))
                 Add(wanted, Kind::Sound,
                     fmt::format("Audio/Growl_{}_{}", row.at("category").get<int>(), row.at("body_type").get<int>()),
                     row.at("id"));
         }},
        {"Effects/{}",
         [](WantedSet& wanted) { AddAll(wanted, Kind::Sprite, "Effects/", Passed("AddBurst", 2), "a burst"); }},
        {"Effects/Expressions/",
         [](WantedSet& wanted) {
             AddAll(wanted, Kind::Sprite, "Effects/Expressions/",
                    ReturnedBy("visitors/actor/NPCUIPresenter.cpp", "PictureOf"), "a visitor's mood");
         }},
        {"Icon_",
         [](WantedSet& wanted) {
             for (const auto& row : Rows("Data/FossilItems"))
                 Add(wanted, Kind::Sprite, "Icon_" + row.at("icon").get<std::string>(), row.at("id"));
         }},
        {"Mesh_",
         [](WantedSet& wanted) {
             // Only a skin marked as having its own mesh asks for one. The entry below asks for a
             // material for every skin.
             for (const auto& row : Rows("Data/Skin"))
                 if (row.at("IsUniqueMesh").get<bool>())
                     Add(wanted, Kind::Mesh, "Mesh_" + row.at("Name").get<std::string>(), "a skin");
         }},
        {"Mat_", [](WantedSet& wanted) { AddForEach(wanted, Kind::Material, "Mat_", "Data/Skin", "Name", "a skin"); }},
        {"Materials/Phone",
         [](WantedSet& wanted) {
             for (int i = 1; i <= ConstantIn("visitors/actor/NPCPhonePresenter.cpp", "COLOR_COUNT"); ++i)
                 Add(wanted, Kind::Material, fmt::format("Materials/Phone{}", i), "a visitor's phone");
         }},
        {"UI/Kit/Button",
         [](WantedSet& wanted) {
             // A member added to the enumeration asks for a sprite of its name at once, with no
             // change here.
             for (const auto& [value, tone] : Members("core/kit/Style.h", "Tone"))
                 Add(wanted, Kind::Sprite, "UI/Kit/Button" + tone, "a button's tone");
         }},
        {"UI/Kit/Panel",
         [](WantedSet& wanted) {
             for (const auto& [value, surface] : Members("core/kit/Style.h", "Surface"))
                 Add(wanted, Kind::Sprite, "UI/Kit/Panel" + surface, "a panel's surface");
         }},
        {"UI/Zones/{}",
         [](WantedSet& wanted) {
             // Two functions take the name of a mark. They are merged before AddAll, so it
             // complains only if neither call gives a name.
             std::set<std::string> marks = Passed("AddMarkedZone", 1);
             marks.merge(Passed("PaintZoneMark", 1));
             AddAll(wanted, Kind::Sprite, "UI/Zones/", marks, "a zone on the ground");
         }},
        {"UI/Icons/{}", [](WantedSet&) {}}, // below, since its names can be joined too
    };
    return composed;
}

/// What the tables name in the sheets and folders, beyond the composed addresses above.
void AddWhatTablesName(WantedSet& wanted)
{
    for (const auto& row : Rows("Data/DinoMetadata")) {
        const std::string id = row.at("id");
        const std::string path = row.at("path");
        // Unlike constructions, every species must have its level table: Table throws if the file
        // is missing.
        const json levels = Table("ScriptableObject/Dino/DinoLevelModels_" + id);
        // The spelling of these columns has to follow the table, since Column returns nothing for
        // a name it does not find.
        for (const auto& mesh : Column(levels, "Meshs"))
            Add(wanted, Kind::Mesh, mesh, id);
        for (const auto& column : {"Materail0", "Materail1", "Materail2"})
            for (const auto& material : Column(levels, column))
                Add(wanted, Kind::Material, material, id);
        Add(wanted, Kind::Sprite, "Icons/Dino/Icon/dinos_all/" + path, id);
        // The first sheet that has it wins.
        std::string body = WHOLE_BODIES.front() + "/" + path;
        for (const auto& sheet : WHOLE_BODIES)
            if (engine::HasAssetFile(sheet + "/" + path, ".png"))
                body = sheet + "/" + path;
        // If no sheet has the picture, this is still the address in the first sheet, so the gap
        // shows up as a failed load.
        Add(wanted, Kind::Sprite, body, id);
    }
    // A nest with an icon file of its own adds nothing. The shared picture is wanted only for
    // those without one.
    for (const auto& row : Rows("Data/NestMetadata"))
        if (!engine::HasAssetFile("Icons/Dino/Icon/dinos_all/" + row.at("icon").get<std::string>(), ".png"))
            Add(wanted, Kind::Sprite, "Icons/Construction/Construction/nest", row.at("id"));
    AddForEach(wanted, Kind::Sprite, "Icons/NPC/npc/", "Data/NPCItems", "id", "a visitor kind");

    const auto abilities = Members("park/management/ManagementCenterModel.h", "AbilityType");
    for (const auto& row : Rows("Data/ManagementCenterMetaModelItems")) {
        const int type = row.at("ability_type");
        // The picture is named after the enumeration's member. A type with no member falls back to
        // its number, so 7 without a member would ask for ".../management/7".
        Add(wanted, Kind::Sprite,
            "Icons/Management/management/" + (abilities.contains(type) ? abilities.at(type) : std::to_string(type)),
            "a management ability");
    }

    // Wharves, gates, shops and rides show their level's icon; the rest their display key.
    const std::set<int> UPGRADEABLE{0, 1, 2, 9};
    ForEachConstruction([&](const json& row, const json& levels) {
        const std::string id = row.at("id");
        const std::string sheet = "Icons/Construction/Construction/";
        // An upgradeable construction must name at least one icon in its levels, or AddAll adds an
        // address that fails. The others need a display key in their own record.
        if (UPGRADEABLE.contains(row.at("function_type").get<int>()))
            AddAll(wanted, Kind::Sprite, sheet, Column(levels, "IconNames"), id);
        else
            Add(wanted, Kind::Sprite, sheet + row.at("display_key").get<std::string>(), id);
        // A plain loop and not AddAll, because a construction without ability icons is no error.
        for (const auto& icon : Column(levels, "AbilityIconNames"))
            Add(wanted, Kind::Sprite, sheet + icon, id);
    });
    for (const auto& row : Rows("Data/FossilItems"))
        Add(wanted, Kind::Model, "Models/Things/" + row.at("model").get<std::string>(), row.at("id"));
}

/// A literal that names an asset only in part: what the code joins it with comes after.
bool IsPartOfAnAddress(const Literal& literal)
{
    const std::string& value = literal.value;
    // Looks only at what follows the literal, not at a plus before it. The endings catch a folder
    // or stem that is passed on as an argument and joined elsewhere, as in `Load("Models/Dinos/",
    // id)`.
    return literal.next == '+' || value.find("{}") != std::string::npos || value.ends_with('/') || value.ends_with('_');
}

struct Asked {
    WantedSet wanted;
    /// Literals that seem to begin an address that this test cannot expand.
    std::vector<std::string> unknown;
};

/// The function whose first argument the literal is, if it is one.
std::string CalledWith(const SourceFile& file, const Literal& literal)
{
    // The character before the literal must be the opening parenthesis, so a second argument
    // yields an empty string. So does a call with template arguments, where the parenthesis
    // follows a `>`.
    const std::size_t open = file.text.find_last_not_of(" \t\r\n", literal.begin - 1);
    if (open == std::string::npos || file.text[open] != '(')
        return "";
    std::size_t begin = open;
    while (begin > 0 && IsWordCharacter(file.text[begin - 1]))
        --begin;
    return file.text.substr(begin, open - begin);
}

// Gathers from four sources: whole literals in the code, composed addresses, names of sounds and
// icons at their call sites, and the tables. All go into one set, while forms that cannot be
// expanded are listed in `unknown`.
Asked WhatIsAskedFor()
{
    Asked asked;
    std::set<std::string> prefixes;
    for (const auto& composed : ComposedAddresses())
        prefixes.insert(composed.prefix);
    for (const auto& file : Sources()) {
        // The order of the tests below matters. Sheets come first, because KindOf would take a
        // folder below `Icons/` for a single sprite. The name of the loading function comes before
        // the folder, as a material or mesh may have an address that KindOf does not know.
        for (const auto& literal : file.literals) {
            const std::string& value = literal.value;
            if (value.starts_with("Prefabs/") || value.find('<') != std::string::npos)
                continue; // templates, built in code
            if (IsPartOfAnAddress(literal)) {
                // A part is never loaded as it stands. It is reported only if it begins like an
                // asset's address and has no entry in ComposedAddresses; other joined text, such
                // as a message, is ignored.
                if (KindOf(value) && !prefixes.contains(value))
                    asked.unknown.push_back(file.path + ": \"" + value + "\"");
                continue;
            }
            // A sheet of sprites, or the label of the sound effects, is read as a whole folder.
            if (value == "Sound" || (value.starts_with("Icons/") && fs::is_directory(BakedAssets() / value)))
                asked.wanted.insert({Kind::Sheet, value, file.path});
            else if (const std::string call = CalledWith(file, literal); call == "LoadMaterial")
                asked.wanted.insert({Kind::Material, value, file.path});
            else if (call == "LoadMesh")
                asked.wanted.insert({Kind::Mesh, value, file.path});
            else if (const auto kind = KindOf(value))
                asked.wanted.insert({*kind, value, file.path});
        }
    }
    for (const auto& composed : ComposedAddresses())
        composed.expand(asked.wanted);
    for (const auto& name : SoundNames())
        asked.wanted.insert({Kind::Sound, "Sound/" + name, "a sound effect"});
    // Also appends to `unknown`, so the list is complete only after this step.
    for (const auto& name : IconNames(asked.unknown))
        asked.wanted.insert({Kind::Sprite, IconAddress(name), "an icon"});
    AddWhatTablesName(asked.wanted);
    return asked;
}

// ---------------------------------------------------------------------------------------------------------------------
// Loading.

class Addresses : public testing::Test {
protected:
    Addresses()
    {
        // Runs once the engine is built, so it hears of failures in loading but not of any during
        // the engine's construction.
        app.onFailure.Add(scope, [this](const auto& failure) { failures.push_back(engine::MessageOf(failure)); });
    }

    /// Loads through the game's own loaders: the failures that they report, or why nothing came.
    std::vector<std::string> Load(const Wanted& wanted)
    {
        // Otherwise the failures of the previous address would be counted against this one.
        failures.clear();
        bool loaded = false;
        switch (wanted.kind) {
        case Kind::Model: loaded = engine::LoadAsset<engine::Model>(wanted.address) != nullptr; break;
        case Kind::Mesh: loaded = engine::LoadMesh(wanted.address) != nullptr; break;
        case Kind::Material: loaded = engine::LoadMaterial(wanted.address) != nullptr; break;
        case Kind::Sprite: loaded = engine::LoadSprite(wanted.address) != nullptr; break;
        case Kind::Sound: loaded = engine::LoadAudioClip(wanted.address) != nullptr; break;
        case Kind::Sheet:
            // The folder may hold sprites or sounds, and either will do. Sounds are tried only if
            // no sprite came.
            loaded = !engine::LoadAssets<engine::Sprite>(wanted.address).empty() ||
                     !engine::LoadAssets<engine::AudioClip>(wanted.address).empty();
            break;
        case Kind::Construction: {
            // A template: "Layout/Models" tells which baked model it draws.
            const json layouts = Table("Layout/Models");
            // The layout table is keyed by the bare name, so the folder is cut off.
            const std::string name = wanted.address.substr(std::string_view("Models/Constructions/").size());
            if (!layouts.contains(name))
                return {"no entry in Layout/Models"};
            loaded = engine::LoadAsset<engine::Model>(layouts.at(name).at("file").get<std::string>()) != nullptr;
            break;
        }
        }
        // A loader may return nothing without reporting why. This makes an empty result mean
        // success and nothing else. A reported failure counts even when something was loaded.
        if (!loaded && failures.empty())
            failures.push_back("nothing loaded");
        return failures;
    }

    engine::Engine app{engine::EngineSetup{BakedAssets()}};
    engine::Scope scope;
    std::vector<std::string> failures;
};

TEST_F(Addresses, EveryAddressThatTheCodeOrATableNamesLoads)
{
    const Asked asked = WhatIsAskedFor();
    // Checks with EXPECT throughout, so one run lists all the gaps instead of stopping at the
    // first.
    EXPECT_THAT(asked.unknown, testing::IsEmpty()) << "composed addresses that this test cannot expand";

    std::map<Kind, int> counts;
    for (const auto& wanted : asked.wanted) {
        // Counted before loading: the check below asks whether addresses were found, not whether
        // they loaded.
        ++counts[wanted.kind];
        const auto problems = Load(wanted);
        EXPECT_THAT(problems, testing::IsEmpty()) << wanted.address << " (" << wanted.because << ")";
    }
    // Each way of finding addresses found some: one that quietly found none would test nothing.
    for (const Kind kind :
         {Kind::Model, Kind::Mesh, Kind::Material, Kind::Sprite, Kind::Sheet, Kind::Sound, Kind::Construction})
        EXPECT_GT(counts[kind], 0) << static_cast<int>(kind);
    // Counts entries, not distinct addresses, as the same address with two reasons is two entries.
    // The floor catches a scan that has lost a large share of its finds while each kind still has
    // a few.
    EXPECT_GT(std::ssize(asked.wanted), 1000);
}

TEST_F(Addresses, TheScanFindsAddressesInEveryForm)
{
    // Runs the scanner on a text of its own, so the result does not depend on the game's sources.
    // Each line shows one form: commented out, whole, joined, a conditional, a nested call and a
    // constant.
    const SourceFile file = Scan("Example.cpp", R"cpp(
        // LoadSprite("UI/Commented")
        auto a = LoadSprite("UI/Whole");
        auto b = LoadModel("Models/Things/" + name);
        PlaySound(isBig ? "Boom" : "Pop");
        Icon(parent, "Row", At(0, 0), wins ? "Coin" : "Diamond");
        constexpr std::string_view PAYING_SOUND = "SpendMoney";
    )cpp");
    std::vector<std::string> values;
    for (const auto& literal : file.literals)
        values.push_back(literal.value);
    EXPECT_THAT(values, testing::Not(testing::Contains("UI/Commented")));
    EXPECT_THAT(values, testing::Contains("UI/Whole"));
    // The literal ends in a slash and is followed by a plus; either would be enough.
    EXPECT_TRUE(IsPartOfAnAddress(*std::ranges::find(file.literals, "Models/Things/", &Literal::value)));
    EXPECT_FALSE(IsPartOfAnAddress(*std::ranges::find(file.literals, "UI/Whole", &Literal::value)));

    const auto sounds = ArgumentsOfCalls(file, "PlaySound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0][0], "Boom\nPop\n");
    const auto icons = ArgumentsOfCalls(file, "Icon");
    ASSERT_EQ(icons.size(), 1u);
    // Four, because the comma in `At(0, 0)` lies one level deeper and does not split.
    ASSERT_EQ(icons[0].size(), 4u);
    EXPECT_EQ(icons[0][3], "Coin\nDiamond\n");
}

TEST_F(Addresses, AMissingAssetIsReported)
{
    // Shows that Load can fail at all; if it could not, the large test would pass whatever was
    // missing.
    EXPECT_THAT(Load({Kind::Sprite, "UI/Icons/NoSuchIcon", ""}), testing::Not(testing::IsEmpty()));
    // Takes the other way out of Load: the name is missing from the layout table, so no model is
    // tried.
    EXPECT_THAT(Load({Kind::Construction, "Models/Constructions/NoSuchShop", ""}), testing::Not(testing::IsEmpty()));
    // The counterpart: an asset that exists gives no failure, and the two failures before it do
    // not linger.
    EXPECT_THAT(Load({Kind::Sound, "Sound/SpendMoney", ""}), testing::IsEmpty());
}

} // namespace
} // namespace content
