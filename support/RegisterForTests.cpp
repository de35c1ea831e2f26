#include "support/RegisterForTests.h"

void __cdecl SetAddressHookForTests(OpenAddressHook pfnHook)
{
    SetOpenAddressHook(pfnHook);
}
