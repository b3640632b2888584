/*
 * Pins the arithmetic of the LayoutUtils placement functions, on the screen and against a panel.
 * Each table row pairs a function with the position expected for one standard node, which placed()
 * creates anew, so rows cannot affect each other. The offsets 3 and 1 differ so that swapped
 * arguments show up in the result.
 */
#include "services/LayoutUtils.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace drova {
namespace {

using Placing = EngineTest;

// A node of 20 x 10, drawn larger to no effect, is placed with the numbers 3 and 1.
Point placed(const std::function<void(Node&)>& place) {
    Node node;
    // Half of this size, 10 x 5, is what keeps the node inside or outside an edge; the scale of 2
    // must not enter the sum.
    node.setContentSize({20, 10});
    node.setScale(2);
    place(node);
    return node.getPosition();
}

TEST_F(Placing, OnTheScreen) {
    using L = LayoutUtils;
    // The screen is 640 x 1136. At a corner the offsets are x and y: left top is 0 + 10 + 3 and
    // 1136 - 5 - 1. At the middle of an edge the first is the distance from that edge and the
    // second a shift along it: centre top is 320 + 1 and 1136 - 5 - 3.
    const std::pair<void (*)(Node&, int, int), Point> cases[] = {
        {L::toCentre, {323, 569}},     {L::toCentreTop, {321, 1128}}, {L::toCentreRight, {627, 569}},
        {L::toCentreBottom, {321, 8}}, {L::toCentreLeft, {13, 569}},  {L::toLeftTop, {13, 1130}},
        {L::toRightTop, {627, 1130}},  {L::toRightBottom, {627, 6}},  {L::toLeftBottom, {13, 6}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(placed([&](Node& node) { row.first(node, 3, 1); }), row.second) << "row " << &row - cases;
    }
}

TEST_F(Placing, AgainstAPanelFrom100To300AndFrom450To550) {
    Node panel;
    panel.setPosition({200, 500});
    panel.setContentSize({200, 100});
    using L = LayoutUtils;
    // The on functions ignore the node's size and add the offsets to a point of the panel, so
    // right top is 300 + 3 and 550 + 1. The in functions keep the node within the edge, 300 - 10 -
    // 3 = 287, and the out functions put it beyond, 300 + 10 + 3 = 313.
    const std::pair<void (*)(const Node&, Node&, int, int), Point> cases[] = {
        {L::onCentreTop, {203, 551}},    {L::onCentreRight, {303, 501}},   {L::onCentreBottom, {203, 451}},
        {L::onCentreLeft, {103, 501}},   {L::onLeftTop, {103, 551}},       {L::onRightTop, {303, 551}},
        {L::onRightBottom, {303, 451}},  {L::onLeftBottom, {103, 451}},    {L::inCentre, {203, 501}},
        {L::inCentreTop, {201, 542}},    {L::inCentreRight, {287, 501}},   {L::inCentreBottom, {201, 458}},
        {L::inCentreLeft, {113, 501}},   {L::inLeftTop, {113, 544}},       {L::inRightTop, {287, 544}},
        {L::inRightBottom, {287, 456}},  {L::inLeftBottom, {113, 456}},    {L::outCentreTop, {201, 558}},
        {L::outCentreRight, {313, 501}}, {L::outCentreBottom, {201, 442}}, {L::outCentreLeft, {87, 501}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(placed([&](Node& node) { row.first(panel, node, 3, 1); }), row.second)
            << "row " << &row - cases;
    }
}

} // namespace
} // namespace drova
