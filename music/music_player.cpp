// The music player's song changes, fades and battle bracketing.
#include "music/music_player.h"

#include "music/song_messages.h"
#include "ui/name_list.h"

namespace {

constexpr const char* kWaveBankPath = "Org\\Wave100.dat";
constexpr const char* kMusicListPath = "Org\\music.csv";
constexpr int kFullVolume = 127;
constexpr int kBattleResumeVolume = 10;
constexpr int kFadeInStepLimit = 50; // +2 per frame up to here, +4 above

} // namespace

MusicPlayer::MusicPlayer() : MusicPlayer(kitSongMessages()) {}

MusicPlayer::MusicPlayer(SongMessages& messages) : messages_(messages), engine_(messages) {}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::loadList(DxSoundDevice* device) {
    engine_.setDevice(device);
    if (!engine_.loadWaveBank(kWaveBankPath)) return;
    engine_.initSong();
    std::string text;
    if (readGameTextFile(kMusicListPath, text)) {
        const NameList list = parseNameList(text, kMaxSongs, kSongNameBytes);
        for (size_t i = 0; i < list.names.size(); ++i) names_[i] = list.names[i];
        // One more than the number of names: three names give 4, an empty list 1.
        songCount_ = static_cast<int>(list.names.size()) + 1;
        if (!list.problems.empty()) {
            std::string message = "Org\\music.csv:";
            for (const std::string& problem : list.problems) message += "\n" + problem;
            messages_.messageBox(message.c_str(), "Error (Load)");
        }
    } else {
        songCount_ = 1;
    }
    loaded_ = true;
    currentSong_ = -1;
}

void MusicPlayer::play(int song) {
    if (!loaded_) return;
    volume_ = kFullVolume;
    // A direct play cancels a change still waiting from requestChange; fadingOut_ is cleared below
    // for the same reason.
    pendingSong_ = -1;
    if (fadingOut_ && song == currentSong_) engine_.setMasterVolume(kFullVolume);
    if (song == -1) engine_.setMasterVolume(0);
    fadingOut_ = false;
    if (song == currentSong_) {
        engine_.setMasterVolume(kFullVolume);
        return;
    }
    engine_.stop();
    if (song != -1) engine_.setMasterVolume(kFullVolume);
    // Recorded before loading, so a song that fails to load still counts as current: asking for it
    // again returns above without another attempt or message.
    currentSong_ = song;
    if (song == -1) return;
    // A number past the list plays nothing, like a line without a song file.
    const std::string name = song >= 0 && song < kMaxSongs ? names_[song] : std::string();
    if (engine_.loadSong(name.c_str()) == 1) engine_.start();
}

void MusicPlayer::requestChange(int song) {
    if (!loaded_ || song == currentSong_) return;
    fadingOut_ = true;
    // A second request during a fade only replaces the target; volume_ goes on falling from where
    // it is.
    pendingSong_ = song;
}

void MusicPlayer::battleStart(int song) {
    if (!loaded_) return;
    fadingIn_ = false;
    engine_.setMasterVolume(kFullVolume);
    if (song == -1) {
        // The position and currentSong_ must be saved before play, which loads the battle song,
        // rewinds the engine to tick 0 and overwrites currentSong_.
        savedPosition_ = engine_.position();
        song = battleSong_;
        fieldSong_ = currentSong_;
    } else {
        // fieldSong_ is left alone here, so battleEnd resumes it from tick 0.
        savedPosition_ = 0;
    }
    play(song);
}

void MusicPlayer::battleEnd() {
    if (!loaded_) return;
    engine_.stop();
    // The engine is stopped, so the field song must be loaded again even when the battle
    // played the same song (play would otherwise keep the stopped song).
    currentSong_ = -1;
    play(fieldSong_);
    // Only after play, because loading a song rewinds it to tick 0; the low volume below also has
    // to follow, since play sets full volume.
    engine_.seek(savedPosition_);
    fadingIn_ = true;
    fadingOut_ = false;
    volume_ = kBattleResumeVolume;
    engine_.setMasterVolume(kBattleResumeVolume);
}

void MusicPlayer::frame() {
    if (!loaded_) return;
    if (fadingOut_) {
        volume_ -= 1;
        engine_.setMasterVolume(volume_);
        if (volume_ <= 0) play(pendingSong_);
    } else if (fadingIn_) {
        // From 10 the volume climbs by 2 to 50 in 20 frames, then by 4: 54, 58 and so on to 126,
        // and the next step reaches 130.
        volume_ += volume_ + 2 > kFadeInStepLimit ? 4 : 2;
        engine_.setMasterVolume(volume_);
        // The engine ignores volumes above 127, so a step such as 126 to 130 takes effect only
        // through this clamp.
        if (volume_ >= kFullVolume) {
            volume_ = kFullVolume;
            engine_.setMasterVolume(kFullVolume);
            fadingIn_ = false;
        }
    }
}

void MusicPlayer::stopAndRelease() {
    engine_.stop();
    if (!loaded_) return;
    engine_.release();
    loaded_ = false;
}
