#pragma once
// Only the build of Register.dll that is placed beside the test programs has this function:
// the shipped library exports nothing that would let another program redirect the pages it
// opens. Tests find it by name in the library they loaded.

#include "app/OpenAddress.h"
#include "support/Register.h"

// The library's own OpenAddress hands its addresses to pfnOpen and its messages to pfnTell.
extern "C" REGISTER_API void __cdecl SetAddressHookForTests(OpenAddressHook pfnOpen, OpenFailureHook pfnTell);
