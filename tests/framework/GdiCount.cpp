/*
 * Counts the GDI objects and device contexts this executable makes and frees. Before main it
 * rewrites the executable's import table so that each making and freeing function goes through a
 * counting wrapper. Makers record each non-null handle in one shared map, under a mutex, together
 * with the maker's name and a rising serial number; freers erase the entry when the underlying
 * call succeeds. GdiLeakCheck notes the map's size and the serial when it is built; Leaked
 * compares the sizes, and Made groups handles with a newer serial by maker.
 */
#include "tests/framework/GdiCount.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <mutex>

namespace {

struct Handle
{
    // A string literal from the macros, so the pointer stays valid for the whole run.
    const char* pszMaker;
    // Handle number, in order of making; Made uses it to pick out handles made after a check
    // began.
    unsigned long long nSerial;
};

// The handles made and not yet freed. Never destroyed: objects of the program that are freed
// while the process ends still come through here.
struct Counter
{
    std::mutex mutex;
    std::map<const void*, Handle> live; // by handle value
    unsigned long long nSerial = 0;     // handles made so far
};

Counter& TheCounter()
{
    // Made on first use, even from the static initialiser that routes the imports, and never
    // deleted, so wrappers called while the process ends still find it.
    static Counter* s_pCounter = new Counter;
    return *s_pCounter;
}

template <class H> H Made(H h, const char* pszMaker)
{
    if (h) {
        Counter& counter = TheCounter();
        std::lock_guard<std::mutex> lock(counter.mutex);
        // A handle value seen again overwrites its entry, so a reused value counts once.
        counter.live[h] = {pszMaker, ++counter.nSerial};
    }
    return h;
}

void Freed(const void* h)
{
    Counter& counter = TheCounter();
    std::lock_guard<std::mutex> lock(counter.mutex);
    counter.live.erase(h);
}

// One counted maker: the original import, and a stand-in with the same signature that
// notes the handle it returns.
#define COUNTED_MAKER(fn)                                                                                    \
    decltype(&::fn) s_pfn##fn = nullptr;                                                                     \
    template <class... A> auto Count##fn(A... args)                                                          \
    {                                                                                                        \
        return Made(s_pfn##fn(args...), #fn);                                                                \
    }

// Each line declares s_pfn<name>, which holds the address the import slot had, and Count<name>,
// which forwards its arguments to that address and records the result under the function's name.
COUNTED_MAKER(CreateCompatibleDC)
COUNTED_MAKER(CreateDCA)
COUNTED_MAKER(GetDC)
COUNTED_MAKER(GetWindowDC)
COUNTED_MAKER(GetDCEx)
COUNTED_MAKER(CreateCompatibleBitmap)
COUNTED_MAKER(CreateBitmap)
COUNTED_MAKER(CreateBitmapIndirect)
COUNTED_MAKER(CreateDIBSection)
COUNTED_MAKER(CreateDIBitmap)
COUNTED_MAKER(LoadBitmapA)
COUNTED_MAKER(CreateSolidBrush)
COUNTED_MAKER(CreateBrushIndirect)
COUNTED_MAKER(CreatePatternBrush)
COUNTED_MAKER(CreatePen)
COUNTED_MAKER(CreatePenIndirect)
COUNTED_MAKER(CreateFontA)
COUNTED_MAKER(CreateFontIndirectA)
COUNTED_MAKER(CreateRectRgn)
COUNTED_MAKER(CreateRectRgnIndirect)

// Images count only as bitmaps the caller owns; shared images belong to the system.
decltype(&::LoadImageA) s_pfnLoadImageA = nullptr;
// Other image types and LR_SHARED loads pass through unrecorded.
HANDLE WINAPI CountLoadImageA(HINSTANCE hInst, LPCSTR pszName, UINT nType, int cx, int cy, UINT nLoad)
{
    HANDLE h = s_pfnLoadImageA(hInst, pszName, nType, cx, cy, nLoad);
    return nType == IMAGE_BITMAP && !(nLoad & LR_SHARED) ? Made(h, "LoadImageA") : h;
}

decltype(&::CopyImage) s_pfnCopyImage = nullptr;
HANDLE WINAPI CountCopyImage(HANDLE hImage, UINT nType, int cx, int cy, UINT nFlags)
{
    HANDLE h = s_pfnCopyImage(hImage, nType, cx, cy, nFlags);
    // LR_COPYDELETEORG has the system free the source bitmap, so its entry goes too; if the same
    // handle comes back, nothing was freed.
    if (h && nType == IMAGE_BITMAP && (nFlags & LR_COPYDELETEORG) && h != hImage)
        Freed(hImage);
    // Made skips null, so a failed copy adds nothing.
    return nType == IMAGE_BITMAP ? Made(h, "CopyImage") : h;
}

// Notes the handle as freed when the original reports success.
template <class R> R FreedWhen(R nResult, const void* h)
{
    // A failed free returns zero and leaves the entry, so the handle still counts as alive.
    if (nResult)
        Freed(h);
    return nResult;
}

decltype(&::DeleteObject) s_pfnDeleteObject = nullptr;
BOOL WINAPI CountDeleteObject(HGDIOBJ h)
{
    return FreedWhen(s_pfnDeleteObject(h), h);
}

decltype(&::DeleteDC) s_pfnDeleteDC = nullptr;
BOOL WINAPI CountDeleteDC(HDC h)
{
    return FreedWhen(s_pfnDeleteDC(h), h);
}

decltype(&::ReleaseDC) s_pfnReleaseDC = nullptr;
int WINAPI CountReleaseDC(HWND hWnd, HDC h)
{
    return FreedWhen(s_pfnReleaseDC(hWnd, h), h);
}

struct Import
{
    const char* pszName;
    void** ppOriginal;
    void* pCounted;
};

// Both arguments must share the function type F before the two pointers are cast to void pointers,
// so a mismatched pair does not compile.
template <class F> Import Route(const char* pszName, F* ppOriginal, F pCounted)
{
    return {pszName, reinterpret_cast<void**>(ppOriginal), reinterpret_cast<void*>(pCounted)};
}

// The cast to the system function's pointer type picks the matching instantiation of the variadic
// Count template, and fails to compile if the signatures differ.
#define ROUTE(fn) Route(#fn, &s_pfn##fn, static_cast<decltype(&::fn)>(&Count##fn))

// Points this executable's import slots of the counted functions at their stand-ins.
void RouteImports()
{
    const Import imports[] = {ROUTE(CreateCompatibleDC),
                              ROUTE(CreateDCA),
                              ROUTE(GetDC),
                              ROUTE(GetWindowDC),
                              ROUTE(GetDCEx),
                              ROUTE(CreateCompatibleBitmap),
                              ROUTE(CreateBitmap),
                              ROUTE(CreateBitmapIndirect),
                              ROUTE(CreateDIBSection),
                              ROUTE(CreateDIBitmap),
                              ROUTE(LoadBitmapA),
                              ROUTE(LoadImageA),
                              ROUTE(CopyImage),
                              ROUTE(CreateSolidBrush),
                              ROUTE(CreateBrushIndirect),
                              ROUTE(CreatePatternBrush),
                              ROUTE(CreatePen),
                              ROUTE(CreatePenIndirect),
                              ROUTE(CreateFontA),
                              ROUTE(CreateFontIndirectA),
                              ROUTE(CreateRectRgn),
                              ROUTE(CreateRectRgnIndirect),
                              ROUTE(DeleteObject),
                              ROUTE(DeleteDC),
                              ROUTE(ReleaseDC)};
    // A null name gives the executable's own image, so calls made from DLLs are not routed.
    auto* pBase = reinterpret_cast<BYTE*>(::GetModuleHandleA(nullptr));
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        pBase + reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* pDll = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + dir.VirtualAddress);
         pDll->Name; ++pDll) {
        // Names are read from OriginalFirstThunk when it exists, because the loader overwrites the
        // FirstThunk slots with addresses; the two arrays run in step.
        const DWORD nNames = pDll->OriginalFirstThunk ? pDll->OriginalFirstThunk : pDll->FirstThunk;
        auto* pName = reinterpret_cast<const IMAGE_THUNK_DATA*>(pBase + nNames);
        auto* pSlot = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pDll->FirstThunk);
        // Both arrays end at a zero entry.
        for (; pName->u1.AddressOfData; ++pName, ++pSlot) {
            // An import by ordinal has no name to match.
            if (IMAGE_SNAP_BY_ORDINAL(pName->u1.Ordinal))
                continue;
            const char* pszName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pName->u1.AddressOfData)->Name;
            for (const Import& import : imports) {
                if (std::strcmp(pszName, import.pszName) != 0)
                    continue;
                // Import slots may be read-only, so only this one pointer is made writable and its
                // old protection is restored straight after.
                DWORD nOldProtect = 0;
                ::VirtualProtect(&pSlot->u1.Function, sizeof(pSlot->u1.Function), PAGE_READWRITE,
                                 &nOldProtect);
                *import.ppOriginal = reinterpret_cast<void*>(pSlot->u1.Function);
                // The slot's current address was saved just above, so the wrapper can call through
                // to it.
                pSlot->u1.Function = reinterpret_cast<ULONG_PTR>(import.pCounted);
                ::VirtualProtect(&pSlot->u1.Function, sizeof(pSlot->u1.Function), nOldProtect, &nOldProtect);
            }
        }
    }
}

