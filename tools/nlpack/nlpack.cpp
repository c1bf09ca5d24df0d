// nlpack: converts every packed file of the game to its plain form and back, so players and
// modders can open a map, a table, a script or a save, change it and put it back.
#include "data/data_scrambler.h"
#include "data/game_folder.h"
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "platform/file_replacement.h"
#include "platform/tool_guard.h"
#include "platform/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1; // a file could not be read or written, or its data is damaged
constexpr int kExitUsage = 2;

struct Verb {
    const char* name;
    const char* synopsis;
    const char* help;
};

const Verb kVerbs[] = {
    {"compress", "compress IN OUT",
     "Compresses IN with the game's coder (maps, the character sheet, save records).\n"},
    {"expand", "expand IN OUT [--partial]",
     "Expands a compressed file. A damaged stream is reported with the place where it broke;\n"
     "--partial still writes what could be expanded up to that place.\n"},
    {"scramble", "scramble IN OUT",
     "Applies the byte substitution of the master tables (system/*.orz). The substitution is\n"
     "its own inverse: the same command turns a table into text and text into a table.\n"},
    {"flip", "flip IN OUT",
     "Flips every byte of an event script (map/*.msc scripts). Flipping again restores it.\n"},
    {"wrap-slot", "wrap-slot IN OUT --slot N [--icons FILE]",
     "Makes a save slot file from an uncompressed save record: the slot's icon (N = 0-15)\n"
     "from the icon store FILE (default: system/package16.grp of the game folder nlpack\n"
     "lives in), then the compressed record.\n"
     "The result opens as the slot's icon in an image viewer.\n"},
    {"strip-slot", "strip-slot IN OUT [--partial]",
     "Turns a save slot file back into the uncompressed save record: drops the 766-byte icon\n"
     "head and expands the rest. --partial as for expand.\n"},
};

int usage(const char* verb, const std::string& problem) {
    if (verb != nullptr) {
        std::fprintf(stderr, "nlpack %s: %s (see nlpack %s --help)\n", verb, problem.c_str(), verb);
    } else {
        std::fprintf(stderr, "nlpack: %s (see nlpack --help)\n", problem.c_str());
    }
    return kExitUsage;
}

void printOverview() {
    std::printf("nlpack - open and repack the game's packed files\n\nusage:\n");
    for (const Verb& v : kVerbs) std::printf("  nlpack %s\n", v.synopsis);
    std::printf(
        "\nnlpack VERB --help describes one verb. Exit status: 0 done, 1 a file could not be\n"
        "read or written or is damaged, 2 wrong arguments.\n");
}

// The messages more than one way of converting gives.
void reportCannotRead(const std::string& path, const char* why) {
    std::fprintf(stderr, "nlpack: cannot read '%s': %s\n", path.c_str(), why);
}
void reportTooLarge(const char* verb, const std::string& path) {
    std::fprintf(stderr, "nlpack %s: '%s' is too large (4 GiB at most)\n", verb, path.c_str());
}
void reportNotASlot(const std::string& path, unsigned long long size, size_t head) {
    std::fprintf(stderr,
                 "nlpack strip-slot: '%s' is not a save slot: %llu bytes, but a slot is the "
                 "%zu-byte icon head and then the compressed record\n",
                 path.c_str(), size, head);
}

// Inputs that are not regular files (pipes, devices) are read into memory, as are the tables,
// scripts and records the other verbs convert; the game's largest packed file is well under a
// megabyte, so more than this is no file of the game (and /dev/zero is refused at once).
constexpr size_t kMaxInMemory = size_t{16} << 20;

bool readFile(const std::string& path, std::vector<uint8_t>& bytes) {
    std::string why;
    switch (readWholeFile(path, kMaxInMemory, bytes, why)) {
    case WholeFileRead::Ok:
        return true;
    case WholeFileRead::TooLarge:
        reportCannotRead(path, "more than 16 MiB, larger than any file of the game");
        return false;
    case WholeFileRead::CannotRead:
        break;
    }
    reportCannotRead(path, why.c_str());
    return false;
}

void reportCannotWrite(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "nlpack: cannot write '%s': %s\n", path.c_str(), why.c_str());
}

// The output replaces the old file whole or not at all (see FileReplacement).
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string why;
    if (replaceFileWith(path, bytes.data(), bytes.size(), why)) return true;
    reportCannotWrite(path, why);
    return false;
}

