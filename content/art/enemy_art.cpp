// Putting enemy pictures together: painter lookup, picture tiles, outlines and the silhouette.
#include "enemy_art.h"

namespace art {
namespace {

// Looks up a painter by file stem and has it fill each picture tile through a Pen scaled from
// design box to tile. The first match wins, in the order animals, people, then spirits and
// machines, and the blob is the fallback. A tile is outlined only once its painting is finished.
void blob(Pen& p, int pose) {
    const Rgb body = pose % 2 ? 0x58B8E8 : 0x7CD060;
    p.ball(24, 26, 20, 17, body);
    p.eye(17, 22, 4);
    p.eye(31, 22, 4);
    p.line(18, 32, 30, 32, 2, kOutline);
}

constexpr EnemyDesign kBlob{"", 48, 44, blob};

} // namespace

const EnemyDesign& findEnemyDesign(const std::string& stem) {
    for (auto list : {animalDesigns(), peopleDesigns(), spiritAndMachineDesigns()}) {
        for (const EnemyDesign& d : list) {
            if (stem == d.stem) return d;
        }
    }
    return kBlob;
}

Image drawEnemyPicture(const EnemyPicture& def) {
    const int w = def.width, h = def.height;
    Image img(w * (def.extraTiles + 1), h);
    const EnemyDesign& design = findEnemyDesign(pictureStem(def.path));
    for (int tile = 1; tile <= def.extraTiles; ++tile) {
        Pen pen(img, tile * w, 0, w, h, design.designW, design.designH);
        design.draw(pen, tile - 1);
        outlineBlock(img, tile * w, 0, w, h);
    }
    if (def.extraTiles == 0) {
        // Nothing but tile 0: the creature itself stands in for its silhouette.
        Pen pen(img, 0, 0, w, h, design.designW, design.designH);
        design.draw(pen, 0);
        outlineBlock(img, 0, 0, w, h);
        return img;
    }
    // Tile 0 copies the shape of tile 1, so this has to run after tile 1 is outlined; the
    // silhouette then includes the outline.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (img.at(w + x, y) != 0) img.set(x, y, 0xFFFFFF);
        }
    }
    return img;
}

} // namespace art