// Routed before main, so that a handle made before the first check and freed during one
// does not make the count look lower than it is.
const bool s_bRouted = (RouteImports(), true);

} // namespace

// The size and the serial are read under one lock, so they come from the same moment.
GdiLeakCheck::GdiLeakCheck()
{
    Counter& counter = TheCounter();
    std::lock_guard<std::mutex> lock(counter.mutex);
    m_nLiveAtStart = static_cast<int>(counter.live.size());
    m_nSerialAtStart = counter.nSerial;
}

int GdiLeakCheck::Leaked() const
{
    Counter& counter = TheCounter();
    std::lock_guard<std::mutex> lock(counter.mutex);
    // Negative when handles that were alive at the start have been freed since.
    return static_cast<int>(counter.live.size()) - m_nLiveAtStart;
}

std::string GdiLeakCheck::Made() const
{
    std::map<std::string, int> counts;
    {
        Counter& counter = TheCounter();
        std::lock_guard<std::mutex> lock(counter.mutex);
        for (const auto& live : counter.live) {
            // Handles alive at the start are skipped, so they never appear in the text even though
            // Leaked counts them.
            if (live.second.nSerial > m_nSerialAtStart)
                ++counts[live.second.pszMaker];
        }
    }
    std::string text;
    for (const auto& count : counts)
        text += (text.empty() ? "" : ", ") + count.first + " x" + std::to_string(count.second);
    return text.empty() ? "nothing made since the start is alive" : "still alive: " + text;
}
