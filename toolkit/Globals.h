#pragma once
// Process-wide state of the screen toolkit.

#include <windows.h>

// Last full capture of the game window's outer rectangle; its pixel (0, 0) is the
// origin of game-window coordinates. Owned by the screen reader, which replaces it
// on each capture and deletes it when the game-screen object goes.
extern HBITMAP g_hGameCapture;

// Per-channel colour tolerance of the template and colour searches. Callers set it
// just before their searches and back to 0 just after, so an unannounced search is exact.
extern int g_nMatchTolerance;

// Debug pens: green for search and capture areas, red for found templates.
// Owned by the process: made at start-up, never deleted.
extern HPEN g_hPenGreen;
extern HPEN g_hPenRed;

// The debug log is an aid, off in normal use: DebugLog writes only while this is set, which the
// program's /debuglog switch does at start-up.
extern bool g_bDebugLogOn;
// True until the first DebugLog call of the run has emptied the log file.
extern bool g_bDebugLogFresh;
