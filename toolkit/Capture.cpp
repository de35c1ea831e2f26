#include "toolkit/Capture.h"

#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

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
    WindowDC window(hWnd, WindowDC::Whole);
    *phBitmap = CreateCompatibleBitmap(window, x2 - x1 + 1, y2 - y1 + 1);
    bool bCopied = CopyArea(window, x1, y1, x2, y2, *phBitmap);
    // Drawn after the copy, so the frame is never part of it.
    if (bDrawFrame)
        DrawFrame(window, x1, y1, x2, y2, g_hPenGreen);
    return bCopied;
}

bool CropBitmap(HBITMAP hSource, int x1, int y1, int x2, int y2, HBITMAP* phBitmap)
{
    MemoryDC source;
    SelectedObject sourceBitmap(source, hSource);
    MemoryDC target(source.Get());
    *phBitmap = CreateCompatibleBitmap(source, x2 - x1 + 1, y2 - y1 + 1);
    SelectedObject targetBitmap(target, *phBitmap);
    BitBlt(target, 0, 0, x2 - x1 + 1, y2 - y1 + 1, source, x1, y1, SRCCOPY);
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

bool RecaptureWindowRect(HWND hWnd, HBITMAP& hCapture)
{
    if (hCapture)
        DeleteObject(hCapture);
    hCapture = nullptr;
    RECT rc;
    if (!GetWindowRect(hWnd, &rc))
        return false;
    // The screen's pixels as GrabArea on the desktop window gives them, held in a section so
    // that the searches read the capture in place.
    WindowDC screen(GetDesktopWindow(), WindowDC::Whole);
    BITMAPINFO info = TrueColorInfo(rc.right - rc.left + 1, rc.bottom - rc.top + 1, 24);
    void* pBits = nullptr;
    hCapture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    return hCapture && CopyArea(screen, rc.left, rc.top, rc.right, rc.bottom, hCapture);
}
