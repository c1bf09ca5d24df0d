// Loading the field's pictures.
#include "field/field_images.h"

#include "data/pack_codec.h"
#include "data/packed_files.h"
#include "platform/kit.h"
#include "ui/load_image.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kCharSheet = "system\\chargrp.png";

// Only tells of the problem; loading goes on with the next picture.
void reportMissing(const char* file) {
    std::fprintf(stderr, "nightlark: field picture %s is missing or too small; not drawn\n",
                 DxNativePath(file).c_str());
}

} // namespace

// The picture is loaded whole once just to learn its size, then released and loaded again in
// pieces. The handles are set to -1 first, so an early failure leaves none undefined.
bool loadImageStrip(const char* file, int count, int width, int height, int* handles) {
    std::fill(handles, handles + count, -1);
    const int whole = DxLoadImage(file, 0);
    if (whole == -1) return false;
    int w = 0;
    int h = 0;
    DxGetImageSize(whole, &w, &h);
    DxDeleteImage(whole);
    // Two images 48 wide fit side by side in a picture 96 wide, but go one per row in a picture 48
    // wide. The lower limit of 1 also keeps the division below from dividing by zero.
    const int perRow = std::clamp(w / width, 1, count);
    // Rounds up so that a partly filled last row counts: 8 images at 3 per row need (8 + 2) / 3 =
    // 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    return DxLoadDivImage(file, count, perRow, rows, width, height, handles) == 0;
}

// The arrays start as zeros, but -1 is the mark for no picture, and loadTileImages reads tiles[0]
// to tell whether handles exist yet.
FieldImages::FieldImages() {
    tiles.fill(-1);
    sparkle.fill(-1);
    breakBurst.fill(-1);
    telepathy.fill(-1);
    radar.fill(-1);
    cameraMode.fill(-1);
    sprites.fill(-1);
}

void FieldImages::load(PackCodec& codec) {
    if (DxLoadDivImage("img\\black.png", 1024, 32, 32, 16, 16, tiles.data()) != 0)
        reportMissing("img\\black.png");
    struct Single {
        const char* file;
        int* handle;
    };
    for (const Single& s :
         {Single{"img\\edge_l1.png", &edgeLeft}, Single{"img\\edge_r1.png", &edgeRight},
          Single{"system\\system0.png", &groundZero}}) {
        *s.handle = LoadImage(s.file);
        if (*s.handle == -1) reportMissing(s.file);
    }
    struct Strip {
        const char* file;
        int count, width, height;
        int* handles;
    };
    for (const Strip& s : {Strip{"img\\wakka.bmp", 2, 48, 16, sparkle.data()},
                           Strip{"img\\fldbreak.png", 8, 96, 96, breakBurst.data()},
                           Strip{"system\\telep.png", 4, 48, 16, telepathy.data()},
                           Strip{"img\\lader.png", 2, 80, 80, radar.data()},
                           Strip{"img\\camera.png", 2, 64, 16, cameraMode.data()}}) {
        if (!loadImageStrip(s.file, s.count, s.width, s.height, s.handles)) reportMissing(s.file);
    }

    const std::string temp(PackedFiles::kCharSheetTemp);
    const PackStatus status = codec.convertFile(kCharSheet, temp, true);
    // The sheet is cut into 48 columns and 16 rows of 16 x 32 pixels, 768 sprites in all. The
    // conversion status is tested first, so a sheet that failed to expand is never loaded.
    if (status != kPackOk ||
        DxLoadDivImage(temp.c_str(), kSpriteCount, 48, 16, 16, 32, sprites.data()) != 0) {
        std::fprintf(stderr,
                     "nightlark: the character sheet system/chargrp.png could not be read "
                     "(status %d); people are not drawn\n",
                     status);
    }
}

// On failure the caller, loadTileset, does not record the image name, so the picture is tried
// again when another tileset asks for it.
bool FieldImages::loadTileImages(const std::string& imageName) {
    const std::string file = "img\\" + imageName;
    // The tile images keep their handles; only before any picture loaded are they new.
    if (tiles[0] != -1 && DxReloadDivImage(file.c_str(), 1024, 32, 32, 16, 16, tiles.data()) == 0)
        return true;
    if (tiles[0] == -1 && DxLoadDivImage(file.c_str(), 1024, 32, 32, 16, 16, tiles.data()) == 0)
        return true;
    std::fprintf(stderr, "nightlark: tileset picture %s is missing or not 512 x 512\n",
                 DxNativePath(file.c_str()).c_str());
    return false;
}

void FieldImages::removeTemporarySheet() {
    DxDeleteFile(std::string(PackedFiles::kCharSheetTemp).c_str());
}

int FieldImages::sprite(int graphic, int facing, int walkFrame) const {
    // The four walking frames use three poses, passing through the middle pose 1 between 0 and 2.
    static constexpr int kPose[] = {1, 0, 1, 2};
    if (graphic < 0 || graphic >= kSpriteCount / kSpritesPerGraphic) return -1;
    if (facing < 0 || facing > 3) facing = 0;
    // Twelve sprites per graphic, three per facing: graphic 2, facing 1, frame 3 gives 24 + 3 + 2
    // = 29. A graphic from 64 up has returned -1 before this, and a bad facing counts as 0.
    return sprites[static_cast<size_t>(kSpritesPerGraphic * graphic + 3 * facing +
                                       kPose[walkFrame & 3])];
}
