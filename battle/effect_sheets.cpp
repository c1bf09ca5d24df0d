// The effect sheet cache.
#include "battle/effect_sheets.h"

#include "data/file_problems.h"
#include "data/game_folder.h"
#include "party/table_tokens.h"
#include "platform/kit.h"

#include <algorithm>
#include <cstdio>
#include <string>

// Sheets are loaded on demand and cached by animation id: draw checks the tile number, ensure
// loads the whole sheet on first use, and later draws reuse its handles. Each load takes its stamp
// from counter_, which both marks the sheet as loaded and decides which one goes when room is
// needed. Definitions must be set before anything can be drawn, and replacing them drops the
// loaded sheets.
BattleEffects::BattleEffects() {
    for (Sheet& s : sheets_) s.tiles.fill(-1);
}

BattleEffects::~BattleEffects() {
    freeAll();
}

void BattleEffects::loadDefinitions(const char* file) {
    EffectDefs defs;
    std::FILE* f = gameFolder().open(file, "rb");
    if (f == nullptr) {
        reportFileProblem(file, missingOr(file, "could not be opened") + "; no hit animations");
    } else {
        TokenReader reader = TokenReader::fromFile(f);
        std::fclose(f);
        TableIssues issues;
        readEffectDefs(reader, defs, issues);
        const bool any = std::any_of(defs.defs.begin(), defs.defs.end(),
                                     [](const EffectDef& d) { return d.defined; });
        if (!any) {
            reportFileProblem(file, "defines no hit animation (empty or cut short); no hit "
                                    "animations");
        } else if (!issues.empty()) {
            reportFileProblem(file, std::to_string(issues.size()) +
                                        " records could not be used (nldata effects lists them)");
        }
    }
    // Reached after a failed open too, with an empty table, so old definitions and sheets do not
    // outlive a reload.
    setDefinitions(defs);
}

void BattleEffects::setDefinitions(const EffectDefs& defs) {
    // Numbering can restart at 1 only because no stamped sheet is left to clash with.
    freeAll();
    defs_ = defs;
    counter_ = 1;
}

const EffectDef* BattleEffects::definition(int id) const {
    if (id < 0 || id >= EffectDefs::kCount) return nullptr;
    const EffectDef& d = defs_.defs[static_cast<size_t>(id)];
    return d.defined ? &d : nullptr;
}

int BattleEffects::stamp(int id) const {
    if (id < 0 || id >= EffectDefs::kCount) return -1;
    return sheets_[static_cast<size_t>(id)].stamp;
}

int BattleEffects::loadedCount() const {
    int n = 0;
    for (const Sheet& s : sheets_) n += s.stamp != -1 ? 1 : 0;
    return n;
}

void BattleEffects::unload(Sheet& sheet) {
    for (int& h : sheet.tiles) {
        if (h != -1) DxDeleteImage(h);
        h = -1;
    }
    sheet.stamp = -1;
}

void BattleEffects::ensure(int id) {
    const EffectDef* d = definition(id);
    if (d == nullptr) return;
    Sheet& sheet = sheets_[static_cast<size_t>(id)];
    if (sheet.stamp != -1) return;
    // Stamped before the load and kept when it fails, so a missing picture is not tried again at
    // each draw.
    sheet.stamp = counter_++;
    sheet.tiles.fill(-1);
    const std::string path = std::string("img\\effect\\") + d->file;
    const int rows = d->rows > 0 ? d->rows : 1;
    // The tiles form a grid: 10 tiles in 2 rows are cut as 5 columns.
    if (DxLoadDivImage(path.c_str(), d->tileCount, d->tileCount / rows, rows, d->tileWidth,
                       d->tileHeight, sheet.tiles.data()) != 0) {
        sheet.tiles.fill(-1);
        reportFileProblem(path, missingOr(path, "could not be read as a picture of " +
                                                    std::to_string(d->tileCount) + " tiles of " +
                                                    std::to_string(d->tileWidth) + " x " +
                                                    std::to_string(d->tileHeight)) +
                                    "; this hit animation is not drawn");
    }
    // counter_ is already the next number: the load stamped 80 leaves it at 81 and is the first to
    // free another sheet.
    if (counter_ <= kLoadLimit) return;
    // Past the limit: the sheet loaded longest ago makes room.
    Sheet* oldest = nullptr;
    // The new sheet is passed over because draw is about to use it; with nothing else loaded,
    // oldest stays null.
    for (Sheet& s : sheets_)
        if (s.stamp > 0 && &s != &sheet && (oldest == nullptr || s.stamp < oldest->stamp))
            oldest = &s;
    if (oldest != nullptr) unload(*oldest);
}

bool BattleEffects::validTile(int id, int tile) const {
    const EffectDef* d = definition(id);
    // The kMaxTiles test keeps the index inside the handle array whatever tile count the
    // definition gives.
    return d != nullptr && tile >= 0 && tile < d->tileCount && tile < EffectDefs::kMaxTiles;
}

void BattleEffects::draw(int x, int y, int id, int tile) {
    if (!validTile(id, tile)) return;
    ensure(id);
    DxDrawImage(x, y, sheets_[static_cast<size_t>(id)].tiles[static_cast<size_t>(tile)], 1);
}

void BattleEffects::drawCentred(int x, int y, int id, int tile) {
    if (!validTile(id, tile)) return;
    const EffectDef& d = *definition(id);
    // A 64 x 48 tile centred on (100, 100) is drawn from (68, 76).
    draw(x - d.tileWidth / 2, y - d.tileHeight / 2, id, tile);
}

void BattleEffects::freeAll() {
    for (Sheet& s : sheets_) unload(s);
}