// Streaming goes only to regular (or new) files: a device or pipe would receive the first part
// of a conversion that then breaks, so those are converted in memory and written when complete.
bool streamsTo(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

// One line saying where and why a compressed stream broke. `offset` is where the stream starts
// inside the file (766 in a save slot).
void reportBreak(const char* verb, const std::string& path, const PackBreakInfo& b, size_t offset) {
    const unsigned long long bytePos = offset + b.bitOffset / 8;
    const unsigned bit = static_cast<unsigned>(b.bitOffset % 8);
    std::string why;
    switch (b.reason) {
    case PackBreak::ShortHeader:
        std::fprintf(stderr,
                     "nlpack %s: '%s' is corrupt: %llu bytes, too short for the length header\n",
                     verb, path.c_str(), static_cast<unsigned long long>(b.bitOffset / 8));
        return;
    case PackBreak::UndefinedCode:
        why = "code " + std::to_string(b.code) + " is not defined (" + std::to_string(b.nextCode) +
              " codes exist)";
        break;
    case PackBreak::OutOfBits:
        why = "the file ends inside a code";
        break;
    case PackBreak::TooLong:
        why = "the last string runs past the stored length";
        break;
    case PackBreak::None:
        why = "unknown damage";
        break;
    }
    std::fprintf(stderr,
                 "nlpack %s: '%s' is corrupt at byte %llu bit %u: %s; %llu of %u bytes expanded\n",
                 verb, path.c_str(), bytePos, bit, why.c_str(),
                 static_cast<unsigned long long>(b.bytesWritten), b.storedLength);
}

struct Args {
    const char* verb = nullptr;
    std::vector<std::string> files;
    int slot = -1;
    std::string icons; // empty: the icon store of the game folder the tool lives in
    bool partial = false;
    bool help = false;
};

bool parseSlot(const char* text, int& slot) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 0 ||
        value >= SlotIconPack::kSlotCount) {
        return false;
    }
    slot = static_cast<int>(value);
    return true;
}

// The icon store of the game folder the tool lives in, found as the game finds it.
std::string defaultIconStore() {
    std::error_code ignored;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return GameFolder(self.parent_path().string()).nativePath(SlotIconPack::kIconStorePath);
}

// Why a file is not the game's icon store, or empty when it is: 16 records of 756 bytes, each
// starting with the end of an icon directory entry (image size high half 0, image at byte 22)
// and a 32 x 32 bitmap header (its size 40, width 32, height 64 for colours and mask).
std::string iconStoreProblem(const std::vector<uint8_t>& store) {
    if (store.size() != SlotIconPack::kStoreSize) {
        return std::to_string(store.size()) + " bytes, not the " +
               std::to_string(SlotIconPack::kStoreSize) + " of 16 icons";
    }
    static constexpr uint8_t kRecordStart[18] = {0, 0,  22, 0, 0, 0,  40, 0, 0,
                                                 0, 32, 0,  0, 0, 64, 0,  0, 0};
    for (int slot = 0; slot < SlotIconPack::kSlotCount; ++slot) {
        const uint8_t* record =
            store.data() + static_cast<size_t>(slot) * SlotIconPack::kRecordSize;
        if (std::memcmp(record, kRecordStart, sizeof kRecordStart) != 0) {
            return "icon " + std::to_string(slot) + " does not start like a 32 x 32 icon image";
        }
    }
    return {};
}

