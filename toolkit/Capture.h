#pragma once
// Window-system side of the screen toolkit: capturing screen and window pixels into
// bitmaps, cutting areas of bitmaps, loading bitmap resources, and debug frames.
// Rectangles are inclusive on both ends unless said otherwise. A function that makes
// a bitmap hands it to the caller, who deletes it.

#include <windows.h>

HBITMAP LoadBitmapResource(WORD nId);
// A memory device context kept for the whole run of the calling thread, for GetDIBits into
// 24- or 32-bit rows, where the context's contents play no part; it spares fetching a screen
// context for each conversion.
HDC TrueColorDC();
// The header of uncompressed rows of 24 or 32 bits per pixel; a negative height stores them
// from the top down.
BITMAPINFO TrueColorInfo(int nWidth, int nHeight, WORD nBpp);
SIZE GetBitmapSize(HBITMAP hBitmap);
void DrawFrame(HDC hDC, int l, int t, int r, int b, HPEN hPen);
void DrawFrameOnBitmap(HBITMAP hBitmap, int l, int t, int r, int b);
// A cut or capture of an inverted area, or of one too large for a bitmap, fails with no bitmap.
bool CaptureWindowArea(HWND hWnd, int x1, int y1, int x2, int y2, HBITMAP* phBitmap, bool bDrawFrame);
bool CropBitmap(HBITMAP hSource, int x1, int y1, int x2, int y2, HBITMAP* phBitmap);
// The same cut into hBitmap, whose bitmap is kept while it has the area's size and replaced
// (the old one deleted) otherwise; a failed cut leaves no bitmap.
bool RecropBitmap(HBITMAP hSource, int x1, int y1, int x2, int y2, HBITMAP& hBitmap);
// The desktop window captures the live screen; any other window stands for the game
// window, whose area is cut from g_hGameCapture in game-window coordinates.
bool GrabArea(HWND hWnd, int x1, int y1, int x2, int y2, HBITMAP* phBitmap, bool bDrawFrame);
// The rectangle's right and bottom are exclusive here.
bool CopyDcRect(HDC hDC, RECT rc, HBITMAP* phBitmap);
HBITMAP LoadBitmapPart(int x1, int y1, int x2, int y2, WORD nId);
// Replaces the capture with the screen under the window's outer rectangle plus one
// column on the right and one row at the bottom; what lies off the screen stays black. The
// capture's bitmap is reused while the window keeps its size. prcWindow, when given,
// receives the outer rectangle the capture shows, or an empty one when the capture failed.
bool RecaptureWindowRect(HWND hWnd, HBITMAP& hCapture, RECT* prcWindow = nullptr);
