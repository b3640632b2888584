/*
 * Reads JSON that may be damaged and turns faults into defaults and a single report. JsonDocument
 * parses the bytes once and owns the tree; JsonField is a light pair of pointers into it, so a
 * lookup copies no value. The readers check kind and range through expect, which reports to the
 * document, and the document keeps one flag that isSound reads.
 */
#include "services/JsonDocument.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace drova {

namespace {

/// No file of the game nests a tenth as deep, and the reader recurses.
constexpr int kMaxDepth = 64;

bool parseInto(Json::Value& root, std::string_view bytes) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    // Deeper nesting makes the reader throw instead of returning false, which is why the parse is
    // wrapped in a try.
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    // The reader may look one byte past the end while it words an error; a string has one there.
    const std::string text(bytes);
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
    } catch (const Json::Exception&) {
        return false;
    }
}

} // namespace

bool JsonField::isPresent() const {
    return !value_->isNull();
}

bool JsonField::isObject() const {
    return value_->isObject();
}

bool JsonField::isText() const {
    return value_->isString();
}

JsonField JsonField::operator[](std::string_view key) const {
    // The kind is checked first because find is only for objects. A missing member becomes the
    // shared null value, so chained lookups go on reading as absent.
    const Json::Value* member =
        expect(isObject(), "an object") ? value_->find(key.data(), key.data() + key.size()) : nullptr;
    return {*document_, member ? *member : Json::Value::nullSingleton()};
}

std::vector<JsonField> JsonField::items() const {
    std::vector<JsonField> fields;
    if (expect(value_->isArray(), "a list")) {
        fields.reserve(value_->size());
        for (const Json::Value& element : *value_) {
            fields.push_back({*document_, element});
        }
    }
    return fields;
}

std::vector<JsonField> JsonField::objects() const {
    std::vector<JsonField> fields = items();
    if (std::erase_if(fields, [](const JsonField& field) { return !field.isObject(); }) > 0) {
        complain("a list holds something other than objects");
    }
    return fields;
}

int JsonField::asInt(IntRange range, int fallback) const {
    return static_cast<int>(numberWithin(range.min, range.max, fallback));
}

unsigned JsonField::asUnsigned() const {
    return static_cast<unsigned>(numberWithin(0, std::numeric_limits<unsigned>::max(), 0));
}

float JsonField::asFloat() const {
    return static_cast<float>(numberWithin(kModest.min, kModest.max, 0));
}

std::string JsonField::asText() const {
    return expect(isText(), "a text") ? value_->asString() : std::string();
}

std::string JsonField::asName() const {
    // The stored type is asked for because JsonCpp's isIntegral would also accept 12.0. So 12
    // gives "12", while 12.0 goes to asText and is reported.
    const bool isWhole = value_->type() == Json::intValue || value_->type() == Json::uintValue;
    return isWhole || value_->isBool() ? value_->asString() : asText();
}

void JsonField::complain(std::string_view problem) const {
    document_->complain(problem);
}

bool JsonField::expect(bool isRightKind, const char* kind) const {
    // An absent or null value fails silently, which makes every field optional.
    if (!isRightKind && isPresent()) {
        complain(formatText("%s was expected at byte %td", kind, value_->getOffsetStart()));
    }
    return isRightKind;
}

double JsonField::numberWithin(double min, double max, double fallback) const {
    if (!expect(value_->isNumeric() || value_->isBool(), "a number")) {
        return fallback;
    }
    const double number = value_->asDouble();
    // The range is tested before a fraction is cut off: with a maximum of 10, 10.5 gives the
    // fallback, not 10. NaN fails both comparisons and gives it too.
    return expect(number >= min && number <= max, "a number within range") ? number : fallback;
}

// root_ must stay declared before isParsed_, whose initializer parses into it.
JsonDocument::JsonDocument(std::string_view bytes, std::string_view source)
    : source_(source), root_(std::make_unique<Json::Value>()), isParsed_(parseInto(*root_, bytes)) {
    // A failed parse may leave part of the tree filled in, so it is emptied.
    if (!isParsed_) {
        *root_ = Json::Value();
        complain("not JSON");
    }
}

JsonDocument::~JsonDocument() = default;

JsonField JsonDocument::root() const& {
    return {*this, *root_};
}

void JsonDocument::complain(std::string_view problem) const {
    // The flag is set even when there is no source to log under, so isSound still tells of the
    // fault.
    if (!std::exchange(hasComplained_, true) && !source_.empty()) {
        logError("%s: %s", source_.c_str(), std::string(problem).c_str());
    }
}

std::string toJsonLine(const Json::Value& value) {
    return Json::FastWriter().write(value);
}

} // namespace drova
