#pragma once

#include "tools/content/element.h"

namespace Content
{

/// A run of words up to a comma, a colon or the end of a line: `use key on chest`, `say "Locked." after=1`.
struct Phrase
{
    struct Option
    {
        std::string name;
        /// As written, with any quotes.
        std::string value;
    };

    /// Each Take removes what it returns, so that `RejectRest` can tell what nobody has understood.
    std::string TakeWord(std::string_view wanted);
    int TakeNumber(std::string_view wanted);
    std::vector<std::string> TakeWords(std::string_view wanted);
    /// Wherever it stands.
    bool TakeKeyword(std::string_view keyword);
    std::optional<std::string> TakeText();
    std::optional<std::string> TakeOption(std::string_view name);
    void RejectRest() const;

    /// Throws Engine::CException, naming the file and the line.
    template <class... Arguments>
    [[noreturn]] void Fail(const char* format, const Arguments&... arguments) const
    {
        throw Engine::CException("%s: %s", where.origin, Engine::FormatString(format, arguments...));
    }

    std::vector<std::string> words;
    /// What stood in quotes, without them.
    std::vector<std::string> texts;
    std::vector<Option> options;
    Element where;
};

/// A line that begins in the first column, with the indented lines after it.
struct Statement
{
    Phrase head;
    /// What follows the colon.
    std::vector<Phrase> body;
};

std::vector<Statement> ParseStory(std::string_view text, const std::string& fileName);

} // namespace Content
