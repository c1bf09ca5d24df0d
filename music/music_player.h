// The game's music: play a song by number from Org\music.csv, fade out into another, and
// bracket every battle (battle song at its start, the field song resumed where it was after).
#pragma once

#include "music/song_engine.h"

#include <array>
#include <string>

struct DxSoundDevice;
class SongMessages;

constexpr int kMaxSongs = 50;
constexpr int kSongNameBytes = 31;

class MusicPlayer {
public:
    MusicPlayer(); // reports load errors through the kit
    explicit MusicPlayer(SongMessages& messages);
    virtual ~MusicPlayer();

    // Start-up: the waveform bank, the empty song and the music list. Without the waveform
    // bank the player stays unloaded and every operation does nothing.
    void loadList(DxSoundDevice* device);
    // Plays song n (its line in the music list); -1 stops the music. Asking for the song that
    // is already playing keeps it playing where it is, at full volume.
    void play(int song);
    // Fades the current song out over 127 frames, then plays song.
    void requestChange(int song);
    void setFieldSong(int song) { fieldSong_ = song; }
    void setBattleSong(int song) { battleSong_ = song; }
    // A battle begins: song -1 means the battle song, remembering the field song and where
    // it was; any other song starts from its beginning.
    void battleStart(int song = -1);
    // A battle ends: the field song resumes at the remembered tick and fades in.
    void battleEnd();
    // Once per frame from the end of frame: the fades.
    void frame();
    // Shutdown.
    void stopAndRelease();

    bool loaded() const { return loaded_; }
    int currentSong() const { return currentSong_; }
    int pendingSong() const { return pendingSong_; }
    int fieldSong() const { return fieldSong_; }
    int battleSong() const { return battleSong_; }
    int volume() const { return volume_; }
    int savedPosition() const { return savedPosition_; }
    bool fadingOut() const { return fadingOut_; }
    bool fadingIn() const { return fadingIn_; }
    int songCount() const { return songCount_; }
    const std::string& songName(int song) const { return names_[song]; }
    SongEngine& engine() { return engine_; }

private:
    SongMessages& messages_;
    SongEngine engine_;
    std::array<std::string, kMaxSongs> names_;
    int songCount_ = 0;
    bool loaded_ = false;
    int volume_ = 127;
    int currentSong_ = -1;
    int pendingSong_ = -1;
    int fieldSong_ = -1;
    int battleSong_ = -1;
    int savedPosition_ = 0;
    bool fadingOut_ = false;
    bool fadingIn_ = false;
};
