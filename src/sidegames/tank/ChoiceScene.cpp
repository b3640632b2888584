/*
 * Lays out a round chooser and answers its three buttons. Each button is handed this scene and an
 * event, and a press comes back through touchDownAction(), which either replaces the scene or
 * changes the round and rewrites the label.
 */
#include "sidegames/tank/ChoiceScene.h"

#include "sidegames/Basics.h"
#include "sidegames/tank/CityScene.h"
#include "sidegames/tank/MyPaddle.h"

namespace drova::tank {

namespace {

constexpr int kRounds = 20;
constexpr int kRoundLabelTag = 3;
constexpr Size kDigitCell{16, 32};

// In fractions of the window.
constexpr Size kButtonSize{1.0f / 24, 0.05f};
constexpr Size kDigitSize{1.0f / 24, 0.06875f};
constexpr float kRewindX = 5.0f / 12;
constexpr float kForwardX = 0.5f;
constexpr float kPlayX = 7.0f / 12;
constexpr float kRoundY = 0.5375f;

// Sizes the node by its share of the window, whatever the pixel size of its picture: 1/24 of a
// window 960 wide is 40.
void stretch(Node& node, Size shareOfWindow) {
    stretchToWindow(node, node.getContentSize(), shareOfWindow);
}

} // namespace

bool ChoiceScene::init() {
    setKeysEnabled(true);
    stretch(addChild(Sprite::fromFile("Black.png"), windowCentre()), {1, 1});
    addButton("paddle/btn_play.png", EVT_PLAY, kPlayX);
    addButton("paddle/btn_rewind.png", EVT_REWIND, kRewindX);
    addButton("paddle/btn_fast_forward.png", EVT_FAST_FORWARD, kForwardX);

    // The ground has a pale dial here, for the black digits.
    roundLabel_ =
        &addChild(Label::withCharMap("fps_images.png", kDigitCell, '.', "1"), windowAt(kPlayX, kRoundY));
    // The scale is worked out while the label holds a single digit, and update() does not work it
    // out again for "10" and above.
    stretch(*roundLabel_, kDigitSize);
    roundLabel_->setColor({0, 0, 0});
    roundLabel_->setTag(kRoundLabelTag);
    return true;
}

void ChoiceScene::addButton(std::string_view file, enum_evt event, float across) {
    MyPaddle& button = addChild(MyPaddle::paddleWithTexture(file), windowAt(across, 0.5f));
    stretch(button, kButtonSize);
    // A button without a scene refuses its touches, so this link is needed before it can work.
    button.setpSence(*this);
    button.setevttyp(event);
}

void ChoiceScene::touchDownAction(Node& /*sender*/, enum_evt event) {
    switch (event) {
        case EVT_PLAY: director().replaceScene(CityScene::scene()); break;
        case EVT_REWIND:
            // Going back from 1 wraps to 20.
            round_ = round_ == 1 ? kRounds : round_ - 1;
            update();
            break;
        case EVT_FAST_FORWARD:
            // Round 7 gives 7 % 20 + 1 = 8, and round 20 gives 0 + 1 = 1, so the number never
            // reaches 0 or 21.
            round_ = round_ % kRounds + 1;
            update();
            break;
    }
}

void ChoiceScene::update() {
    roundLabel_->setString(std::to_string(round_));
}

} // namespace drova::tank
