#pragma once
// Process-wide state of the display panel; there is one panel.

#include <windows.h>

const int kMarkerCount = 5;

extern bool g_bBlinkOff;                     // blink phase: while set, a paint skips the markers
extern int g_nBlinkPaints;                   // paints since the last ShowHint
extern POINT g_ptShownMarkers[kMarkerCount]; // the marker points set by the last ShowHint
