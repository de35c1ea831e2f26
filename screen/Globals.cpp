#include "screen/Globals.h"

std::vector<Dice> g_vecScreenDice;
Yslots g_slotsScreen;
bool g_bSoloLayout = false;
POINT g_ptRoll = {0, 0};
