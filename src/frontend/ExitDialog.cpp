/*
 * Builds a shade and a panel once, both hidden, and from then on only shows, scales and hides
 * them. Outside callers drive it through toggle(), which opens or cancels by isOpen_; that flag
 * flips at once, while the scaling still runs on. A yes runs the shutdown function registered with
 * Screens and then ends the director.
 */
#include "frontend/ExitDialog.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "frontend/Buttons.h"
#include "frontend/Screens.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"

namespace drova {
namespace {

constexpr Color kShade{0, 0, 0, 100};
constexpr int kShadeDepth = 19;
constexpr int kPanelDepth = 20;
constexpr float kClosedScale = 0.2f;

} // namespace

ExitDialog::ExitDialog()
    : exitShade_(addChild(LayerColor::create(kShade), kShadeDepth)),
      exitLayer_(addChild(Layer::create(), kPanelDepth)) {
    buildPanel();
    exitShade_.setVisible(false);
    exitLayer_.setVisible(false);
    // Gives the first opening a small size to grow from; a later one starts at whatever scale the
    // last closing left.
    exitLayer_.setScale(kClosedScale);
}

void ExitDialog::buildPanel() {
    auto& panel = exitLayer_.addChild(Sprite::fromFrame("exit_bg.png"));
    LayoutUtils::toCentre(panel, 0, 0);

    auto& menu = exitLayer_.addChild(Menu::create(), 1);
    auto& yes = menu.addChild(makeButton("yes", menuCloseCallback));
    auto& no = menu.addChild(makeButton("no", [this] { menuCancelCallback(); }));
    auto& rateMe = menu.addChild(makeButton("rate_me", menuRateMeCallback));
    LayoutUtils::inLeftBottom(panel, yes, Layout::EXIT_LAYER_LEFT_GAP, Layout::EXIT_LAYER_BOTTOM_GAP);
    LayoutUtils::inRightBottom(panel, no, Layout::EXIT_LAYER_RIGHT_GAP, Layout::EXIT_LAYER_BOTTOM_GAP);
    LayoutUtils::inRightTop(panel, rateMe, Layout::EXIT_LAYER_RIGHT_GAP, Layout::EXIT_LAYER_TOP_GAP);
    rateMe.setVisible(false);
}

void ExitDialog::toggle() {
    if (isOpen_) {
        menuCancelCallback();
    } else {
        open();
    }
}

void ExitDialog::open() {
    isOpen_ = true;
    exitShade_.setVisible(true);
    exitLayer_.setVisible(true);
    // A panel that is still shrinking would go on to hide itself, and leave the menu blocked by nothing.
    exitLayer_.stopAllActions();
    // Overshoots to 1.2 in 0.3 s, then settles at 1.0 in 0.2 s.
    exitLayer_.runAction(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.2f, 1.0f)));
}

void ExitDialog::menuCancelCallback() {
    isOpen_ = false;
    exitShade_.setVisible(false);
    // An opening cut short would otherwise go on scaling the panel up against the shrink.
    exitLayer_.stopAllActions();
    // hide() comes last in the sequence, or the shrink would not be seen.
    exitLayer_.runAction(sequence(scaleTo(0.3f, kClosedScale), hide()));
}

void ExitDialog::menuCloseCallback() {
    Screens::shutDown();
    director().end();
}

void ExitDialog::menuRateMeCallback() {
    logDebug("rate");
}

} // namespace drova
