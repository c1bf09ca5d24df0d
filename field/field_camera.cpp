// The camera's look direction, look-ahead and smooth follow.
#include "field/field_camera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 2.5e-8;

bool angleIn(int angle, int low, int high) {
    return angle >= low && angle <= high;
}

// Moves `value` toward `target` by at most `step` without passing it.
double approach(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

int stepToward(int angle, int target) {
    if (angle < target) return angle + 1;
    if (angle > target) return angle - 1;
    return angle;
}

} // namespace

void FieldCamera::reset(TilePos player) {
    camX = player.x + 0.5;
    camY = player.y + 0.5;
    settleTileAndOffset();
    speed = kRestSpeed;
    lead = 0;
    leadSpeed = 0;
    angle = -1;
    lastDirection = -1;
    hold = false;
}

void FieldCamera::turnLook(int direction) {
    static constexpr int kTargets[] = {6, 18, 0, 12}; // up, down, right, left
    if (direction < 0 || direction > 3) return;
    switch (direction) {
    case 0: // up
        angle = angleIn(angle, 0, 12) ? stepToward(angle, 6) : -1;
        break;
    case 1: // down: from straight right it turns the short way, through 23
        if (angle == 0)
            angle = 23;
        else
            angle = angleIn(angle, 12, 23) ? stepToward(angle, 18) : -1;
        break;
    case 2: // right: from the lower right it turns on through 23 to 0
        if (angleIn(angle, 18, 23))
            angle = (angle + 1) % 24;
        else
            angle = angleIn(angle, 0, 6) ? stepToward(angle, 0) : -1;
        break;
    default: // left
        angle = angleIn(angle, 6, 18) ? stepToward(angle, 12) : -1;
        break;
    }
    if (direction == lastDirection) {
        // Walking on in one direction: the look-ahead grows and the view turns that way.
        leadSpeed = 0.15;
        if (angle == -1) angle = kTargets[direction];
    }
    lastDirection = direction;
}

void FieldCamera::update(TilePos player, PixelOffset offset, bool worldMap) {
    if (hold) return;
    double tx = player.x + (offset.x + 8) / 16.0;
    double ty = player.y + (offset.y + 8) / 16.0;

    lead += leadSpeed;
    if (worldMap) {
        // The overworld shows the radar; its camera never looks ahead.
        lead = std::min(lead, 0.0);
    } else {
        lead = std::min(lead, kMaxLead);
        if (cameraMode != cameraModeRequest) {
            cameraMode = cameraModeRequest;
            indicatorTimer = kIndicatorFrames;
        }
    }

    if (cameraModeRequest == 0) {
        if (angleIn(angle, 1, 11)) ty -= lead;
        if (angleIn(angle, 13, 23)) ty += lead;
        if (angleIn(angle, 7, 17)) tx -= lead;
        if (angleIn(angle, 0, 5) || angleIn(angle, 19, 23)) tx += lead;
    } else {
        speed += 0.0075;
        if (speed < 20) speed += 1.0075;
    }

    const double dx = tx - camX;
    const double dy = ty - camY;
    const double minStep = std::max(speed, 0.3);
    double radius2 = speed * speed;
    const bool diagonalLook = angle == 3 || angle == 9 || angle == 15 || angle == 21;
    if (!diagonalLook && angleIn(angle, 0, 23)) radius2 /= 4;

    if (dx * dx + dy * dy <= radius2) {
        camX = tx;
        camY = ty;
        speed = kRestSpeed;
    } else {
        speed += 0.0075;
        if (angle == -1) speed += 0.01;
        const bool moveX = std::fabs(dx) >= kTiny;
        const bool moveY = std::fabs(dy) >= kTiny;
        if (moveX && moveY) {
            const double a = std::atan2(dx, dy);
            double mx = std::sin(a) * speed;
            double my = std::cos(a) * speed;
            // Looking along an axis, the camera drifts slowly across it.
            if (angleIn(angle, 0, 2) || angleIn(angle, 10, 14) || angle == 22 || angle == 23)
                my /= 4;
            if (angleIn(angle, 4, 8) || angleIn(angle, 16, 20)) mx /= 4;
            camX += mx;
            camY += my;
        } else if (moveX) {
            camY = ty;
            camX = approach(camX, tx, minStep);
        } else if (moveY) {
            camX = tx;
            camY = approach(camY, ty, minStep);
        } else {
            camX = tx;
        }
    }
    settleTileAndOffset();
}

void FieldCamera::settleTileAndOffset() {
    // Floor, not truncation, so that a look-ahead past the map's top or left edge keeps the
    // offset in -8..7 and the picture moves on smoothly.
    const double fx = std::floor(camX);
    const double fy = std::floor(camY);
    camTileX = static_cast<int>(fx);
    camTileY = static_cast<int>(fy);
    camOffsetX = static_cast<int>(std::floor(16 * (camX - fx))) - 8;
    camOffsetY = static_cast<int>(std::floor(16 * (camY - fy))) - 8;
}
