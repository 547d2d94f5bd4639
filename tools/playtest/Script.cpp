/*
 * Runs a text script against a playthrough, one command a line. Constructing a Verb or a Figure
 * enters it in a table; RunLine looks up the first word of a line as a verb and passes it the
 * rest. An unknown name, a bad argument or a failure that the game caught throws, and RunScript
 * then stops and adds the line's number and text.
 */
#include "playtest/Script.h"

#include "engine/data/Text.h"

#include <iomanip>
#include <sstream>

namespace playtest {
namespace {

struct VerbEntry {
    std::string usage;
    std::string meaning;
    Verb::Run run;
};

// The table is built on first use, so Verb objects at namespace scope can register from any source
// file, whatever the order in which those are initialised.
std::map<std::string, VerbEntry>& Verbs()
{
    static std::map<std::string, VerbEntry> verbs;
    return verbs;
}

std::map<std::string, std::function<double()>>& Figures()
{
    static std::map<std::string, std::function<double()>> figures;
    return figures;
}

// Returns a reference into the table, which must therefore outlive its use. Compare copies the
// bool out before its local map is gone.
template <class Table>
const auto& Lookup(const Table& table, const std::string& name)
{
    const auto found = table.find(name);
    if (found == table.end())
        throw Broken(fmt::format("\"{}\" is unknown; see --help", name));
    return found->second;
}

bool Compare(double left, const std::string& relation, double right)
{
    // All six outcomes are worked out and the relation picks one, so an unknown sign such as "="
    // fails in Lookup like any other unknown name.
    const std::map<std::string, bool> outcomes{{"==", left == right}, {"!=", left != right}, {"<", left < right},
                                               {"<=", left <= right}, {">", left > right},   {">=", left >= right}};
    return Lookup(outcomes, relation);
}

void RunLine(Playthrough& play, const std::string& line)
{
    std::istringstream stream(line);
    std::string verb;
    if (!(stream >> verb) || verb.starts_with('#'))
        return;
    std::vector<std::string> words;
    // Quotes keep blanks inside a word: "two words" x gives two arguments, not three.
    for (std::string word; stream >> std::quoted(word);)
        words.push_back(word);
    Lookup(Verbs(), verb).run(play, Arguments(std::move(words)));
    // Failures that the engine catches do not arrive here as exceptions, so they are asked for
    // after each command, while the line to blame is known.
    play.RequireNoFailures();
}

const Verb PRINT("print FIGURE", "Prints a figure.", [](Playthrough&, const Arguments& arguments) {
    fmt::print("{} = {}\n", arguments.Word(0), Lookup(Figures(), arguments.Word(0))());
});

const Verb EXPECT("expect FIGURE ==|!=|<|<=|>|>= NUMBER", "Fails unless the figure compares so.",
                  [](Playthrough&, const Arguments& arguments) {
                      // Read once, so the message reports the very value that was compared.
                      const double value = Lookup(Figures(), arguments.Word(0))();
                      if (!Compare(value, arguments.Word(1), arguments.Number(2)))
                          throw Broken(fmt::format("it is {}", value));
                  });

} // namespace

const std::string& Arguments::Word(std::size_t index) const
{
    if (index >= words.size())
        throw Broken("an argument is missing; see --help");
    return words[index];
}

double Arguments::Number(std::size_t index) const
{
    if (const auto number = engine::ParseDouble(Word(index)))
        return *number;
    throw Broken(fmt::format("\"{}\" is not a number", Word(index)));
}

Verb::Verb(std::string usage, std::string meaning, Run run)
{
    // Must be taken before `usage` is moved from. "print FIGURE" registers as "print", and a usage
    // without a blank is the name as a whole. For a name already in the table, emplace keeps the
    // earlier entry.
    const std::string name = usage.substr(0, usage.find(' '));
    Verbs().emplace(name, VerbEntry{std::move(usage), std::move(meaning), std::move(run)});
}

Figure::Figure(std::string name, std::function<double()> read)
{
    Figures().emplace(std::move(name), std::move(read));
}

void RunScript(Playthrough& play, std::istream& lines)
{
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(play, line);
        } catch (const std::exception& error) {
            throw Broken(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

std::string ScriptHelp()
{
    std::string help = "A script has one command a line; \"#\" begins a comment line. It starts in the park.\n";
    for (const auto& [name, verb] : Verbs())
        help += fmt::format("  {:<40} {}\n", verb.usage, verb.meaning);
    help += "Figures:";
    for (const auto& [name, read] : Figures())
        help += " " + name;
    return help;
}

} // namespace playtest
