#include "tools/content/story/story_text.h"

#include <algorithm>
#include <sstream>

namespace Content
{
namespace
{

constexpr char kQuote = '"';

/// Splits at the blanks outside quotes and drops a comment.
std::vector<std::string> SplitLine(std::string_view line, const Phrase& place)
{
    std::vector<std::string> tokens(1);
    bool quoted = false;
    for (const char character : line)
    {
        quoted ^= character == kQuote;
        if (!quoted && character == '#' && tokens.back().empty())
            break;
        if (quoted || character != ' ')
            tokens.back() += character;
        else
            tokens.emplace_back();
    }
    if (quoted)
        place.Fail("a quote is not closed");
    std::erase(tokens, "");
    return tokens;
}

void AddToken(Phrase& phrase, const std::string& token)
{
    const size_t equals = token.find('=');
    if (token.front() == kQuote && token.back() != kQuote)
        phrase.Fail("a blank is missing in %s", token);
    else if (token.front() == kQuote)
        phrase.texts.push_back(token.substr(1, token.size() - 2));
    else if (equals != token.npos)
        phrase.options.push_back({token.substr(0, equals), token.substr(equals + 1)});
    else
        phrase.words.push_back(token);
}

void AddLine(Statement& statement, std::vector<std::string> tokens, bool beginsStatement, const Phrase& blank)
{
    Phrase* phrase = beginsStatement ? &statement.head : nullptr;
    for (std::string& token : tokens)
    {
        if (!phrase)
            phrase = &statement.body.emplace_back(blank);
        const bool endsPhrase = token.back() == (phrase == &statement.head ? ':' : ',');
        if (endsPhrase)
            token.pop_back();
        if (!token.empty())
            AddToken(*phrase, token);
        if (endsPhrase)
            phrase = nullptr;
    }
}

} // namespace

std::string Phrase::TakeWord(std::string_view wanted)
{
    if (words.empty())
        Fail("%s is missing", wanted);
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

int Phrase::TakeNumber(std::string_view wanted)
{
    constexpr size_t kMaxDigits = 6;
    const std::string word = TakeWord(wanted);
    if (word.size() > kMaxDigits || word.find_first_not_of("0123456789") != word.npos)
        Fail("'%s' stands where %s should", word, wanted);
    return std::stoi(word);
}

std::vector<std::string> Phrase::TakeWords(std::string_view wanted)
{
    if (words.empty())
        Fail("%s is missing", wanted);
    return std::exchange(words, {});
}

bool Phrase::TakeKeyword(std::string_view keyword)
{
    return std::erase(words, keyword) != 0;
}

std::optional<std::string> Phrase::TakeText()
{
    if (texts.empty())
        return std::nullopt;
    std::string text = std::move(texts.front());
    texts.erase(texts.begin());
    return text;
}

std::optional<std::string> Phrase::TakeOption(std::string_view name)
{
    const auto option = std::ranges::find(options, name, &Option::name);
    if (option == options.end())
        return std::nullopt;
    std::string value = std::move(option->value);
    options.erase(option);
    return value;
}

void Phrase::RejectRest() const
{
    if (!words.empty())
        Fail("'%s' means nothing here", words.front());
    if (!texts.empty())
        Fail("the text \"%s\" has no use here", texts.front());
    if (!options.empty())
        Fail("there is no option '%s' here", options.front().name);
}

std::vector<Statement> ParseStory(std::string_view text, const std::string& fileName)
{
    std::vector<Statement> statements;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        const Phrase blank{.where = {.tag = "story", .origin = fmt::format("{}:{}", fileName, number)}};
        std::vector<std::string> tokens = SplitLine(line, blank);
        if (tokens.empty())
            continue;

        const bool beginsStatement = line.front() != ' ';
        if (beginsStatement)
            statements.push_back({.head = blank});
        else if (statements.empty())
            blank.Fail("an indented line continues nothing");
        AddLine(statements.back(), std::move(tokens), beginsStatement, blank);
    }
    return statements;
}

} // namespace Content
