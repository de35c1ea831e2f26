#include "toolkit/Capture.h"

#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

HBITMAP LoadBitmapResource(WORD nId)
{
    return LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(nId));
}

HDC TrueColorDC()
{
    // One per thread, since a device context serves one thread at a time.
    thread_local MemoryDC memory;
    return memory;
}

BITMAPINFO TrueColorInfo(int nWidth, int nHeight, WORD nBpp)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = nBpp;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

SIZE GetBitmapSize(HBITMAP hBitmap)
{
    BITMAP bm = {};
    GetObject(hBitmap, sizeof(bm), &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

void DrawFrame(HDC hDC, int l, int t, int r, int b, HPEN hPen)
{
    const POINT frame[] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    SelectedObject pen(hDC, hPen);
    Polyline(hDC, frame, 5);
}

void DrawFrameOnBitmap(HBITMAP hBitmap, int l, int t, int r, int b)
{
    MemoryDC memory;
    SelectedObject bitmap(memory, hBitmap);
    DrawFrame(memory, l, t, r, b, g_hPenGreen);
}

namespace {

// The longest side of a bitmap that a cut or capture makes, as the window system allows it.
const int kMaxBitmapSide = 32767;

// The size of an inclusive area, or false when it is inverted or too large for a bitmap.
bool AreaSize(int x1, int y1, int x2, int y2, int& nWidth, int& nHeight)
{
    const int64_t w = int64_t(x2) - x1 + 1, h = int64_t(y2) - y1 + 1;
    if (w <= 0 || h <= 0 || w > kMaxBitmapSide || h > kMaxBitmapSide)
        return false;
    nWidth = static_cast<int>(w);
    nHeight = static_cast<int>(h);
    return true;
}

// Copies the inclusive area of the device context into the bitmap at (0, 0).
bool CopyArea(HDC hSource, int x1, int y1, int x2, int y2, HBITMAP hTarget)
{
    MemoryDC memory(hSource);
    SelectedObject target(memory, hTarget);
    return BitBlt(memory, 0, 0, x2 - x1 + 1, y2 - y1 + 1, hSource, x1, y1, SRCCOPY) != 0;
}

} // namespace

bool CaptureWindowArea(HWND hWnd, int x1, int y1, int x2, int y2, HBITMAP* phBitmap, bool bDrawFrame)
{
    int nWidth, nHeight;
    *phBitmap = nullptr;
    if (!AreaSize(x1, y1, x2, y2, nWidth, nHeight))
        return false;
    WindowDC window(hWnd, WindowDC::Whole);
    *phBitmap = CreateCompatibleBitmap(window, nWidth, nHeight);
    bool bCopied = *phBitmap && CopyArea(window, x1, y1, x2, y2, *phBitmap);
    // Drawn after the copy, so the frame is never part of it.
    if (bDrawFrame)
        DrawFrame(window, x1, y1, x2, y2, g_hPenGreen);
    return bCopied;
}

bool CropBitmap(HBITMAP hSource, int x1, int y1, int x2, int y2, HBITMAP* phBitmap)
{
    *phBitmap = nullptr;
    return RecropBitmap(hSource, x1, y1, x2, y2, *phBitmap);
}

bool RecropBitmap(HBITMAP hSource, int x1, int y1, int x2, int y2, HBITMAP& hBitmap)
{
    int nWidth, nHeight;
    const bool bSized = AreaSize(x1, y1, x2, y2, nWidth, nHeight);
    const SIZE size = GetBitmapSize(hBitmap);
    if (hBitmap && (!bSized || size.cx != nWidth || size.cy != nHeight)) {
        DeleteObject(hBitmap);
        hBitmap = nullptr;
    }
    if (!bSized)
        return false;
    MemoryDC source;
    SelectedObject sourceBitmap(source, hSource);
    MemoryDC target(source.Get());
    if (!hBitmap)
        hBitmap = CreateCompatibleBitmap(source, nWidth, nHeight);
    if (!hBitmap)
        return false;
    SelectedObject targetBitmap(target, hBitmap);
    BitBlt(target, 0, 0, nWidth, nHeight, source, x1, y1, SRCCOPY);
    return true;
}

bool GrabArea(HWND hWnd, int x1, int y1, int x2, int y2, HBITMAP* phBitmap, bool bDrawFrame)
{
    if (hWnd != GetDesktopWindow())
        return CropBitmap(g_hGameCapture, x1, y1, x2, y2, phBitmap);
    return CaptureWindowArea(hWnd, x1, y1, x2, y2, phBitmap, bDrawFrame);
}

bool CopyDcRect(HDC hDC, RECT rc, HBITMAP* phBitmap)
{
    int nWidth = rc.right - rc.left;
    int nHeight = rc.bottom - rc.top;
    MemoryDC memory(hDC);
    *phBitmap = CreateCompatibleBitmap(hDC, nWidth, nHeight);
    SelectedObject bitmap(memory, *phBitmap);
    return BitBlt(memory, 0, 0, nWidth, nHeight, hDC, rc.left, rc.top, SRCCOPY) != 0;
}

HBITMAP LoadBitmapPart(int x1, int y1, int x2, int y2, WORD nId)
{
    ScopedBitmap resource(LoadBitmapResource(nId));
    if (!resource)
        return nullptr;
    int nWidth = x2 + 1 - x1;
    int nHeight = y2 + 1 - y1;

    WindowDC screen(nullptr);
    MemoryDC source(screen);
    SelectedObject sourceBitmap(source, resource);
    ScopedBitmap part(CreateCompatibleBitmap(source, nWidth, nHeight));
    MemoryDC target(screen);
    SelectedObject targetBitmap(target, part);
    BitBlt(target, 0, 0, nWidth, nHeight, source, x1, y1, SRCCOPY);

    HBITMAP hResult = nullptr;
    CopyDcRect(target, RECT{0, 0, nWidth, nHeight}, &hResult);
    return hResult;
}

namespace {

// Rows copied from the screen per BitBlt: one large read of the screen costs several times
// what the same rows cost in strips.
const int kCaptureStripRows = 64;

// A 24-bit section of the size, kept when the capture already is one: a fresh block of
// several megabytes each frame costs more than the copy into it.
bool PrepareCapture(HBITMAP& hCapture, HDC hScreen, int nWidth, int nHeight)
{
    DIBSECTION section;
    if (hCapture && GetObject(hCapture, sizeof(section), &section) == sizeof(section) &&
        section.dsBm.bmBits && section.dsBm.bmBitsPixel == 24 && section.dsBm.bmWidth == nWidth &&
        section.dsBm.bmHeight == nHeight)
        return true;
    if (hCapture)
        DeleteObject(hCapture);
    BITMAPINFO info = TrueColorInfo(nWidth, nHeight, 24);
    void* pBits = nullptr;
    hCapture = CreateDIBSection(hScreen, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    return hCapture != nullptr;
}

void ClearToBlack(HBITMAP hCapture)
{
    DIBSECTION section;
    GetObject(hCapture, sizeof(section), &section);
    GdiFlush();
    std::memset(section.dsBm.bmBits, 0, size_t(section.dsBm.bmWidthBytes) * section.dsBm.bmHeight);
}

} // namespace

bool RecaptureWindowRect(HWND hWnd, HBITMAP& hCapture, RECT* prcWindow)
{
    RECT rc;
    if (prcWindow)
        SetRectEmpty(prcWindow);
    if (!GetWindowRect(hWnd, &rc)) {
        if (hCapture)
            DeleteObject(hCapture);
        hCapture = nullptr;
        return false;
    }
    // The screen's pixels as GrabArea on the desktop window gives them, held in a section so
    // that the searches read the capture in place.
    WindowDC screen(GetDesktopWindow(), WindowDC::Whole);
    if (!PrepareCapture(hCapture, screen, rc.right - rc.left + 1, rc.bottom - rc.top + 1))
        return false;

    // Only what lies on the screen is copied, at its place in the capture; the rest is black.
    // A copy that reaches beyond the screen fails or comes out black as a whole.
    const RECT rcScreen = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                           GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                           GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const RECT rcCapture = {rc.left, rc.top, rc.right + 1, rc.bottom + 1};
    RECT rcVisible;
    if (!IntersectRect(&rcVisible, &rcCapture, &rcScreen) || !EqualRect(&rcVisible, &rcCapture))
        ClearToBlack(hCapture);
    bool bCopied = true;
    if (!IsRectEmpty(&rcVisible)) {
        MemoryDC memory(screen);
        SelectedObject target(memory, hCapture);
        for (int y = rcVisible.top; y < rcVisible.bottom && bCopied; y += kCaptureStripRows) {
            const int nRows = std::min(kCaptureStripRows, int(rcVisible.bottom - y));
            bCopied = BitBlt(memory, rcVisible.left - rc.left, y - rc.top, rcVisible.right - rcVisible.left,
                             nRows, screen, rcVisible.left, y, SRCCOPY) != 0;
        }
    }
    if (bCopied && prcWindow)
        *prcWindow = rc;
    return bCopied;
}
