/*
 * Works out the small calculations between double braces and puts their results into text.
 * interpolate cuts out each expression and hands it to evaluate, which runs a fresh Parser over
 * it. The parser builds no tree: its methods call each other from the loosest construct down to
 * single words, eat rest_ from the front and return finished Terms, taking functions and operators
 * from two tables. Its complaints are std::invalid_argument, to which evaluate adds the expression
 * they arose in.
 */
#include "pack/Expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <variant>
#include <vector>

namespace drova::pack {
namespace {

// Numbers stay numbers within an expression, so that only its result is rounded.
class Term {
public:
    // These constructors convert implicitly, so that table entries and parser methods can return a
    // plain double, bool or string. A bool becomes the number 1 or 0.
    Term(double number) : value_(number) {}
    Term(std::string text) : value_(std::move(text)) {}
    Term(Colour colour) : value_(colour.hex()) {}

    bool isNumber() const { return std::holds_alternative<double>(value_); }
    double number() const { return isNumber() ? std::get<double>(value_) : parseNumber(text()); }
    std::string text() const {
        return isNumber() ? formatNumber(std::get<double>(value_)) : std::get<std::string>(value_);
    }
    Colour colour() const { return Colour::parse(text()); }
    // Goes by the written form, so a number is false when formatNumber writes it as "0".
    bool truth() const { return isTrue(text()); }

    // One number is enough to compare both sides as numbers: a parameter holding 1.0 equals the
    // literal 1, while the texts '1.0' and '1' differ.
    bool equals(const Term& other) const {
        return isNumber() || other.isNumber() ? number() == other.number() : text() == other.text();
    }

private:
    std::variant<double, std::string> value_;
};

using Terms = std::vector<Term>;

constexpr double kDegree = std::numbers::pi / 180;

// From 0 up to 1, and always the same for the same seed.
double scatter(double seed) {
    // Seeds are told apart to a thousandth. The added 1 keeps seed 0 from staying 0 through the
    // multiplications and shifts below.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 1;
    for (int round = 0; round < 3; ++round) {
        bits *= 0x9e3779b97f4a7c15;
        bits ^= bits >> 31;
    }
    // The top 53 bits fit a double exactly, and dividing them by 2 to the 53rd keeps the result
    // below 1.
    return std::ldexp(static_cast<double>(bits >> 11), -53);
}

// call matches both the name and the arity before it applies an entry, so the lambdas can index
// their terms without checking.
struct Function {
    std::string_view name;
    std::size_t arity;
    Term (*apply)(const Terms&);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](const Terms& t) -> Term { return std::sin(t[0].number() * kDegree); }},
    {"cos", 1, [](const Terms& t) -> Term { return std::cos(t[0].number() * kDegree); }},
    {"abs", 1, [](const Terms& t) -> Term { return std::abs(t[0].number()); }},
    {"floor", 1, [](const Terms& t) -> Term { return std::floor(t[0].number()); }},
    {"sqrt", 1, [](const Terms& t) -> Term { return std::sqrt(t[0].number()); }},
    {"random", 1, [](const Terms& t) -> Term { return scatter(t[0].number()); }},
    {"pow", 2, [](const Terms& t) -> Term { return std::pow(t[0].number(), t[1].number()); }},
    {"min", 2, [](const Terms& t) -> Term { return std::min(t[0].number(), t[1].number()); }},
    {"max", 2, [](const Terms& t) -> Term { return std::max(t[0].number(), t[1].number()); }},
    {"grey", 1, [](const Terms& t) -> Term { return grey(t[0].colour()); }},
    {"lighten", 2,
     [](const Terms& t) -> Term {
         return mix(t[0].colour(), {1, 1, 1}, t[1].number());
     }},
    {"darken", 2, [](const Terms& t) -> Term { return mix(t[0].colour(), {}, t[1].number()); }},
    {"mix", 3, [](const Terms& t) -> Term { return mix(t[0].colour(), t[1].colour(), t[2].number()); }},
};

// A higher binding holds tighter. Both sides arrive already worked out, so "and" and "or" skip
// nothing, and % takes the sign of its left side: -7 % 3 is -1.
struct Operator {
    std::string_view sign;
    int binding;
    Term (*apply)(const Term&, const Term&);
};

// A sign comes before any shorter one that it starts with.
constexpr Operator kOperators[] = {
    {"or", 1, [](const Term& a, const Term& b) -> Term { return a.truth() || b.truth(); }},
    {"and", 2, [](const Term& a, const Term& b) -> Term { return a.truth() && b.truth(); }},
    {"==", 3, [](const Term& a, const Term& b) -> Term { return a.equals(b); }},
    {"!=", 3, [](const Term& a, const Term& b) -> Term { return !a.equals(b); }},
    {"<=", 3, [](const Term& a, const Term& b) -> Term { return a.number() <= b.number(); }},
    {">=", 3, [](const Term& a, const Term& b) -> Term { return a.number() >= b.number(); }},
    {"<", 3, [](const Term& a, const Term& b) -> Term { return a.number() < b.number(); }},
    {">", 3, [](const Term& a, const Term& b) -> Term { return a.number() > b.number(); }},
    {"+", 4, [](const Term& a, const Term& b) -> Term { return a.number() + b.number(); }},
    {"-", 4, [](const Term& a, const Term& b) -> Term { return a.number() - b.number(); }},
    {"*", 5, [](const Term& a, const Term& b) -> Term { return a.number() * b.number(); }},
    {"/", 5, [](const Term& a, const Term& b) -> Term { return a.number() / b.number(); }},
    {"%", 5, [](const Term& a, const Term& b) -> Term { return std::fmod(a.number(), b.number()); }},
};

