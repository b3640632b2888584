#pragma once

#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Link.h"
#include "engine/scene/Node.h"

namespace drova {

/// A button: a picture at rest and another while it is held. It is anchored at its centre.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem& sender)>;

    MenuItem(FramePtr normal, FramePtr selected, Handler handler);

    static std::shared_ptr<MenuItem> fromFrames(std::string_view normal, std::string_view selected,
                                                Handler handler);
    static std::shared_ptr<MenuItem> fromFiles(std::string_view normal, std::string_view selected,
                                               Handler handler);

    void setNormalFrame(std::string_view frameName);
    void setSelectedFrame(std::string_view frameName);

    /// A button that is not enabled takes no touch, and shows its disabled picture if it has one.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setDisabledFrame(std::string_view frameName);

    void setHeld(bool held) { held_ = held; }
    void activate();

    void describe(NodeDescription& description) const override;

protected:
    void draw(Canvas& canvas, const Pen& pen) const override;

private:
    const SpriteFrame& restingFrame() const { return !enabled_ && disabled_ ? *disabled_ : *normal_; }

    FramePtr normal_;
    FramePtr selected_;
    FramePtr disabled_;
    Handler handler_;
    bool enabled_ = true;
    bool held_ = false;
};

/// Takes the touches that begin on one of its shown buttons, and fires the button under the finger as it
/// lifts.
class Menu : public Node {
public:
    Menu();

    /// It stands at its parent's origin; its buttons are its children.
    static std::shared_ptr<Menu> create();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    void onExit() override;

private:
    MenuItem* itemAt(Point location) const;
    void hold(MenuItem* item);

    Link<MenuItem> held_;
};

} // namespace drova
