/*
 * Draws a partly filled image for each fill direction and samples one pixel in each quarter around
 * the centre to see which parts show.
 */
#include "support/DrawingFixture.h"

using ImageFill = DrawingFixture;

TEST_F(ImageFill, RevealsThePictureFromItsSide) {
    // The quarters that show: top right, bottom right, bottom left, top left.
    const std::pair<std::string, std::string> cases[] = {
        {"Left, fill: 0.5", "..xx"}, {"Right, fill: 0.5", "xx.."},      {"Bottom, fill: 0.5", ".xx."},
        {"Top, fill: 0.5", "x..x"},  {"Clockwise, fill: 0.75", "xxx."}, {"Anticlockwise, fill: 0.25", "...x"},
    };
    for (const auto& [fields, expected] : cases) {
        engine::SceneObject& canvas = Spawn(
            "{components: [Canvas], children: [components: [UiRect: {anchor: Fill}, Image: {graphic: test_square, "
            "fillFrom: " +
            fields + "}]]}");
        Draw();
        std::string shown;
        for (const auto& [x, y] : {std::pair(4, 4), {4, -4}, {-4, -4}, {-4, 4}}) shown += ColorAt(x, y) ? 'x' : '.';
        EXPECT_EQ(shown, expected) << fields;
        // The canvas has to be hidden, or its picture would still show through the quarters that
        // the next case leaves empty.
        canvas.SetActive(false);
    }
}
