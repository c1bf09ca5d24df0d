// nlmap: the map compiler. Maps and tilesets are drawn in Tiled; nlmap turns them into the
// game's map files (compressed) and tileset files, and turns any such file back into Tiled files.
#include "data/pack_codec.h"
#include "tools/nlmap/tiled_convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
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
    "folder; they are written relative to OUT). By default the names stored in the file are\n"
    "used (town.tls becomes town.tsj beside OUT, the image name as it is).\n"
    "\n"
    "The conventions are in content/README.md, \"Maps in Tiled\". Exit status: 0 done,\n"
    "1 refused or a file could not be read or written, 2 wrong arguments.\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "nlmap: %s (see nlmap --help)\n", problem.c_str());
    return kExitUsage;
}

bool readFile(const std::string& path, std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        std::fprintf(stderr, "nlmap: cannot read '%s': %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    char block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0) bytes.append(block, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) std::fprintf(stderr, "nlmap: cannot read '%s': read error\n", path.c_str());
    return !failed;
}

bool writeFile(const std::string& path, const void* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "nlmap: cannot write '%s': %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(data, 1, size, f) == size;
    const int savedErrno = errno;
    if (std::fclose(f) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "nlmap: cannot write '%s': %s\n", path.c_str(),
                     std::strerror(savedErrno != 0 ? savedErrno : errno));
        // Never leave a half-written file that looks finished.
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(path.c_str());
    }
    return ok;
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
    if (!readFile(in, text)) return kExitFailed;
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

int decompile(const std::string& in, const std::string& out, std::string reference) {
    const std::string kind = extension(out);
    if (kind != ".tmj" && kind != ".tsj")
        return usage("'" + out + "' must end in .tmj (a map) or .tsj (a tileset)");
    std::string raw;
    if (!readFile(in, raw)) return kExitFailed;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
    Findings findings;
    nlohmann::json doc;
    std::vector<uint8_t> again; // what the written file compiles to
    bool same = false;
    if (kind == ".tmj") {
        std::vector<uint8_t> plain;
        PackCodec codec;
        if (codec.expand(bytes, plain) != kPackOk) {
            std::fprintf(stderr,
                         "nlmap: %s: not a map file: the compressed data is damaged after %llu "
                         "bytes\n",
                         in.c_str(),
                         static_cast<unsigned long long>(codec.lastBreak().bytesWritten));
            return kExitFailed;
        }
        if (plain.size() != kMapFileBytes) {
            std::fprintf(stderr, "nlmap: %s: not a map file: it expands to %zu bytes, not %zu\n",
                         in.c_str(), plain.size(), kMapFileBytes);
            return kExitFailed;
        }
        const MapFile map = readMapFile(plain);
        if (reference.empty()) {
            std::string name = withSlashes(map.tilesetName());
            name = fs::path(name).replace_extension(".tsj").generic_string();
            reference = name.empty() ? "tileset.tsj" : name;
        } else {
            reference = referenceFrom(out, reference);
        }
        doc = decompileMap(map, reference, findings);
        Findings check;
        if (const auto back = compileTiledMap(doc, check)) same = writeMapFile(*back) == plain;
        for (const auto& e : check.errors) findings.warning("it will not compile", e);
    } else {
        if (raw.size() != kTilesetFileBytes) {
            std::fprintf(stderr, "nlmap: %s: not a tileset file: %zu bytes, not %zu\n", in.c_str(),
                         raw.size(), kTilesetFileBytes);
            return kExitFailed;
        }
        const TilesetFile set = readTilesetFile(bytes);
        reference = reference.empty() ? withSlashes(set.image()) : referenceFrom(out, reference);
        doc = decompileTileset(set, reference, findings);
        Findings check;
        if (const auto back = compileTiledTileset(doc, check))
            same = writeTilesetFile(*back) == std::vector<uint8_t>(bytes.begin(), bytes.end());
        for (const auto& e : check.errors) findings.warning("it will not compile", e);
    }
    if (!same) findings.warning(out, "does not compile back to the same bytes");
    report(in, findings, "warning");
    const std::string text = tiledJsonText(doc);
    return writeFile(out, text.data(), text.size()) ? kExitOk : kExitFailed;
}

} // namespace

int main(int argc, char** argv) {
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
    const bool map = extension(files[1]) == ".tmj";
    if (!image.empty() && map) return usage("--image belongs to a tileset (OUT.tsj)");
    if (!tileset.empty() && !map) return usage("--tileset belongs to a map (OUT.tmj)");
    return decompile(files[0], files[1], map ? tileset : image);
}
