/*
 * Expands an XML template into plain SVG and paints it with librsvg. prepareDrawing() does the
 * expansion at once: Expander works out variables, conditions, repeats and includes, turns text
 * into paths, and leaves a mark for each embedded frame. The resulting Artwork lists the files
 * that were read and holds a function that paints. Only when that function is called are the
 * frames painted, put in place of their marks as PNG data, and the whole rendered.
 */
#include "pack/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "pack/Expression.h"
#include "pack/Files.h"
#include "pack/Job.h"
#include "pack/PictureFile.h"
#include "pack/Recipe.h"

namespace drova::pack {
namespace {

namespace fs = std::filesystem;
using pugi::xml_attribute;
using pugi::xml_node;

// Deeper than this, a file must be including itself.
constexpr int kDeepestInclude = 24;

// Stands for the pixels of an embedded frame until the drawing is painted.
std::string frameMark(std::size_t index) {
    // The closing dot keeps the mark of frame 1 from being found inside that of frame 12.
    return "embedded-frame-" + std::to_string(index) + '.';
}

// Climbs from the node to the nearest ancestor that has the attribute. Past the top the node is
// null, and so is the attribute returned, which lets the caller's default apply.
xml_attribute inherited(xml_node node, const char* name) {
    while (node && !node.attribute(name)) {
        node = node.parent();
    }
    return node.attribute(name);
}

// Turns a <text> element into a <path> with the same paint.
void outlineText(xml_node text, const Typeface& typeface) {
    // A copy, since the element's children are removed before the words are outlined.
    const std::string words = text.child_value();
    Typeface::Style style{parseNumber(inherited(text, "font-size").as_string("16")),
                          parseNumber(inherited(text, "letter-spacing").as_string("0"))};
    const double natural = typeface.width(words, style);
    // Without max-width the natural width is its own limit, and nothing shrinks.
    const double width = std::min(natural, text.attribute("max-width").as_double(natural));
    if (width < natural) {
        // Size and spacing shrink by one factor to keep the proportions: a natural width of 200
        // with a limit of 150 turns size 16 and spacing 2 into 12 and 1.5.
        style = {style.size * width / natural, style.letterSpacing * width / natural};
    }

    const std::string_view anchor = inherited(text, "text-anchor").value();
    const bool centred = inherited(text, "dominant-baseline").value() == std::string_view("central");
    // The outline starts at its left edge, so the anchor is worked in here: with x at 100 and a
    // width of 40, middle starts at 80 and end at 60.
    const double x = text.attribute("x").as_double() - (anchor == "middle" ? width / 2
                                                        : anchor == "end"  ? width
                                                                           : 0);
    // y grows downwards in SVG, so lowering the baseline by half the height of a capital centres
    // capitals on y.
    const double y = text.attribute("y").as_double() + (centred ? typeface.capitalHeight(style.size) / 2 : 0);
    text.remove_children();
    // The element is renamed, not replaced, so its fill, stroke and other attributes stay with the
    // path.
    text.set_name("path");
    text.append_attribute("d") = typeface.outline(words, style, x, y).c_str();
}

// Copies a template into plain SVG, noting the files and frames that it draws on.
class Expander {
public:
    explicit Expander(const Studio& studio) : studio_(studio) {}

    void expandRoot(const fs::path& file, const Values& parameters, xml_node document) {
        // include() blames the last entry for a missing file, so the root file must be there
        // before anything is expanded.
        within_.push_back(file);
        const xml_node source = open(file);
        const xml_node root = document.append_child(source.name());
        Values values(&parameters);
        expandChildren(source, root, values);
        // Last, so that the size can use what <let> and <default> have set.
        copyAttributes(source, root, values);
    }

    std::set<fs::path> inputs;
    // The position of a frame here is the number in its mark.
    std::vector<Artwork> frames;

private:
    // Parses each file once, however often it is included. A map leaves its entries where they are
    // as others are added, so nodes from one document stay valid while a nested include opens
    // another.
    xml_node open(const fs::path& file) {
        const auto [entry, isNew] = documents_.try_emplace(file);
        if (isNew) {
            const std::string text = readFile(file);
            if (const auto parsed = entry->second.load_string(text.c_str()); !parsed) {
                const auto line = 1 + std::ranges::count(text.substr(0, parsed.offset), '\n');
                throw SourceError(file, "line " + std::to_string(line) + ": " + parsed.description());
            }
            inputs.insert(file);
        }
        return entry->second.document_element();
    }

    static void copyAttributes(xml_node source, xml_node target, const Values& values) {
        for (const xml_attribute attribute : source.attributes()) {
            target.append_attribute(attribute.name()) = interpolate(attribute.value(), values).c_str();
        }
    }

    void expandChildren(xml_node source, xml_node target, Values& values) {
        for (const xml_node child : source.children()) {
            if (child.type() == pugi::node_element) {
                expandElement(child, target, values);
            } else {
                // What is not an element becomes ordinary text, CDATA included. pugixml drops
                // comments and blank text by default, so they do not get this far.
                target.append_child(pugi::node_pcdata).set_value(interpolate(child.value(), values).c_str());
            }
        }
    }

    // The values are shared with the caller, so a <let> inside an <if> or a copied element still
    // holds after it. Only <repeat> and <include> open a scope of their own.
    void expandElement(xml_node source, xml_node target, Values& values) {
        const std::string_view name = source.name();
        if (name == "let" || name == "default") {
            for (const xml_attribute attribute : source.attributes()) {
                if (name == "let" || !values.has(attribute.name())) {
                    // Set one at a time, so an attribute can use those before it in the same
                    // element.
                    values.set(attribute.name(), interpolate(attribute.value(), values));
                }
            }
        } else if (name == "if") {
            if (isTrue(evaluate(source.attribute("test").value(), values))) {
                expandChildren(source, target, values);
            }
        } else if (name == "repeat") {
            repeat(source, target, values);
        } else if (name == "include") {
            include(source, target, values);
        } else {
            copy(source, target, values);
        }
    }

