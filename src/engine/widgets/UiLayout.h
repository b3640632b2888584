#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace drova {

/// The widgets of a layout file (see UiFile.h), found by name.
///
/// A widget that the file lacks is reported, and a hidden stand-in takes its place, so that a screen need
/// not check what it asks for.
class UiLayout : public Node {
public:
    /// Never null: a missing or damaged file is reported and gives a layout without widgets.
    static std::shared_ptr<UiLayout> load(std::string_view file);

    Node& node(std::string_view name);
    Button& button(std::string_view name);
    Label& text(std::string_view name);

private:
    template <class Widget, class MakeStandIn>
    Widget& find(std::string_view name, MakeStandIn makeStandIn);
};

} // namespace drova
