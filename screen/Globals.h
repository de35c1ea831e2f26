#pragma once
// Process-wide state of the game screen reader: where the game is, what kind of screen it
// shows and what the last analysis read.

#include <windows.h>

#include "engine/Globals.h"
#include "screen/ScreenLayout.h"
#include "ui/TransBmp.h"

// The screen kinds that GameScreen::LocateGame recognises, the values of g_nScreenKind.
// Kinds 2 to 7 belong to the single-player game.
enum ScreenKind
{
    ScreenPartyTable = 0,    // the party table, found by its result marker or its table art
    ScreenLobby = 1,         // the lobby with its button into a room
    ScreenSoloGameOver = 2,  // single-player result with "play again"
    ScreenSoloNext = 3,      // single-player interstitial with "Next"
    ScreenSoloReturn = 4,    // single-player screen with the return button
    ScreenSoloDice = 5,      // the single-player board with its dice
    ScreenSoloPlay = 6,      // single-player welcome with the Play button
    ScreenSoloVariants = 7,  // the single-player variant buttons
    ScreenBackButton = 11,   // a page with the teal back button
};

extern int g_nScreenKind;                 // ScreenKind of the last GameScreen::LocateGame
extern int g_nStepDelay;                  // ms, base of the auto-play timing
extern bool g_bZoomResetPending;          // a newly found game window waits for its Ctrl+0
extern bool g_bAnchorLeftThird;           // the party anchor lies in the left third of the window
extern HWND g_hConfirmedGameWnd;          // not owned: game window proven to own the anchor pixel

// Pictures for the display panel, from the analyses' captures: the dice and score-card area
// when the roll button last showed, its inclusive rectangle in game-window coordinates, and
// region k as it was the first time its position was 'X' (kept for good).
extern CTransBmp g_bmSnapshot;
extern RECT g_rcSnapshot;
extern CTransBmp g_bmRegionSnapshot[kRegionCount];