    // Each pass has fresh values, so what one sets is not seen by the next. A count of 3 gives 0,
    // 1 and 2, as does 2.5; zero or less gives nothing.
    void repeat(xml_node source, xml_node target, const Values& values) {
        const double count = parseNumber(interpolate(source.attribute("count").value(), values));
        for (int index = 0; index < count; ++index) {
            Values inner(&values);
            inner.set(source.attribute("index").as_string("i"), std::to_string(index));
            expandChildren(source, target, inner);
        }
    }

    void include(xml_node source, xml_node target, const Values& values) {
        Values inner(&values);
        for (const xml_attribute attribute : source.attributes()) {
            // Worked out from the including file's values, not from inner, so the attributes of
            // one <include> cannot refer to each other.
            inner.set(attribute.name(), interpolate(attribute.value(), values));
        }
        const fs::path file = studio_.content() / interpolate(source.attribute("file").value(), values);
        // The root file is not counted: 24 includes inside one another are accepted, and the next
        // is refused.
        if (++depth_ > kDeepestInclude) {
            throw SourceError(file, "includes itself");
        }
        // A name built from a misspelt parameter is the including file's fault.
        if (!fs::is_regular_file(file)) {
            throw SourceError(
                within_.back(),
                "includes " + file.lexically_relative(studio_.content()).string() + ", which is not there");
        }
        within_.push_back(file);
        blaming(file, [&] { expandChildren(open(file), target, inner); });
        within_.pop_back();
        --depth_;
    }

    // The element's attributes are copied before its children, so that a <text> inside can inherit
    // from it. Text and frames are dealt with last, when their own attributes and words are filled
    // in.
    void copy(xml_node source, xml_node target, Values& values) {
        const xml_node element = target.append_child(source.name());
        copyAttributes(source, element, values);
        expandChildren(source, element, values);
        if (element.name() == std::string_view("text")) {
            outlineText(element, studio_.typeface());
            // The outlines depend on the typeface, so its file counts as an input too.
            inputs.insert(Studio::typefaceFile());
        } else if (element.name() == std::string_view("frame")) {
            embedFrame(element);
        }
    }

    void embedFrame(xml_node element) {
        const fs::path file = studio_.content() / element.attribute("recipe").value();
        // The recipe is built only the first time its file is named; later frames from it share
        // the same one.
        const Recipe& recipe = recipes_.try_emplace(file, studio_, file).first->second;
        element.set_name("image");
        // Must come before the push_back below, while the size is still the index that the new
        // frame will get.
        element.append_attribute("href") = frameMark(frames.size()).c_str();
        frames.push_back(recipe.find(element.attribute("name").value()).prepare(studio_));
        inputs.insert(recipe.files().begin(), recipe.files().end());
        inputs.insert(frames.back().inputs.begin(), frames.back().inputs.end());
    }

    const Studio& studio_;
    std::map<fs::path, pugi::xml_document> documents_;
    std::map<fs::path, Recipe> recipes_;
    std::vector<fs::path> within_; // The file being expanded, after those that include it.
    int depth_ = 0;
};

// The picture goes into the SVG itself, because librsvg is given only the data and no base address
// from which to load other files.
std::string dataAddress(const Picture& picture) {
    const std::string png = encodePng(picture.bitmap());
    const g_autofree gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    return std::string("data:image/png;base64,") + text;
}

std::string withFrames(std::string svg, const std::vector<Artwork>& frames) {
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const std::string mark = frameMark(index);
        // Base64 has no hyphen or dot, so data already put in cannot be mistaken for a later mark.
        svg.replace(svg.find(mark), mark.size(), dataAddress(frames[index].paint()));
    }
    return svg;
}

Picture render(const std::string& svg, int width, int height) {
    Picture picture(width, height);
    // The viewport is the whole picture, so the drawing is fitted to its full width and height.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    // Whichever of the two calls fails fills in error, so its message is there to throw.
    if (!handle || !rsvg_handle_render_document(handle.get(), picture.context().get(), &viewport, &error)) {
        throw std::invalid_argument(error->message);
    }
    return picture;
}

int pixels(xml_node root, const char* side) {
    if (!root.attribute(side)) {
        throw std::invalid_argument(std::string("the drawing has no ") + side);
    }
    // Rounded to the nearest pixel, with halves going up: 63.5 gives 64.
    return static_cast<int>(std::lround(parseNumber(root.attribute(side).value())));
}

} // namespace

Artwork prepareDrawing(const Studio& studio, const fs::path& file, const Values& parameters) {
    return blaming(file, [&]() -> Artwork {
        Expander expander(studio);
        pugi::xml_document document;
        expander.expandRoot(file, parameters, document);
        std::ostringstream svg;
        // Raw output adds no indentation or line breaks between elements.
        document.save(svg, "", pugi::format_raw);
        return {{expander.inputs.begin(), expander.inputs.end()},
                [file, svg = svg.str(), frames = expander.frames,
                 width = pixels(document.document_element(), "width"),
                 height = pixels(document.document_element(), "height")] {
                    return blaming(file, [&] { return render(withFrames(svg, frames), width, height); });
                }};
    });
}

} // namespace drova::pack
