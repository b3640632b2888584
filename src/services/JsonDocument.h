#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace drova {

class JsonDocument;

/// The whole numbers that a reader will take, both ends included.
struct IntRange {
    int min;
    int max;
};

/// A value inside a JsonDocument, which must outlive it.
///
/// Reading never fails. A value that is absent or null reads as 0 or as empty; so does one of the wrong kind
/// or out of range, which the document also reports.
class JsonField {
public:
    /// Far beyond any real count, place or time, and small enough to be added and scaled without overflow.
    static constexpr IntRange kModest{-1'000'000, 1'000'000};

    bool isPresent() const;
    bool isObject() const;
    bool isText() const;

    JsonField operator[](std::string_view key) const;

    /// The elements of an array.
    std::vector<JsonField> items() const;

    /// Those elements of an array that are objects.
    std::vector<JsonField> objects() const;

    /// A fraction is cut off; true and false read 1 and 0.
    int asInt(IntRange range = kModest, int fallback = 0) const;
    unsigned asUnsigned() const;

    /// Within kModest.
    float asFloat() const;
    bool asBool() const { return asInt() != 0; }

    std::string asText() const;

    /// A text as it stands; a whole number, true or false as it is written.
    std::string asName() const;

    /// For a fault that only the caller can see.
    void complain(std::string_view problem) const;

private:
    friend class JsonDocument;

    JsonField(const JsonDocument& document, const Json::Value& value)
        : document_(&document), value_(&value) {}

    /// Reports a value that is there but not of the kind wanted.
    bool expect(bool isRightKind, const char* kind) const;

    double numberWithin(double min, double max, double fallback) const;

    const JsonDocument* document_;
    const Json::Value* value_;
};

/// JSON from a file or from the settings, which may be damaged in any way. Comments are allowed.
///
/// Nothing throws. The first fault found, and only the first, is logged as an error under the source's name.
/// A document without a source logs nothing.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view bytes, std::string_view source = {});
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    /// False when the bytes are not JSON; the root is then absent.
    bool isParsed() const { return isParsed_; }

    /// Parsed, and nothing read so far was at fault.
    bool isSound() const { return !hasComplained_; }

    JsonField root() const&;
    JsonField root() const&& = delete;

    void complain(std::string_view problem) const;

private:
    std::string source_;
    std::unique_ptr<Json::Value> root_;
    bool isParsed_ = false;
    mutable bool hasComplained_ = false;
};

/// One line of JSON, with a line feed at its end.
std::string toJsonLine(const Json::Value& value);

} // namespace drova
