#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

namespace drova {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// A picture that reports every event of a touch that began on it. It darkens while it is held.
class Button : public Sprite {
public:
    using Handler = std::function<void(TouchEvent event)>;

    explicit Button(FramePtr frame = nullptr);
    static std::shared_ptr<Button> fromFile(std::string_view file);

    void setHandler(Handler handler) { handler_ = std::move(handler); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch&) override { report(TouchEvent::Moved); }
    /// A finger that lifts elsewhere cancels.
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override { report(TouchEvent::Cancelled); }
    void describe(NodeDescription& description) const override;

private:
    bool isUnder(const Touch& touch) const;
    void report(TouchEvent event);

    Handler handler_;
};

} // namespace drova
