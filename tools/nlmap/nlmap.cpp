// nlmap: the map compiler. Maps and tilesets are drawn in Tiled; nlmap turns them into the
// game's map files (compressed) and tileset files, and turns any such file back into Tiled files.
#include "data/game_folder.h"
#include "data/pack_codec.h"
#include "platform/executable_folder.h"
#include "platform/file_replacement.h"
#include "platform/tool_guard.h"
#include "platform/whole_file.h"
#include "tools/nlmap/event_names.h"
#include "tools/nlmap/tiled_convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1; // refused, damaged or unreadable input, or a failed write
constexpr int kExitUsage = 2;

const char kOverview[] =
    "nlmap - the map compiler: Tiled maps and tilesets to the game's files and back\n"
    "\n"
    "usage:\n"
    "  nlmap compile IN.tmj OUT.map      a Tiled map to a map file (compressed)\n"
    "  nlmap compile IN.tsj OUT.tls      a Tiled tileset to a tileset file\n"
    "  nlmap decompile IN.map OUT.tmj [--tileset X.tsj]\n"
    "  nlmap decompile IN.tls OUT.tsj [--image X.png]\n"
    "\n"
    "compile refuses what the game would misread (positions outside the map, event numbers\n"
    "outside 1..512 or given twice, names too long or without a Shift-JIS form, unknown\n"
    "properties, tile numbers outside 0..511, layers of the wrong size) and names the object\n"
    "and the reason. The kind of file follows the name of IN (compile) or OUT (decompile).\n"
    "\n"
    "decompile writes Tiled files that compile back to the very same bytes; --tileset and\n"
    "--image name the tileset and image the Tiled file refers to (paths from the current\n"
    "folder; they are written relative to OUT). By default a map refers to its tileset beside\n"
    "OUT (town.tls becomes town.tsj), and a tileset to the game folder's image it names\n"
    "(img/tiles_town.png), so Tiled shows the tiles the game draws. Decompiling a map also\n"
    "writes its tileset there, decompiled from the game's tileset file, unless a file of that\n"
    "name is already there (it is kept). Files the map names (tileset, script, image) are\n"
    "looked for in the game folder of IN (the folder above map/), beside IN, then in the game\n"
    "folder nlmap lives in. Events are named after their sections in the map's script\n"
    "(\"*12 baker\" names the event with script label 12 \"baker\").\n"
    "\n"
    "The conventions are in content/README.md, \"Maps in Tiled\". Exit status: 0 done,\n"
    "1 refused or a file could not be read or written, 2 wrong arguments.\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "nlmap: %s (see nlmap --help)\n", problem.c_str());
    return kExitUsage;
}

// The largest input each kind can be: a Tiled file of a map is text of a few megabytes (four
// layers of 256 x 256 tiles and 512 events of four pages), a compressed map stays well below
// twice its plain size, and a tileset file has one size.
constexpr size_t kMaxTiledText = size_t{16} << 20;
constexpr size_t kMaxPackedMap = 2 * kMapFileBytes + 64;

bool readFile(const std::string& path, std::string& bytes, size_t maxBytes) {
    std::string why;
    if (readWholeFile(path, maxBytes, bytes, why) == WholeFileRead::Ok) return true;
    std::fprintf(stderr, "nlmap: cannot read '%s': %s\n", path.c_str(), why.c_str());
    return false;
}

// The output replaces the old file whole or not at all.
bool writeFile(const std::string& path, const void* data, size_t size) {
    std::string why;
    if (replaceFileWith(path, data, size, why)) return true;
    std::fprintf(stderr, "nlmap: cannot write '%s': %s\n", path.c_str(), why.c_str());
    return false;
}

void report(const std::string& file, const Findings& findings, const char* warningWord) {
    for (const auto& e : findings.errors)
        std::fprintf(stderr, "nlmap: %s: %s\n", file.c_str(), e.c_str());
    for (const auto& w : findings.warnings)
        std::fprintf(stderr, "nlmap: %s: %s: %s\n", file.c_str(), warningWord, w.c_str());
}

// Where a JSON text stops being JSON: line and column, for the message.
struct JsonBreak : nlohmann::json_sax<nlohmann::json> {
    size_t position = 0;
    std::string token;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string& last,
                     const nlohmann::detail::exception&) override {
        position = at;
        token = last;
        return false;
    }
};

std::string jsonBreak(const std::string& text) {
    JsonBreak b;
    nlohmann::json::sax_parse(text, &b, nlohmann::json::input_format_t::json, false);
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < b.position && i < text.size(); ++i) {
        column = text[i] == '\n' ? 1 : column + 1;
        if (text[i] == '\n') ++line;
    }
    return "line " + std::to_string(line) + " column " + std::to_string(column);
}

