#pragma once

#include <map>
#include <string>
#include <string_view>

#include "pack/Colour.h"

namespace drova::pack {

// The names that a picture can use: the palette's colours, its parameters, its own variables. A set may
// stand in front of an outer one, which must outlive it. A name that is missing, or not of the kind
// asked for, throws std::invalid_argument.
class Values {
public:
    explicit Values(const Values* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, std::string text) { own_[name] = std::move(text); }
    bool has(const std::string& name) const { return find(name) != nullptr; }

    const std::string& text(const std::string& name) const;
    double number(const std::string& name) const;
    Colour colour(const std::string& name) const { return Colour::parse(text(name)); }

    bool operator==(const Values&) const = default;

private:
    const std::string* find(const std::string& name) const;

    const Values* outer_;
    std::map<std::string, std::string> own_;
};

double parseNumber(std::string_view text);

// To four decimal places, without trailing zeros.
std::string formatNumber(double number);

} // namespace drova::pack
