/*
 * Checks the node tree itself: the order of siblings, the conversion between a node's space and
 * the world, and changes to the tree while it is being entered. Nothing is drawn, and the results
 * are read from the nodes directly.
 */
#include "engine/scene/Sprite.h"
#include "support/Pictures.h"

namespace drova {
namespace {

using Nodes = SheetTest<Drawing::Off>;

TEST_F(Nodes, ChildrenAreOrderedByDepthThenByArrival) {
    const auto order = [&] {
        std::string names;
        for (const auto& child : stage().getChildren()) {
            names += child->getName();
        }
        return names;
    };
    for (const auto& [name, z] : {std::pair("a", 1), {"b", 0}, {"c", 1}, {"d", -1}}) {
        stage().addChild(std::make_shared<Node>(), z).setName(name);
    }
    EXPECT_EQ(order(), "dbac");
    stage().getChildByName("b")->setZOrder(1);
    // Changing the depth counts as a new arrival, so "b" goes behind "a" and "c" in the list
    // although it was added before "c".
    EXPECT_EQ(order(), "dabc");
}

TEST_F(Nodes, ALayerScalesAboutItsCentreAndASpriteTurnsClockwiseAboutItsAnchor) {
    Layer& layer = stage().addChild(Layer::create(), Point{10, 0});
    layer.setScale(0.5f);
    Sprite& sprite = layer.addChild(Sprite::fromFrame("red"), Point{120, 168});
    sprite.setRotation(90);
    sprite.setScale(2, 1);

    // The layer shrinks by half about (320, 568), so x is 320 - 200 / 2 + 10 = 230 and y is 568 -
    // 400 / 2 = 368.
    EXPECT_THAT(sprite.convertToWorldSpaceAR({}), IsAt(Point{230, 368}));
    // 20 points to the right become 40 by the sprite's scale, point down after the clockwise turn,
    // and are halved by the layer.
    EXPECT_THAT(sprite.convertToWorldSpaceAR({20, 0}), IsAt(Point{230, 348}));
    EXPECT_THAT(sprite.convertToNodeSpace({240, 348}), IsAt(Point{40, 40}));
    // The box is in the parent's space, so the layer's own scale is left out. 80 by 40 turned
    // upright gives 40 by 80 around (120, 168).
    const Rect box = sprite.getBoundingBox();
    EXPECT_THAT(box.origin, IsAt(Point{100, 128}));
    EXPECT_THAT(at(box.maxX(), box.maxY()), IsAt(Point{140, 208}));
}

TEST_F(Nodes, ANodeMayRearrangeItsSiblingsAsItEnters) {
    struct Counter : Node {
        void onEnter() override {
            Node::onEnter();
            ++entered;
            meddle();
        }
        std::function<void()> meddle = [] {};
        int entered = 0;
    };
    const auto group = std::make_shared<Node>();
    const auto removed = std::make_shared<Counter>();
    const auto added = std::make_shared<Counter>();
    // The first child changes the list while the group is still entering its children. The sibling
    // removed must not be entered any more, and the one added must be entered exactly once, not
    // again by the pass under way.
    group->addChild(std::make_shared<Counter>()).meddle = [&] {
        removed->removeFromParent();
        group->addChild(added);
    };
    group->addChild(removed);

    stage().addChild(group);
    EXPECT_EQ(removed->entered, 0);
    EXPECT_EQ(added->entered, 1);
}

} // namespace
} // namespace drova