std::string extension(const std::string& path) {
    std::string e = fs::path(path).extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

int compile(const std::string& in, const std::string& out) {
    const std::string kind = extension(in);
    if (kind != ".tmj" && kind != ".tsj")
        return usage("'" + in + "' is neither a Tiled map (.tmj) nor a Tiled tileset (.tsj)");
    std::string text;
    if (!readFile(in, text, kMaxTiledText)) return kExitFailed;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        std::fprintf(stderr, "nlmap: %s: not valid JSON (%s)\n", in.c_str(),
                     jsonBreak(text).c_str());
        return kExitFailed;
    }
    Findings findings;
    std::vector<uint8_t> bytes;
    if (kind == ".tmj") {
        const auto map = compileTiledMap(doc, findings);
        if (map) {
            PackCodec codec;
            codec.compress(writeMapFile(*map), bytes);
        }
    } else if (const auto set = compileTiledTileset(doc, findings)) {
        bytes = writeTilesetFile(*set);
    }
    report(in, findings, "note");
    if (!findings.errors.empty()) {
        std::fprintf(stderr, "nlmap: %s: refused, %s not written\n", in.c_str(), out.c_str());
        return kExitFailed;
    }
    return writeFile(out, bytes.data(), bytes.size()) ? kExitOk : kExitFailed;
}

// A path as the written Tiled file refers to it: relative to that file's folder.
std::string referenceFrom(const std::string& out, const std::string& target) {
    std::error_code ec;
    const fs::path base = fs::absolute(fs::path(out), ec).parent_path();
    const fs::path rel = fs::absolute(fs::path(target), ec).lexically_proximate(base);
    return rel.generic_string();
}

std::string withSlashes(std::string s) {
    for (char& c : s) {
        if (c == '\\') c = '/';
    }
    return s;
}

// The game folder a file of the game lies in: the folder above its map\ folder. Empty for a
// file elsewhere.
fs::path gameFolderAround(const fs::path& file) {
    std::error_code ec;
    const fs::path folder = fs::absolute(file, ec).parent_path();
    std::string name = folder.filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "map" ? folder.parent_path() : fs::path();
}

// A file the game finds by name in one of its folders ("map", "img"), looked for as the game
// would: in the game folder around `near` (the file being decompiled), beside `near` itself
// (map files and the tilesets and scripts they name share a folder), then in the game folder
// nlmap lives in. Where it is found, or where the game would look first when it is nowhere.
struct GameFile {
    fs::path path;
    bool found = false;
};

GameFile findGameFile(const fs::path& near, const char* folder, const std::string& name) {
    std::vector<fs::path> places;
    const std::string gamePath = std::string(folder) + "\\" + name;
    if (const fs::path around = gameFolderAround(near); !around.empty())
        places.emplace_back(GameFolder(around.string()).nativePath(gamePath));
    if (std::string_view(folder) == "map")
        places.emplace_back(GameFolder(near.parent_path().string()).nativePath(name));
    if (const fs::path own = executableFolder(); !own.empty())
        places.emplace_back(GameFolder(own.string()).nativePath(gamePath));
    for (const fs::path& place : places) {
        std::error_code ec;
        if (fs::is_regular_file(place, ec)) return {place, true};
    }
    return {places.empty() ? fs::path(withSlashes(gamePath)) : places.front(), false};
}

// Decompiles a tileset file to OUT. The image reference is `image` (from the current folder)
// when given, else the game folder's image the tileset names, so that Tiled shows the very
// tiles the game draws (and an edited image is seen in both at once).
int decompileTileset(const std::string& in, const std::string& out, const std::string& image) {
    std::string raw;
    if (!readFile(in, raw, kTilesetFileBytes + 1)) return kExitFailed;
    if (raw.size() != kTilesetFileBytes) {
        std::fprintf(stderr, "nlmap: %s: not a tileset file: %zu bytes, not %zu\n", in.c_str(),
                     raw.size(), kTilesetFileBytes);
        return kExitFailed;
    }
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
    Findings findings;
    const TilesetFile set = readTilesetFile(bytes);
    std::string reference;
    if (!image.empty()) {
        reference = referenceFrom(out, image);
    } else if (!set.image().empty()) {
        const GameFile file = findGameFile(in, "img", set.image());
        reference = referenceFrom(out, file.path.string());
        if (!file.found) {
            findings.warning("tileset", "its image " + file.path.string() +
                                            " is not there, so Tiled shows no tiles (--image "
                                            "names another)");
        }
    }
    const nlohmann::json doc = decompileTileset(set, reference, findings);
    Findings check;
    bool same = false;
    if (const auto back = compileTiledTileset(doc, check))
        same = writeTilesetFile(*back) == std::vector<uint8_t>(bytes.begin(), bytes.end());
    for (const auto& e : check.errors) findings.warning("it will not compile", e);
    if (!same) findings.warning(out, "does not compile back to the same bytes");
    report(in, findings, "warning");
    const std::string text = tiledJsonText(doc);
    return writeFile(out, text.data(), text.size()) ? kExitOk : kExitFailed;
}

