#pragma once
// Dice painted into g_hGameCapture the way the game draws them.

#include <windows.h>

// A party or tan die: a box of the style's size with a one-pixel outline, the face
// template centred in it as a crop. Returns the template's centre, where a search finds it.
enum class DieStyle
{
    PartyRolling,
    PartyHeld,
    WildRolling,
    WildHeld,
    TanRolling,
    TanHeld
};
POINT PaintTableDie(DieStyle style, WORD nTemplate, POINT boxTopLeft);

// A single-player die: a 35 x 35 face with a rim, and 5 x 5 pips on a 13-pixel grid. Value 0
// paints a blank face. Returns the face's centre.
POINT PaintSoloDie(int nValue, POINT faceTopLeft);
