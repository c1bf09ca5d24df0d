// nldata: loads the tables of a game folder exactly as the game does at start-up and prints
// one of them as readable JSON, for modders and for tests.
//
//   nldata items|enemies|recipes|maps|encounters|pictures|effects GAME_DIR
//
// Records the game would reject or shorten are listed under "issues"; tables whose file is
// missing under "missing".
#include "data/data_scrambler.h"
#include "data/game_folder.h"
#include "party/battle_tables.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/item_vocabulary.h"
#include "party/random_source.h"
#include "party/stored_text.h"
#include "party/table_loader.h"
#include "ui/sjis.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

using nlohmann::ordered_json;

namespace {

std::string text(const char* codes) {
    return decodeStoredText(codes);
}

ordered_json words(const int32_t* w, int count) {
    ordered_json a = ordered_json::array();
    for (int i = 0; i < count; ++i) a.push_back(w[i]);
    return a;
}

ordered_json items(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int id = 0; id < ItemTable::kCount; ++id) {
        const ItemRecord& r = s.items.at(id);
        if (r.kind() == 0 && id != 0) {
            bool empty = true;
            for (int32_t w : r.words) empty = empty && w == 0;
            if (empty) continue;
        }
        ordered_json j;
        j["id"] = id;
        j["name"] = text(r.name);
        j["description"] = text(r.description);
        j["kind"] = r.kind();
        j["kindName"] = kindName(r.kind());
        j["maxValue"] = r.maxValue();
        j["price"] = r.price();
        j["ppCost"] = r.ppCost();
        j["range"] = r.range();
        j["rangeName"] = rangeName(r.range());
        j["power"] = r.words[kItemPower];
        j["ap"] = r.ap();
        j["battleEffect"] = r.battleEffect();
        j["element"] = elementName(r.words[kItemElement]);
        j["fieldEffect"] = r.words[kItemFieldEffect];
        j["bonuses"] = words(r.words.data() + kItemAttackBonus, 6);
        j["specials"] = words(r.words.data() + kItemSpecial, 3);
        j["words"] = words(r.words.data(), 64);
        out.push_back(j);
    }
    return out;
}

ordered_json enemies(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int id = 0; id < EnemyTable::kCount; ++id) {
        const EnemyRecord& r = s.enemies.at(id);
        if (r.name[0] == 0 && r.words[kEnemyHp] == 0) continue;
        ordered_json j;
        j["id"] = id;
        j["name"] = text(r.name);
        j["picture"] = r.words[kEnemyPicture];
        j["type"] = r.words[kEnemyType];
        j["espLevel"] = r.words[kEnemyEspLevel];
        j["hp"] = r.words[kEnemyHp];
        j["pp"] = r.words[kEnemyPp];
        j["stats"] = words(r.words.data() + kEnemyAttack, 4);
        ordered_json commands = ordered_json::array();
        for (int k = 0; k < kEnemyCommandCount; ++k) {
            const int item = r.words[static_cast<size_t>(kEnemyFirstCommand + k)];
            if (item != 0)
                commands.push_back({{"id", item}, {"name", text(s.items.at(item).name)}});
        }
        j["commands"] = commands;
        j["behaviour"] = r.words[kEnemyBehaviour];
        j["commonDrop"] = r.words[kEnemyCommonDrop];
        j["rareDrop"] = r.words[kEnemyRareDrop];
        j["money"] = r.words[kEnemyMoney];
        j["words"] = words(r.words.data(), 64);
        out.push_back(j);
    }
    return out;
}

ordered_json recipes(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int n = 0; n < RecipeTable::kCount; ++n) {
        const Recipe& r = s.recipes.rows[static_cast<size_t>(n)];
        if (r.materials[0] < 0 && r.materials[1] < 0 && r.materials[2] < 0 && r.result == 1)
            continue;
        ordered_json materials = ordered_json::array();
        for (int8_t m : r.materials)
            materials.push_back({{"id", m}, {"name", sjisToUtf8(GameState::materialName(m))}});
        out.push_back({{"row", n},
                       {"result", r.result},
                       {"resultName", text(s.items.at(r.result).name)},
                       {"materials", materials}});
    }
    return out;
}

