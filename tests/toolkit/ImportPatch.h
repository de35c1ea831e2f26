#pragma once
// A test program's own import of a system function, pointed elsewhere for a while: the code under
// test, linked into the test, then calls the test's stand-in.

#include <windows.h>

// Writes pfn into the import slot, whose page is kept read-only between writes.
template <class Function> void PatchImport(Function& slot, Function pfn)
{
    DWORD dwOld;
    VirtualProtect(&slot, sizeof(slot), PAGE_READWRITE, &dwOld);
    slot = pfn;
    VirtualProtect(&slot, sizeof(slot), dwOld, &dwOld);
}
