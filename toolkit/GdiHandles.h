#pragma once
// Scoped owners for the GDI objects and device contexts that the toolkit makes
// for the length of one call.

#include <windows.h>

// Owns a GDI object (bitmap, pen, brush) and deletes it.
template <class T> class GdiObject
{
public:
    explicit GdiObject(T h = nullptr) : m_h(h) {}
    ~GdiObject() { Reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    T Get() const { return m_h; }
    operator T() const { return m_h; }
    T* Out()
    {
        Reset();
        return &m_h;
    }
    void Reset(T h = nullptr)
    {
        if (m_h)
            DeleteObject(m_h);
        m_h = h;
    }

private:
    T m_h; // owned
};

using ScopedBitmap = GdiObject<HBITMAP>;

// A window's device context from GetDC (client) or GetWindowDC (whole window);
// a null window gives the screen.
class WindowDC
{
public:
    enum Area
    {
        Client,
        Whole
    };
    explicit WindowDC(HWND hWnd, Area area = Client)
        : m_hWnd(hWnd), m_hDC(area == Whole ? GetWindowDC(hWnd) : GetDC(hWnd))
    {
    }
    ~WindowDC()
    {
        if (m_hDC)
            ReleaseDC(m_hWnd, m_hDC);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    operator HDC() const { return m_hDC; }

private:
    HWND m_hWnd; // not owned
    HDC m_hDC;   // owned: released to m_hWnd
};

// A memory device context compatible with another one (null: the screen).
class MemoryDC
{
public:
    explicit MemoryDC(HDC hCompatible = nullptr) : m_hDC(CreateCompatibleDC(hCompatible)) {}
    ~MemoryDC()
    {
        if (m_hDC)
            DeleteDC(m_hDC);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    HDC Get() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

private:
    HDC m_hDC; // owned
};

// Selects an object into a device context and puts the previous one back.
class SelectedObject
{
public:
    SelectedObject(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC), m_hOld(SelectObject(hDC, hObject)) {}
    ~SelectedObject()
    {
        if (m_hOld && m_hOld != HGDI_ERROR)
            SelectObject(m_hDC, m_hOld);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_hDC;      // not owned
    HGDIOBJ m_hOld; // not owned: the device context's own object
};
