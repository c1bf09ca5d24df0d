// nlorg2wav: plays a song through the game's music engine and mixer and writes what it hears
// to a wave file (44100 Hz, 16-bit stereo), or, with --live, plays it on the audio device.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "music/music_player.h"
#include "music/song_engine.h"
#include "music/song_messages.h"
#include "platform/kit.h"
#include "platform/kit_sound.h"
#include "ui/name_list.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: nlorg2wav [--seconds N] [--game DIR] [--effect FILE.wav] SONG OUT.wav\n"
                 "       nlorg2wav --live [--seconds N] [--game DIR] [--effect FILE.wav] SONG\n"
                 "  SONG is a song file (.org) or a song number of the game folder's music list.\n"
                 "  --game DIR   the game folder holding Org\\Wave100.dat and Org\\music.csv"
                 " (default: .)\n"
                 "  --seconds N  how long to play (default 60)\n"
                 "  --effect F   also play a sound effect file at the start\n"
                 "  --live       play on the audio device in real time instead of writing a file\n");
}

// Game paths use backslashes; the song's drum samples are found from its path.
std::string toGamePath(const std::string& path) {
    std::string game = path;
    std::replace(game.begin(), game.end(), '/', '\\');
    return game;
}

bool isNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 60;
    std::string game = ".";
    std::string effect;
    bool live = false;
    std::string positional[2];
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "--game" && i + 1 < argc) {
            game = argv[++i];
        } else if (arg == "--effect" && i + 1 < argc) {
            effect = argv[++i];
        } else if (arg == "--live") {
            live = true;
        } else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else if (count < 2 && !arg.starts_with("--")) {
            positional[count++] = arg;
        } else {
            usage();
            return 2;
        }
    }
    if (count != (live ? 1 : 2) || seconds <= 0 || seconds > 3600) {
        usage();
        return 2;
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
        std::fprintf(stderr, "nlorg2wav: no game folder %s\n", game.c_str());
        return 1;
    }

    if (isNumber(song)) {
        std::string list;
        if (!readGameTextFile("Org\\music.csv", list)) {
            std::fprintf(stderr, "nlorg2wav: no Org/music.csv in %s\n", game.c_str());
            return 1;
        }
        const NameList names = parseNameList(list, kMaxSongs, kSongNameBytes);
        const size_t n = static_cast<size_t>(std::atoi(song.c_str()));
        if (n >= names.names.size() || names.names[n].empty()) {
            std::fprintf(stderr, "nlorg2wav: the music list has no song %zu\n", n);
            return 1;
        }
        song = names.names[n];
    } else {
        song = toGamePath(song);
    }

    if (DxStartSound(live ? DxSoundOutput::Live : DxSoundOutput::Offline) != 0) return 1;
    if (!live && DxRecordSound(out.c_str()) != 0) {
        std::fprintf(stderr, "nlorg2wav: cannot write %s\n", out.c_str());
        DxEndSound();
        return 1;
    }
    int status = 0;
    {
        SongEngine engine(kitSongMessages());
        engine.setDevice(DxGetDirectSound());
        if (!engine.loadWaveBank("Org\\Wave100.dat")) {
            std::fprintf(stderr, "nlorg2wav: no Org/Wave100.dat in %s\n", game.c_str());
            status = 1;
        } else {
            engine.initSong();
            if (engine.loadSong(song.c_str()) != 1) {
                status = 1;
            } else {
                const int sound = effect.empty() ? -1 : DxLoadSound(toGamePath(effect).c_str(), 1);
                if (!effect.empty() && sound == -1) {
                    std::fprintf(stderr, "nlorg2wav: cannot load %s\n", effect.c_str());
                }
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
    DxEndSound();
    return status;
}
