// The field camera: settling at rest, the look direction, the look-ahead on town maps and none
// on the overworld, and the fast-follow mode with its indicator.
#include "field/field_camera.h"
#include "tests/field/field_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldCamera, StandingStillItSettlesOnTheTileCentreAtRestSpeed) {
    FieldCamera camera;
    camera.reset({10, 10});
    // Settling must bring both axes back to the tile centre, 10 + 0.5 = 10.5, and the speed from
    // 0.4 to its rest value.
    camera.camX = 13.2; // as if it had been looking ahead
    camera.camY = 8.9;
    camera.speed = 0.4;
    for (int i = 0; i < 200; ++i) camera.update({10, 10}, {0, 0}, false);
    EXPECT_DOUBLE_EQ(camera.camX, 10.5);
    EXPECT_DOUBLE_EQ(camera.camY, 10.5);
    EXPECT_DOUBLE_EQ(camera.speed, FieldCamera::kRestSpeed);
    EXPECT_EQ(camera.tile(), (TilePos{10, 10}));
    EXPECT_EQ(camera.camOffsetX, 0);
    EXPECT_EQ(camera.camOffsetY, 0);
}

TEST(FieldCamera, LookDirectionTurnsInStepsAndGrowsTheLeadWhenKeptUp) {
    struct Case {
        const char* what;
        int angle, lastDirection, direction;
        int angleAfter;
        double leadSpeedAfter;
    };
    // The angle runs over 24 steps, 0 to 23, with right at 0, up at 6 and left at 12; -1 means no
    // look. Directions are 0 up, 1 down, 2 right and 3 left. The lead speed becomes 0.15 when the
    // direction equals the last one and 0 otherwise. A turn from the far side, such as right from
    // 17, gives -1.
    const Case cases[] = {
        {"first press: no look yet", -1, -1, 2, -1, 0},
        {"kept up: looks that way", -1, 2, 2, 0, 0.15},
        {"up turns one step toward 6", 12, 0, 0, 11, 0.15},
        {"down from straight right goes through 23", 0, 2, 1, 23, 0},
        {"right from 23 wraps to 0", 23, 1, 2, 0, 0},
        {"right from the lower left loses the look", 17, 3, 2, -1, 0},
        {"left turns toward 12", 8, 3, 3, 9, 0.15},
        {"up from below loses the look", 20, 1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        FieldCamera camera;
        camera.angle = c.angle;
        camera.lastDirection = c.lastDirection;
        camera.turnLook(c.direction);
        EXPECT_EQ(camera.angle, c.angleAfter) << c.what;
        EXPECT_DOUBLE_EQ(camera.leadSpeed, c.leadSpeedAfter) << c.what;
        EXPECT_EQ(camera.lastDirection, c.direction) << c.what;
    }
}

// Walks right for a while, then stands until the camera is still.
double leadAfterWalkingRight(bool worldMap) {
    FieldWorld w;
    MapFile map = openMap();
    map.header[kHeaderWorldMap] = worldMap ? 1 : 0;
    w.enter(map, {40, 40});
    // The walk builds up the lead, the loop below finishes the step under way, and the idle frames
    // let the camera come to rest. The lead stays after the player stops.
    w.frames(80, pad::kRight);
    while (w.player().moving) w.frame();
    w.frames(120);
    return w.field.camera().camX - (w.player().x + 0.5);
}

TEST(FieldCamera, LooksUpToTwoPointEightTilesAheadInTownAndNoneOnTheOverworld) {
    EXPECT_NEAR(leadAfterWalkingRight(false), FieldCamera::kMaxLead, 1e-9);
    EXPECT_NEAR(leadAfterWalkingRight(true), 0.0, 1e-9);
}

TEST(FieldCamera, RSwitchesTheCameraModeInTownAndTheRadarOnTheOverworld) {
    FieldWorld w;
    w.enter(openMap(), {40, 40});
    w.frame();
    // The idle frame before makes R a fresh press. The timer reads one less than its full length
    // because it is already counted down in this frame.
    w.frame(pad::kR);
    EXPECT_EQ(w.field.camera().cameraMode, 1);
    EXPECT_EQ(w.field.camera().indicatorTimer, FieldCamera::kIndicatorFrames - 1);
    w.frames(100);
    EXPECT_EQ(w.field.camera().indicatorTimer, 0);
    // Fast follow keeps the camera on the player while walking.
    w.frames(12, pad::kDown);
    // offsetY is in pixels, 16 to a tile: at 0 the camera is at y + 0.5, at 4 it would be at y +
    // 0.75.
    EXPECT_NEAR(w.field.camera().camY, w.player().y + (w.player().offsetY + 8) / 16.0, 1e-9);

    MapFile world = openMap();
    world.header[kHeaderWorldMap] = 1;
    w.enter(world, {40, 40}, kFaceDown, kOverworldFixtureMap);
    w.frame();
    // The mode cycles through 0, 1 and 2; the idle frame releases R so that the next press counts.
    for (int expected : {1, 2, 0, 1}) {
        w.frame(pad::kR);
        w.frame();
        EXPECT_EQ(w.field.radarMode(), expected);
    }
}

} // namespace
