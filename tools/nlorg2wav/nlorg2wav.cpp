// nlorg2wav: plays a song through the game's music engine and mixer and writes what it hears
// to a wave file (44100 Hz, 16-bit stereo), or, with --live, plays it on the audio device.
#include "music/music_player.h"
#include "music/song.h"
#include "music/song_engine.h"
#include "music/song_messages.h"
#include "platform/executable_folder.h"
#include "platform/kit.h"
#include "platform/kit_sound.h"
#include "platform/tool_guard.h"
#include "ui/name_list.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kMaxSeconds = 3600;

void usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: nlorg2wav [--seconds N] [--game DIR] [--effect FILE.wav] SONG OUT.wav\n"
                 "       nlorg2wav --live [--seconds N] [--game DIR] [--effect FILE.wav] SONG\n"
                 "  SONG is a song file (.org) or a song number of the game folder's music list.\n"
                 "  --game DIR   the game folder holding Org/Wave100.dat and Org/music.csv"
                 " (default: the folder nlorg2wav lives in)\n"
                 "  --seconds N  how long to play, above 0 and at most 3600 (default 60)\n"
                 "  --effect F   also play a sound effect file at the start\n"
                 "  --live       play on the audio device in real time instead of writing a file\n"
                 "Drum samples are looked for in the Org folder beside the song. Exit status: 0\n"
                 "done, 1 a file could not be read or written, 2 wrong arguments.\n");
}

int usageError(const std::string& problem) {
    std::fprintf(stderr, "nlorg2wav: %s\n", problem.c_str());
    usage(stderr);
    return 2;
}

// The engine's message in the game's words, with what it means.
std::string songProblem(const std::string& message) {
    if (message == "ファイルにアクセスできません") return message + " (the file cannot be read)";
    if (message == "このファイルは使えません") {
        return message + " (not a song file, cut short, or more notes than a track holds)";
    }
    return message.empty() ? std::string("unknown problem") : message;
}

// Game paths use backslashes; the song's drum samples are found from its path.
std::string toGamePath(const std::string& path) {
    std::string game = path;
    std::replace(game.begin(), game.end(), '/', '\\');
    return game;
}

// The music engine reports through message boxes in the game's words after the game path of
// the file ("Org\\x.org: ..."); the tool keeps the words and names the file as the host does.
class ToolSongMessages : public SongMessages {
public:
    void messageBox(const char* text, const char* /*title*/) override {
        std::string_view words = text;
        if (const size_t colon = words.rfind(": "); colon != std::string_view::npos)
            words.remove_prefix(colon + 2);
        if (words == kMissingDrum) {
            ++missingDrums;
        } else {
            last = words;
        }
    }
    void errorLog(const char* line) override { last = line; }

    static constexpr std::string_view kMissingDrum = "ファイルハンドル取得失敗";
    std::string last;
    int missingDrums = 0;
};

// The folder a song's drum samples are looked for in (beside the song, in its Org folder), as
// the host writes it.
std::string drumFolder(const std::string& gamePath) {
    std::string path = drumSamplePath(gamePath, 0);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).parent_path().string();
}

