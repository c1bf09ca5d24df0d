// The command codes of the event scripts ("@code,p1,...,p15" lines), by what each does. The
// field's interpreter runs them and nlscript writes them by name; both take the codes from here.
#pragma once

enum class ScriptCommand : int {
    Undefined = 0,
    End = 11,
    Repeat = 19, // the last text again
    Warp = 20,
    Flag = 24,
    Step = 31,
    Tint = 40,
    Sound = 45,
    Wait = 48,
    Portrait = 50,
    HidePortrait = 51,
    Music = 61,
    CameraFree = 65,
    CameraHold = 66,
    Shop = 71,
    Crafting = 72,
    Repair = 73,
    Records = 74,
    Heal = 81,
    Give = 82,
    Harvest = 84,
    Card = 85,
    Member = 86,
    StopIfFlag = 100,
    StopIfCard = 101,
    NeedEsp = 102,
    Encounters = 122,
    BattleSong = 123,
    Battle = 124,
    Enemies = 125,
    Ending = 999,
};
