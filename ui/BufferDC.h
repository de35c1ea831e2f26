#pragma once
// The paint DC of one WM_PAINT that draws into an off-screen bitmap of the client area and
// puts it on the screen in one blit when it goes. Nothing in the buffer is cleared: the
// user paints every pixel of the client area.

#include <windows.h>

#include "framework/Gdi.h"

class CBufferDC : public CPaintDC
{
public:
    explicit CBufferDC(CWnd* pWnd);
    ~CBufferDC() override;
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;

    // Copies the buffer to the window.
    void Flush();

private:
    HDC m_hPaintDC;       // not owned: BeginPaint's DC, set aside while drawing goes to the buffer
    HDC m_hPaintAttribDC; // not owned: its attribute DC
    HDC m_hMemDC;         // owned
    HBITMAP m_hBuffer;    // owned: client width x client height, compatible with the paint DC
    HGDIOBJ m_hOldBitmap; // not owned: the memory DC's own bitmap
    RECT m_rcClient;
};