// Reads an expression by recursive descent, working out its value as it goes.
class Parser {
public:
    Parser(std::string_view text, const Values& values) : rest_(text), values_(values) {}

    Term whole() {
        const Term term = choice();
        if (skipSpaces(); !rest_.empty()) {
            throw std::invalid_argument("unexpected \"" + std::string(rest_) + '"');
        }
        return term;
    }

private:
    Term choice() {
        const Term condition = operation(1);
        if (!accept("?")) {
            return condition;
        }
        // Both branches are read and worked out whatever the condition, because reading is what
        // moves rest_ along. A fault in the branch not chosen therefore still throws.
        const Term first = choice();
        expect(":");
        const Term second = choice();
        return condition.truth() ? first : second;
    }

    // Takes operators that bind at least this tightly. The right side asks for one more, which
    // makes equal operators group from the left: in 10 - 4 - 3 the first right side stops after 4,
    // giving 6 and then 3. In 2 + 3 * 4 the right side of + takes the * along, giving 14.
    Term operation(int binding) {
        Term left = operand();
        while (const Operator* next = acceptOperator(binding)) {
            left = next->apply(left, operation(next->binding + 1));
        }
        return left;
    }

    const Operator* acceptOperator(int binding) {
        // The binding is tested before accept, since accept consumes the sign; an operator too
        // loose for this level stays in rest_ for a caller further out.
        const auto found = std::ranges::find_if(
            kOperators, [&](const Operator& each) { return each.binding >= binding && accept(each.sign); });
        return found == std::end(kOperators) ? nullptr : found;
    }

    Term operand() {
        if (accept("-")) {
            return -operand().number();
        }
        if (accept("!")) {
            return !operand().truth();
        }
        if (accept("(")) {
            const Term inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            const std::string text = take([](unsigned char c) { return c != '\''; });
            expect("'");
            return text;
        }
        return word();
    }

    // The first character decides: # starts a colour, a letter starts a function or the name of a
    // value, and the rest is read as a number. Spaces before the word were already skipped by the
    // accept calls in operand.
    Term word() {
        const std::string text =
            take([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (text.empty()) {
            throw std::invalid_argument("a value is missing");
        }
        if (text[0] == '#') {
            return Colour::parse(text);
        }
        if (!std::isalpha(static_cast<unsigned char>(text[0]))) {
            return parseNumber(text);
        }
        return accept("(") ? call(text) : values_.text(text);
    }

    Term call(const std::string& name) {
        // At least one argument is read, so arguments[0] exists below; empty brackets fail in
        // word.
        Terms arguments;
        do {
            arguments.push_back(choice());
        } while (accept(","));
        expect(")");

        // Builds the name of a value from pieces: named('row', 2) looks up row2.
        if (name == "named") {
            std::string joined;
            for (const Term& argument : arguments) {
                joined += argument.text();
            }
            return values_.text(joined);
        }
        if (name == "pick") {
            // The number itself is arguments[0], so choices count from 1: pick(2, a, b) gives b,
            // 2.7 is cut down to 2, and 3 throws.
            const double place = arguments[0].number();
            if (place >= 1 && place < static_cast<double>(arguments.size())) {
                return arguments[static_cast<std::size_t>(place)];
            }
            throw std::invalid_argument("pick has no choice number " + arguments[0].text());
        }
        for (const Function& function : kFunctions) {
            if (function.name == name && function.arity == arguments.size()) {
                return function.apply(arguments);
            }
        }
        throw std::invalid_argument("no function " + name + " takes " + std::to_string(arguments.size()) +
                                    " values");
    }

    std::string take(bool (*wanted)(unsigned char)) {
        const std::string text(rest_.begin(), std::ranges::find_if_not(rest_, wanted));
        rest_.remove_prefix(text.size());
        return text;
    }

    void skipSpaces() {
        take([](unsigned char c) { return std::isspace(c) != 0; });
    }

    bool accept(std::string_view sign) {
        skipSpaces();
        const bool found = rest_.starts_with(sign);
        rest_.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) {
            throw std::invalid_argument('"' + std::string(sign) + "\" is missing");
        }
    }

    std::string_view rest_;
    const Values& values_;
};

} // namespace

std::string evaluate(std::string_view expression, const Values& values) {
    try {
        return Parser(expression, values).whole().text();
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("in {{" + std::string(expression) + "}}: " + error.what());
    }
}

std::string interpolate(std::string_view text, const Values& values) {
    std::string result;
    for (auto open = text.find("{{"); open != text.npos; open = text.find("{{")) {
        // The first }} closes the expression. In a{{1+2}}b, open is 1 and close is 6, so the three
        // characters from 3 are evaluated and b is left over. Values go into result, not back into
        // text, so braces in a value are not expanded again.
        const auto close = text.find("}}", open);
        if (close == text.npos) {
            throw std::invalid_argument("\"}}\" is missing in \"" + std::string(text) + '"');
        }
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 2, close - open - 2), values);
        text.remove_prefix(close + 2);
    }
    return result += text;
}

// Compares text, not numbers, so a parameter holding "0.0" or "false" counts as true.
bool isTrue(std::string_view value) {
    return !value.empty() && value != "0";
}

} // namespace drova::pack