ordered_json maps(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int m = 0; m < 512; ++m)
        if (s.texts[static_cast<size_t>(m)][0] != 0)
            out.push_back(
                {{"map", m}, {"file", sjisToUtf8(s.texts[static_cast<size_t>(m)].data())}});
    return out;
}

ordered_json encounters(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int m = 0; m < EncounterTable::kMaps; ++m) {
        const int n = s.encounters.listLength(m);
        if (n == 0) continue;
        ordered_json list = ordered_json::array();
        for (int i = 0; i < n; ++i) {
            const int e = s.encounters.entry(m, i);
            list.push_back({{"id", e}, {"name", text(s.enemies.at(e).name)}});
        }
        out.push_back({{"map", m}, {"enemies", list}});
    }
    return out;
}

// Enemy pictures and effect sheets belong to the battle, which reads them from plain files.
ordered_json pictures(const GameFolder& folder, TableIssues& issues,
                      std::vector<std::string>& missing) {
    ordered_json out = ordered_json::array();
    std::FILE* f = folder.open(kEnemyPicturePath, "r");
    if (f == nullptr) {
        missing.emplace_back(kEnemyPicturePath);
        return out;
    }
    TokenReader reader = TokenReader::fromFile(f);
    std::fclose(f);
    static EnemyGraphicDefs defs;
    readEnemyGraphicDefs(reader, defs, issues);
    for (int id = 0; id < EnemyGraphicDefs::kCount; ++id) {
        const EnemyGraphicDef& d = defs.defs[static_cast<size_t>(id)];
        if (!d.defined) continue;
        out.push_back({{"id", id},
                       {"width", d.width},
                       {"height", d.height},
                       {"extraTiles", d.extraTiles},
                       {"path", sjisToUtf8(d.path)}});
    }
    return out;
}

ordered_json effects(const GameFolder& folder, TableIssues& issues,
                     std::vector<std::string>& missing) {
    ordered_json out = ordered_json::array();
    std::FILE* f = folder.open(kEffectTablePath, "r");
    if (f == nullptr) {
        missing.emplace_back(kEffectTablePath);
        return out;
    }
    TokenReader reader = TokenReader::fromFile(f);
    std::fclose(f);
    static EffectDefs defs;
    readEffectDefs(reader, defs, issues);
    for (int id = 0; id < EffectDefs::kCount; ++id) {
        const EffectDef& d = defs.defs[static_cast<size_t>(id)];
        if (!d.defined) continue;
        out.push_back({{"id", id},
                       {"tiles", d.tileCount},
                       {"rows", d.rows},
                       {"tileWidth", d.tileWidth},
                       {"tileHeight", d.tileHeight},
                       {"file", sjisToUtf8(d.file)}});
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr
            << "usage: nldata items|enemies|recipes|maps|encounters|pictures|effects GAME_DIR\n";
        return 2;
    }
    const std::string what = argv[1];
    const GameFolder folder(argv[2]);
    EventFlags flags;
    SeededRandom random(1);
    static GameState state(flags, random);
    DataScrambler scrambler(folder);
    GameTableFiles files(scrambler, nullptr, folder, nullptr);
    TableLoadReport report = loadTables(state, files);
    // Icons are the kit's business; a tool has no use for them.
    std::erase(report.missing, std::string(kMaterialIconPath));

    ordered_json out;
    out["table"] = what;
    if (what == "items") {
        out["records"] = items(state);
    } else if (what == "enemies") {
        out["records"] = enemies(state);
    } else if (what == "recipes") {
        out["records"] = recipes(state);
    } else if (what == "maps") {
        out["records"] = maps(state);
    } else if (what == "encounters") {
        out["records"] = encounters(state);
    } else if (what == "pictures") {
        out["records"] = pictures(folder, report.issues, report.missing);
    } else if (what == "effects") {
        out["records"] = effects(folder, report.issues, report.missing);
    } else {
        std::cerr << "nldata: unknown table " << what << "\n";
        return 2;
    }
    ordered_json issues = ordered_json::array();
    for (const TableIssue& i : report.issues)
        issues.push_back({{"table", i.table}, {"record", i.record}, {"message", i.message}});
    out["issues"] = issues;
    out["missing"] = report.missing;
    std::cout << out.dump(2) << "\n";
    return 0;
}
