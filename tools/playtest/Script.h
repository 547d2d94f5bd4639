#pragma once

#include "playtest/Hands.h"

#include <iosfwd>

namespace playtest {

/// The words of one line after its verb. Asking for one that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    std::size_t Count() const { return words.size(); }
    const std::string& Word(std::size_t index) const;
    double Number(std::size_t index) const;
    engine::Vec2 Pair(std::size_t index) const { return engine::Vec2(Number(index), Number(index + 1)); }
    engine::Seconds Duration(std::size_t index) const { return engine::Seconds(Number(index)); }

private:
    std::vector<std::string> words;
};

/// Teaches scripts a verb. Declare one at namespace scope.
struct Verb {
    using Run = std::function<void(Playthrough&, const Arguments&)>;

    /// `usage` is the verb followed by its parameters.
    Verb(std::string usage, std::string meaning, Run run);
};

/// Gives scripts a number to print or expect. Declare one at namespace scope.
struct Figure {
    Figure(std::string name, std::function<double()> read);
};

/// Runs the lines in turn. Throws `Broken`, naming the line, at the first that fails or lets the game catch a failure.
void RunScript(Playthrough& play, std::istream& lines);
/// Lists the verbs and figures.
std::string ScriptHelp();

} // namespace playtest
