// The framed box: background first under the caller's blend mode, then edges and corners.
#include "ui/window_frames.h"

#include "platform/kit.h"
#include "ui/load_image.h"

WindowFrames::WindowFrames() {
    corners_.fill(-1);
    backgrounds_.fill(-1);
}

WindowFrames::~WindowFrames() = default;

void WindowFrames::load() {
    if (DxLoadDivImage("system\\wakuwaku7.bmp", 4, 2, 2, kCornerSize, kCornerSize,
                       corners_.data()) != 0) {
        corners_.fill(-1);
        reportPicture("system\\wakuwaku7.bmp", "windows have no corners");
    }
    horizontalEdge_ = LoadImageOrReport("system\\wakuyoko.bmp", "windows have no top and bottom");
    verticalEdge_ = LoadImageOrReport("system\\wakutate.bmp", "windows have no sides");
    backgrounds_[0] = LoadImageOrReport("system\\wna.bmp", "windows have no background");
    backgrounds_[1] = LoadImageOrReport("system\\wac.bmp", "windows have no background");
}

void WindowFrames::draw(int x1, int y1, int x2, int y2, int style) const {
    const int w = x2 - x1;
    const int h = y2 - y1;
    // A style the game does not have shows no inside, like a missing background.
    const int background = style >= 0 && style < kStyleCount ? backgrounds_[style] : -1;
    DxDrawImagePart(x1 + 4, y1 + 4, 0, 0, w - 8, h - 8, background, 0, 0);

    DxSetBlendMode(kBlendOpaque, 0);
    DxDrawImagePart(x1 + 8, y1, 0, 0, w - 15, kEdgeThickness, horizontalEdge_, 0, 0);
    DxDrawImagePart(x1 + 8, y2 - 4, 0, 0, w - 15, kEdgeThickness, horizontalEdge_, 0, 0);
    DxDrawImagePart(x1, y1 + 8, 0, 0, kEdgeThickness, h - 15, verticalEdge_, 0, 0);
    DxDrawImagePart(x2 - 4, y1 + 8, 0, 0, kEdgeThickness, h - 15, verticalEdge_, 0, 0);

    // Corners keep their black pixels transparent, so a rounded corner shows the inside.
    DxDrawImage(x1, y1, corners_[0], 1);
    DxDrawImage(x2 - 7, y1, corners_[1], 1);
    DxDrawImage(x1, y2 - 7, corners_[2], 1);
    DxDrawImage(x2 - 7, y2 - 7, corners_[3], 1);
}