// compress, expand and strip-slot from a regular input file to a regular (or new) output file:
// the codec reads and writes in blocks, so neither file is held in memory. Returns -1 when the
// files are not for streaming (the caller then converts in memory).
int convertStreaming(const Args& a, bool expand, size_t head) {
    std::FILE* in = std::fopen(a.files[0].c_str(), "rb");
    if (in == nullptr) {
        reportCannotRead(a.files[0], std::strerror(errno));
        return kExitFailed;
    }
    struct stat info {};
    if (::fstat(fileno(in), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(in);
        return -1;
    }
    const auto size = static_cast<uint64_t>(info.st_size);
    auto fail = [&](int status) {
        std::fclose(in);
        return status;
    };
    if (head > 0 && size <= head) {
        reportNotASlot(a.files[0], size, head);
        return fail(kExitFailed);
    }
    if (!expand && size > UINT32_MAX) {
        reportTooLarge(a.verb, a.files[0]);
        return fail(kExitFailed);
    }
    if (head > 0 && fseeko(in, static_cast<off_t>(head), SEEK_SET) != 0) {
        reportCannotRead(a.files[0], std::strerror(errno));
        return fail(kExitFailed);
    }
    if (!streamsTo(a.files[1])) return fail(-1);
    FileReplacement out(a.files[1]);
    if (!out.open()) {
        reportCannotWrite(a.files[1], out.reason());
        return fail(kExitFailed);
    }
    std::FILE* outFile = out.stream();
    // The codec reads and writes whole blocks through its own buffers.
    std::setvbuf(in, nullptr, _IONBF, 0);
    std::setvbuf(outFile, nullptr, _IONBF, 0);
    PackCodec codec;
    errno = 0;
    const PackStatus status = codec.convertStreams(in, outFile, expand);
    const int savedErrno = errno;
    std::fclose(in);
    auto commit = [&] {
        if (out.commit()) return true;
        reportCannotWrite(a.files[1], out.reason());
        return false;
    };
    switch (status) {
    case kPackOk:
        return commit() ? kExitOk : kExitFailed;
    case kPackCorrupt:
        reportBreak(a.verb, a.files[0], codec.lastBreak(), head);
        if (a.partial) commit();
        return kExitFailed;
    case kPackWriteFailed:
        out.failed(savedErrno);
        reportCannotWrite(a.files[1], out.reason());
        return kExitFailed;
    default:
        reportCannotRead(a.files[0], "read error");
        return kExitFailed;
    }
}

int run(const Args& a) {
    const std::string verb = a.verb;
    const size_t head = verb == "strip-slot" ? SlotIconPack::kIconHeadSize : 0;
    if (verb == "compress" || verb == "expand" || verb == "strip-slot") {
        const int status = convertStreaming(a, verb != "compress", head);
        if (status >= 0) return status;
    }
    std::vector<uint8_t> in;
    if (!readFile(a.files[0], in)) return kExitFailed;
    std::vector<uint8_t> out;
    PackCodec codec;

    if (verb == "compress") {
        if (codec.compress(in, out) != kPackOk) {
            reportTooLarge(a.verb, a.files[0]);
            return kExitFailed;
        }
    } else if (verb == "expand" || verb == "strip-slot") {
        if (verb == "strip-slot" && in.size() <= head) {
            reportNotASlot(a.files[0], in.size(), head);
            return kExitFailed;
        }
        const size_t skip = std::min(head, in.size());
        if (codec.expand({in.data() + skip, in.size() - skip}, out) != kPackOk) {
            reportBreak(a.verb, a.files[0], codec.lastBreak(), head);
            if (a.partial) writeFile(a.files[1], out);
            return kExitFailed;
        }
    } else if (verb == "scramble") {
        out = in;
        DataScrambler().apply(out);
    } else if (verb == "flip") {
        out = in;
        for (uint8_t& b : out) b ^= kFlipByte;
    } else if (verb == "wrap-slot") {
        const std::string icons = a.icons.empty() ? defaultIconStore() : a.icons;
        std::vector<uint8_t> store;
        std::string why;
        const WholeFileRead read = readWholeFile(icons, SlotIconPack::kStoreSize, store, why);
        if (read == WholeFileRead::CannotRead) {
            reportCannotRead(icons, why.c_str());
            return kExitFailed;
        }
        std::string problem = iconStoreProblem(store);
        if (read == WholeFileRead::TooLarge)
            problem =
                why + ", not the " + std::to_string(SlotIconPack::kStoreSize) + " of 16 icons";
        if (!problem.empty()) {
            std::fprintf(stderr, "nlpack wrap-slot: '%s' is not an icon store: %s\n", icons.c_str(),
                         problem.c_str());
            return kExitFailed;
        }
        const uint8_t* record =
            store.data() + static_cast<size_t>(a.slot) * SlotIconPack::kRecordSize;
        out.assign(SlotIconPack::kIconHeader.begin(), SlotIconPack::kIconHeader.end());
        out.insert(out.end(), record, record + SlotIconPack::kRecordUsed);
        if (codec.compress(in, out) != kPackOk) {
            reportTooLarge(a.verb, a.files[0]);
            return kExitFailed;
        }
    }
    return writeFile(a.files[1], out) ? kExitOk : kExitFailed;
}

} // namespace

static int runTool(int argc, char** argv) {
    if (argc < 2) return usage(nullptr, "no verb given");
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        printOverview();
        return kExitOk;
    }
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
        if (first == v.name) verb = &v;
    }
    if (verb == nullptr) return usage(nullptr, "unknown verb '" + std::string(first) + "'");

    Args a;
    a.verb = verb->name;
    const std::string_view name = verb->name;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--slot" && name == "wrap-slot") {
            if (i + 1 >= argc || !parseSlot(argv[++i], a.slot)) {
                return usage(a.verb, "--slot needs a slot number from 0 to 15");
            }
        } else if (arg == "--icons" && name == "wrap-slot") {
            if (i + 1 >= argc) return usage(a.verb, "--icons needs a file");
            a.icons = argv[++i];
        } else if (arg == "--partial" && (name == "expand" || name == "strip-slot")) {
            a.partial = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage(a.verb, "unknown option '" + std::string(arg) + "'");
        } else {
            a.files.emplace_back(arg);
        }
    }
    if (a.help) {
        std::printf("usage: nlpack %s\n\n%s", verb->synopsis, verb->help);
        return kExitOk;
    }
    if (a.files.size() != 2) return usage(a.verb, "expected an input and an output file");
    if (name == "wrap-slot" && a.slot < 0) return usage(a.verb, "--slot N is required");
    return run(a);
}

int main(int argc, char** argv) {
    return runToolGuarded("nlpack", argc, argv, runTool);
}
