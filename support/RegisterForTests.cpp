/*
 * Exports SetOpenAddressHooks under a C name for test programs.
 */
#include "support/RegisterForTests.h"

void __cdecl SetAddressHookForTests(OpenAddressHook pfnOpen, OpenFailureHook pfnTell)
{
    SetOpenAddressHooks(pfnOpen, pfnTell);
}