bool isNumber(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

static int runTool(int argc, char** argv) {
    double seconds = 60;
    // Like the game, the tool belongs to the folder it lives in.
    std::string game = executableFolder().string();
    if (game.empty()) game = ".";
    std::string effect;
    bool live = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--seconds" || arg == "--game" || arg == "--effect";
        if (takesValue && i + 1 >= argc) return usageError(arg + " needs a value");
        if (arg == "--seconds") {
            const std::string value = argv[++i];
            char* end = nullptr;
            seconds = std::strtod(value.c_str(), &end);
            if (value.empty() || *end != '\0' || !(seconds > 0) || seconds > kMaxSeconds) {
                return usageError("--seconds needs a number above 0 and at most " +
                                  std::to_string(static_cast<int>(kMaxSeconds)) + ", not \"" +
                                  value + "\"");
            }
        } else if (arg == "--game") {
            game = argv[++i];
        } else if (arg == "--effect") {
            effect = argv[++i];
        } else if (arg == "--live") {
            live = true;
        } else if (arg == "-h" || arg == "--help") {
            usage(stdout);
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    const size_t wanted = live ? 1 : 2;
    if (positional.size() != wanted) {
        return usageError(live ? "--live plays one SONG and writes no file"
                               : "expected a SONG and an OUT.wav file");
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    // Files named on the command line are taken from where the tool was started.
    std::string song = positional[0];
    if (!isNumber(song)) song = fs::absolute(song, ec).string();
    const std::string out = live ? std::string() : fs::absolute(positional[1], ec).string();
    if (!effect.empty()) effect = fs::absolute(effect, ec).string();
    fs::current_path(game, ec);
    if (ec) {
        std::fprintf(stderr, "nlorg2wav: cannot enter the game folder %s: %s\n", game.c_str(),
                     ec.message().c_str());
        return 1;
    }
    const std::string gameShown = fs::current_path(ec).string();

    std::string songShown = song; // as the messages name it
    if (isNumber(song)) {
        std::string list;
        if (!readGameTextFile("Org\\music.csv", list)) {
            std::fprintf(stderr, "nlorg2wav: cannot read the music list %s/Org/music.csv\n",
                         gameShown.c_str());
            return 1;
        }
        const NameList names = parseNameList(list, kMaxSongs, kSongNameBytes);
        const size_t n = static_cast<size_t>(std::atoi(song.c_str()));
        if (n >= names.names.size() || names.names[n].empty()) {
            std::fprintf(stderr, "nlorg2wav: the music list %s/Org/music.csv has no song %zu\n",
                         gameShown.c_str(), n);
            return 1;
        }
        song = names.names[n];
        songShown = gameShown + "/" + song;
        std::replace(songShown.begin(), songShown.end(), '\\', '/');
    } else {
        song = toGamePath(song);
    }

    if (DxStartSound(live ? DxSoundOutput::Live : DxSoundOutput::Offline) != 0) {
        std::fprintf(stderr, "nlorg2wav: --live needs a sound device and none is available\n");
        return 1;
    }
    int status = 0;
    bool recording = false;
    {
        ToolSongMessages messages;
        SongEngine engine(messages);
        engine.setDevice(DxGetDirectSound());
        const bool haveWaves = engine.loadWaveBank("Org\\Wave100.dat");
        if (haveWaves) engine.initSong();
        if (!haveWaves) {
            std::fprintf(stderr, "nlorg2wav: cannot read the waveforms %s/Org/Wave100.dat\n",
                         gameShown.c_str());
            status = 1;
        } else if (engine.loadSong(song.c_str()) != 1) {
            std::fprintf(stderr, "nlorg2wav: cannot load the song %s: %s\n", songShown.c_str(),
                         songProblem(messages.last).c_str());
            status = 1;
        } else {
            if (messages.missingDrums > 0) {
                std::fprintf(stderr,
                             "nlorg2wav: %d drum sample%s missing from %s; the song plays "
                             "without %s\n",
                             messages.missingDrums, messages.missingDrums == 1 ? " is" : "s are",
                             drumFolder(song).c_str(), messages.missingDrums == 1 ? "it" : "them");
            }
            const int sound = effect.empty() ? -1 : DxLoadSound(toGamePath(effect).c_str(), 1);
            if (!effect.empty() && sound == -1) {
                std::fprintf(stderr, "nlorg2wav: cannot load the sound effect %s\n",
                             effect.c_str());
                status = 1;
            } else if (!live && DxRecordSound(out.c_str()) != 0) {
                // The file is started only now that the song plays, so a song that cannot be
                // played leaves an old file of that name as it was.
                std::fprintf(stderr, "nlorg2wav: cannot write %s: %s\n", out.c_str(),
                             DxRecordingProblem().c_str());
                status = 1;
            } else {
                recording = !live;
                engine.start();
                if (sound != -1) DxPlaySound(sound, kDxPlayBackground, 1);
                const auto ms = static_cast<uint32_t>(seconds * 1000);
                if (live) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                } else {
                    DxAdvanceSoundClock(ms);
                }
                engine.stop();
            }
        }
        engine.release();
    }
    // The wave file replaces an old one only when every byte of it is on the disk.
    if (recording && DxFinishRecording() != 0) {
        std::fprintf(stderr, "nlorg2wav: cannot write %s: %s\n", out.c_str(),
                     DxRecordingProblem().c_str());
        status = 1;
    }
    DxEndSound();
    return status;
}

int main(int argc, char** argv) {
    return runToolGuarded("nlorg2wav", argc, argv, runTool);
}
