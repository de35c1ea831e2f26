#pragma once
// Only the build of Register.dll that is placed beside the test programs has this function:
// the shipped library exports nothing that would let another program redirect the pages it
// opens. Tests find it by name in the library they loaded.

#include "app/OpenAddress.h"
#include "support/Register.h"

// The library's own OpenAddress hands its addresses to pfnHook instead of the shell; null
// gives them back to the shell.
extern "C" REGISTER_API void __cdecl SetAddressHookForTests(OpenAddressHook pfnHook);