// The names of the map's events, from the section labels of the map's script.
std::map<int, std::string> eventNamesOf(const std::string& in, const MapFile& map) {
    if (map.scriptName().empty()) return {};
    const GameFile script = findGameFile(in, "map", map.scriptName());
    std::string raw;
    std::FILE* f = script.found ? std::fopen(script.path.c_str(), "rb") : nullptr;
    if (f == nullptr) return {};
    char block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0) raw.append(block, n);
    std::fclose(f);
    return sectionNames({reinterpret_cast<const uint8_t*>(raw.data()), raw.size()});
}

// Decompiles a map file to OUT, and writes the tileset it is painted with beside it (or where
// --tileset says) when no file of that name is there yet, so the map opens in Tiled with its
// tiles. An existing tileset file is never replaced: it may hold a modder's work, and several
// maps share one tileset.
int decompileMap(const std::string& in, const std::string& out, const std::string& tileset) {
    std::string raw;
    if (!readFile(in, raw, kMaxPackedMap)) return kExitFailed;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
    std::vector<uint8_t> plain;
    PackCodec codec;
    if (codec.expand(bytes, plain) != kPackOk) {
        std::fprintf(stderr,
                     "nlmap: %s: not a map file: the compressed data is damaged after %llu "
                     "bytes\n",
                     in.c_str(), static_cast<unsigned long long>(codec.lastBreak().bytesWritten));
        return kExitFailed;
    }
    if (plain.size() != kMapFileBytes) {
        std::fprintf(stderr, "nlmap: %s: not a map file: it expands to %zu bytes, not %zu\n",
                     in.c_str(), plain.size(), kMapFileBytes);
        return kExitFailed;
    }
    const MapFile map = readMapFile(plain);
    const std::string tilesetName = withSlashes(map.tilesetName());
    std::string tilesetOut = tileset; // from the current folder
    std::string reference;
    if (tilesetOut.empty()) {
        const std::string name =
            fs::path(tilesetName).filename().replace_extension(".tsj").string();
        reference = name.empty() ? "tileset.tsj" : name;
        std::error_code ec;
        tilesetOut = (fs::absolute(fs::path(out), ec).parent_path() / reference).string();
    } else {
        reference = referenceFrom(out, tilesetOut);
    }
    Findings findings;
    const nlohmann::json doc = decompileMap(map, reference, findings, eventNamesOf(in, map));
    Findings check;
    bool same = false;
    if (const auto back = compileTiledMap(doc, check)) same = writeMapFile(*back) == plain;
    for (const auto& e : check.errors) findings.warning("it will not compile", e);
    if (!same) findings.warning(out, "does not compile back to the same bytes");
    report(in, findings, "warning");
    const std::string text = tiledJsonText(doc);
    if (!writeFile(out, text.data(), text.size())) return kExitFailed;

    std::error_code ec;
    if (fs::exists(tilesetOut, ec)) {
        std::fprintf(stderr, "nlmap: note: %s is there already and is kept\n",
                     referenceFrom(".", tilesetOut).c_str());
        return kExitOk;
    }
    if (map.tilesetName().empty()) {
        std::fprintf(stderr, "nlmap: %s: the map names no tileset, so none is written\n",
                     in.c_str());
        return kExitOk;
    }
    const GameFile tls = findGameFile(in, "map", map.tilesetName());
    if (!tls.found) {
        std::fprintf(stderr,
                     "nlmap: %s: warning: its tileset %s is not there, so %s is not written "
                     "(decompile the tileset to it)\n",
                     in.c_str(), tls.path.c_str(), tilesetOut.c_str());
        return kExitOk;
    }
    return decompileTileset(tls.path.string(), tilesetOut, std::string());
}

} // namespace

static int runTool(int argc, char** argv) {
    std::vector<std::string> files;
    std::string verb, tileset, image;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h" || arg == "help") {
            std::fputs(kOverview, stdout);
            return kExitOk;
        } else if (arg == "--tileset" || arg == "--image") {
            if (i + 1 >= argc) return usage(std::string(arg) + " needs a file");
            (arg == "--tileset" ? tileset : image) = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage("unknown option '" + std::string(arg) + "'");
        } else if (verb.empty()) {
            verb = arg;
        } else {
            files.emplace_back(arg);
        }
    }
    if (verb.empty()) return usage("no verb given");
    if (verb != "compile" && verb != "decompile") return usage("unknown verb '" + verb + "'");
    if (files.size() != 2) return usage("expected an input and an output file");
    if (verb == "compile") {
        if (!tileset.empty() || !image.empty())
            return usage("--tileset and --image belong to decompile");
        return compile(files[0], files[1]);
    }
    const std::string kind = extension(files[1]);
    if (kind != ".tmj" && kind != ".tsj")
        return usage("'" + files[1] + "' must end in .tmj (a map) or .tsj (a tileset)");
    const bool map = kind == ".tmj";
    if (!image.empty() && map) return usage("--image belongs to a tileset (OUT.tsj)");
    if (!tileset.empty() && !map) return usage("--tileset belongs to a map (OUT.tmj)");
    return map ? decompileMap(files[0], files[1], tileset)
               : decompileTileset(files[0], files[1], image);
}

int main(int argc, char** argv) {
    return runToolGuarded("nlmap", argc, argv, runTool);
}
