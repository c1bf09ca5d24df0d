// The services the field calls on but can walk without. The game installs them all; the field
// tests build a map and a party with only what each test looks at, so a missing one is a
// normal case there: no script runs, no song plays, no message shows, no scene is opened.
#pragma once

class FieldScripts;
class Input;
class MessageSystem;
class MusicPlayer;
class Portraits;
class PromptBox;
class SceneLinks;
class ScreenTransition;

struct FieldPeers {
    FieldScripts* scripts;
    Input* input;
    MessageSystem* messages;
    MusicPlayer* music;
    Portraits* portraits;
    PromptBox* prompt;
    SceneLinks* links;
    ScreenTransition* transition;
};

// Looks every one of them up, in this one place.
FieldPeers fieldPeers();
