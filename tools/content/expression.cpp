#include "tools/content/expression.h"

#include <charconv>
#include <numbers>

namespace Content
{
namespace
{

using Arguments = std::span<const double>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double Scatter(Arguments seed)
{
    auto bits = static_cast<uint64_t>(std::llround(seed[0] * 1000.0)) + 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>(bits >> 40) / (1 << 24);
}

double Ramp(Arguments values)
{
    const double share = std::clamp((values[0] - values[1]) / (values[2] - values[1]), 0.0, 1.0);
    return share * share * (3.0 - 2.0 * share);
}

struct Function
{
    std::string_view name;
    size_t arity;
    double (*call)(Arguments);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments x) { return std::sin(x[0] * kRadiansPerDegree); }},
    {"cos", 1, [](Arguments x) { return std::cos(x[0] * kRadiansPerDegree); }},
    {"floor", 1, [](Arguments x) { return std::floor(x[0]); }},
    {"abs", 1, [](Arguments x) { return std::abs(x[0]); }},
    {"sqrt", 1, [](Arguments x) { return std::sqrt(x[0]); }},
    {"min", 2, [](Arguments x) { return std::min(x[0], x[1]); }},
    {"max", 2, [](Arguments x) { return std::max(x[0], x[1]); }},
    {"random", 1, Scatter},
    {"ramp", 3, Ramp},
};

class Parser
{
public:
    Parser(std::string_view expression, const Variables& variables, const Element& where)
        : m_expression(expression), m_rest(expression), m_variables(variables), m_where(where)
    {
    }

    double Whole()
    {
        const double value = Comparison();
        SkipBlanks();
        if (!m_rest.empty())
            Fail();
        return value;
    }

private:
    double Comparison()
    {
        const double left = Sum();
        if (Take("=="))
            return left == Sum();
        if (Take("!="))
            return left != Sum();
        if (Take("<"))
            return left < Sum();
        return Take(">") ? left > Sum() : left;
    }

    double Sum()
    {
        for (double value = Product();;)
        {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product()
    {
        for (double value = Operand();;)
        {
            if (Take("*"))
                value *= Operand();
            else if (Take("/"))
                value /= Operand();
            else if (Take("%"))
                value = std::fmod(value, Operand());
            else
                return value;
        }
    }

    double Operand()
    {
        if (Take("-"))
            return -Operand();
        if (Take("("))
            return ArgumentsOf(1).front();

        double number = 0.0;
        if (m_rest.empty() || !std::isalpha(static_cast<unsigned char>(m_rest.front())))
        {
            const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), number);
            if (error != std::errc())
                Fail();
            m_rest = {end, m_rest.end()};
            return number;
        }
        return Named();
    }

    double Named()
    {
        const auto end = std::ranges::find_if(m_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name(m_rest.begin(), end);
        m_rest.remove_prefix(name.size());

        const auto function = std::ranges::find(kFunctions, name, &Function::name);
        if (function != std::end(kFunctions) && Take("("))
            return function->call(ArgumentsOf(function->arity));

        const auto variable = m_variables.find(name);
        if (variable == m_variables.end())
            m_where.Fail("there is no variable '%s'", name);
        return m_where.ToNumber(variable->second);
    }

    std::vector<double> ArgumentsOf(size_t count)
    {
        std::vector<double> values;
        do
            values.push_back(Comparison());
        while (Take(","));
        if (values.size() != count || !Take(")"))
            Fail();
        return values;
    }

    void SkipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size())); }

    bool Take(std::string_view token)
    {
        SkipBlanks();
        const bool found = m_rest.starts_with(token);
        m_rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    [[noreturn]] void Fail() const { m_where.Fail("cannot work out '%s'", m_expression); }

    std::string_view m_expression;
    std::string_view m_rest;
    const Variables& m_variables;
    const Element& m_where;
};

} // namespace

double Evaluate(std::string_view expression, const Variables& variables, const Element& where)
{
    return Parser(expression, variables, where).Whole();
}

std::string Substitute(std::string_view text, const Variables& variables, const Element& where)
{
    std::string result;
    for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${"))
    {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            where.Fail("'${' is never closed in '%s'", text);

        const std::string_view inside = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        if (const auto variable = variables.find(inside); variable != variables.end())
            result += variable->second;
        else // Four decimals keep exponents out of the text; adding 0 turns -0 into 0.
            result += fmt::to_string(std::round(Evaluate(inside, variables, where) * 1e4) / 1e4 + 0.0);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace Content
