#pragma once
// The tests' hook of the test build of Register.dll, found by name in the library this
// process loaded, so that linking never depends on it.

#include <windows.h>

#include "support/RegisterForTests.h"

// False when the library beside the test program is not the test build.
inline bool SetLibraryAddressHooks(OpenAddressHook pfnOpen, OpenFailureHook pfnTell)
{
    auto pfnSet = reinterpret_cast<decltype(&SetAddressHookForTests)>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("Register.dll"), "SetAddressHookForTests")));
    if (!pfnSet)
        return false;
    pfnSet(pfnOpen, pfnTell);
    return true;
}
