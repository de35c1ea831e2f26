/*
 * Defines the shared toolkit state. The pens are created during static initialisation, before main
 * runs.
 */
#include "toolkit/Globals.h"

HBITMAP g_hGameCapture = nullptr;
int g_nMatchTolerance = 0;

HPEN g_hPenGreen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
HPEN g_hPenRed = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));

bool g_bDebugLogOn = false;
bool g_bDebugLogFresh = true;
