#pragma once
// Windows as objects: CObject, CCmdTarget with its message map, and CWnd.
//
// A message map is a static table of entries (window message, or WM_COMMAND with a
// notification code and a control or command id) -> a small function that unpacks the
// message's parameters and calls the handler. Each class that has a map returns it from
// GetMessageMap, chained to its base class's map; dispatch walks the chain from the most
// derived class and falls back to the window's default processing.

#include <windows.h>

#include "framework/CString.h"

class CCmdTarget;
class CDC;
class CWnd;

struct MsgMapEntry
{
    UINT nMessage; // window message; WM_COMMAND for commands and control notifications
    UINT nCode;    // WM_COMMAND only: notification code (0 for menu commands and BN_CLICKED)
    UINT nID;      // WM_COMMAND only: the control or command id
    LRESULT (*pfnCall)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);
};

struct MessageMap
{
    const MessageMap* (*pfnGetBaseMap)(); // null for the root of the chain
    const MsgMapEntry* pEntries;          // ends with an entry whose pfnCall is null
};

// clang-format off

// DECLARE_MESSAGE_MAP() goes in the class definition, and in its .cpp file
// MESSAGE_MAP(theClass, baseClass, entries...); inside the entries the class is named ThisClass.
#define DECLARE_MESSAGE_MAP()                                                  \
protected:                                                                     \
    static const MessageMap* GetThisMessageMap();                              \
public:                                                                        \
    const MessageMap* GetMessageMap() const override;

#define MESSAGE_MAP(theClass, baseClass, ...)                                  \
    const MessageMap* theClass::GetMessageMap() const                          \
    {                                                                          \
        return GetThisMessageMap();                                            \
    }                                                                          \
    const MessageMap* theClass::GetThisMessageMap()                            \
    {                                                                          \
        using ThisClass = theClass;                                            \
        static const MsgMapEntry s_entries[] = {__VA_ARGS__, {0, 0, 0, nullptr}}; \
        static const MessageMap s_map = {&baseClass::GetThisMessageMap, s_entries}; \
        return &s_map;                                                         \
    }

// An entry whose body unpacks wParam and lParam for self, the object, and returns the result.
#define MAP_ENTRY(msg, body)                                                   \
    {msg, 0, 0, [](CCmdTarget* p, WPARAM wParam, LPARAM lParam) -> LRESULT {   \
         auto* self = static_cast<ThisClass*>(p);                              \
         (void)self;                                                           \
         (void)wParam;                                                         \
         (void)lParam;                                                         \
         body                                                                  \
     }}

#define MAP_NOTIFY(code, id, memberFxn)                                        \
    {WM_COMMAND, code, id, [](CCmdTarget* p, WPARAM, LPARAM) -> LRESULT {      \
         static_cast<ThisClass*>(p)->memberFxn();                              \
         return 0;                                                             \
     }}

// Commands (menu items, buttons) and control notifications: void handler().
#define ON_COMMAND(id, memberFxn) MAP_NOTIFY(0, id, memberFxn)
// A command that calls a free function, with no handler of the window's own between.
#define ON_COMMAND_CALL(id, fxn)                                               \
    {WM_COMMAND, 0, id, [](CCmdTarget*, WPARAM, LPARAM) -> LRESULT {           \
         fxn();                                                                \
         return 0;                                                             \
     }}
#define ON_BN_CLICKED(id, memberFxn) MAP_NOTIFY(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) MAP_NOTIFY(CBN_SELCHANGE, id, memberFxn)

// A message of the program's own: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(msg, memberFxn) MAP_ENTRY(msg, return self->memberFxn(wParam, lParam);)

// Window messages, each with its handler's usual name and parameters.
#define ON_WM_PAINT() MAP_ENTRY(WM_PAINT, self->OnPaint(); return 0;)
#define ON_WM_CLOSE() MAP_ENTRY(WM_CLOSE, self->OnClose(); return 0;)
#define ON_WM_ERASEBKGND()                                                     \
    MAP_ENTRY(WM_ERASEBKGND,                                                   \
              CDC dc(reinterpret_cast<HDC>(wParam));                           \
              return self->OnEraseBkgnd(&dc);)
#define ON_WM_SIZE()                                                           \
    MAP_ENTRY(WM_SIZE,                                                         \
              self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); \
              return 0;)
#define ON_WM_TIMER()                                                          \
    MAP_ENTRY(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
#define ON_WM_SYSCOMMAND()                                                     \
    MAP_ENTRY(WM_SYSCOMMAND, self->OnSysCommand(static_cast<UINT>(wParam), lParam); return 0;)
#define ON_WM_QUERYDRAGICON()                                                  \
    MAP_ENTRY(WM_QUERYDRAGICON, return reinterpret_cast<LRESULT>(self->OnQueryDragIcon());)
#define ON_WM_MOUSEMOVE()                                                      \
    MAP_ENTRY(WM_MOUSEMOVE, self->OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam)); return 0;)
#define ON_WM_LBUTTONDOWN()                                                    \
    MAP_ENTRY(WM_LBUTTONDOWN, self->OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam)); return 0;)
#define ON_WM_KILLFOCUS()                                                      \
    MAP_ENTRY(WM_KILLFOCUS,                                                    \
              self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
              return 0;)
#define ON_WM_CAPTURECHANGED()                                                 \
    MAP_ENTRY(WM_CAPTURECHANGED,                                               \
              self->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))); \
              return 0;)
#define ON_WM_SETCURSOR()                                                      \
    MAP_ENTRY(WM_SETCURSOR,                                                    \
              return self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), \
                                       LOWORD(lParam), HIWORD(lParam));)
#define ON_WM_HSCROLL()                                                        \
    MAP_ENTRY(WM_HSCROLL,                                                      \
              self->OnHScroll(LOWORD(wParam), HIWORD(wParam),                  \
                              CWnd::FromHandle(reinterpret_cast<HWND>(lParam))); \
              return 0;)

// clang-format on

// A client or screen point; built from a mouse message's lParam with signed coordinates.
struct CPoint : POINT
{
    CPoint(int x0 = 0, int y0 = 0) : POINT{x0, y0} {}
    explicit CPoint(LPARAM lParam)
        : POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}
    {
    }
};

class CObject
{
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;
};

class CCmdTarget : public CObject
{
public:
    virtual const MessageMap* GetMessageMap() const;

    // Runs the handler of the first entry in the chain that matches; false when none does.
    bool DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

protected:
    static const MessageMap* GetThisMessageMap();
};

class CWnd : public CCmdTarget
{
public:
    CWnd() = default;
    // Destroys a window that this object created; a subclassed window is handed back to its
    // own window procedure and lives on.
    ~CWnd() override;

    HWND m_hWnd = nullptr; // the window this object stands for; owned only when m_bCreated
    operator HWND() const { return m_hWnd; }

    // The object bound to a window; for a window without one, a stand-in that holds only
    // the handle and lasts as long as the window. Null for a null handle.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);

    BOOL CreateEx(DWORD dwExStyle, const char* pszClass, const char* pszText, DWORD dwStyle, int x, int y,
                  int cx, int cy, HWND hParent);
    BOOL DestroyWindow();

    // Binds this object to an existing window and routes its messages through the map;
    // unhandled ones go on to the window's original procedure.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    virtual void PreSubclassWindow() {}
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // A notification sent to the parent about this control (WM_DRAWITEM), handed back to
    // the control; TRUE when handled.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The default processing of the message being handled.
    LRESULT Default();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }

    CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
    CWnd* GetOwner() const;
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    void GetClientRect(RECT* pRect) const { ::GetClientRect(m_hWnd, pRect); }
    void GetWindowRect(RECT* pRect) const { ::GetWindowRect(m_hWnd, pRect); }
    void ScreenToClient(POINT* pPoint) const { ::ScreenToClient(m_hWnd, pPoint); }
    void ScreenToClient(RECT* pRect) const;
    void ClientToScreen(POINT* pPoint) const { ::ClientToScreen(m_hWnd, pPoint); }
    void MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, cx, cy, bRepaint);
    }
    BOOL SetWindowPos(HWND hAfter, int x, int y, int cx, int cy, UINT nFlags)
    {
        return ::SetWindowPos(m_hWnd, hAfter, x, y, cx, cy, nFlags);
    }
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void SetWindowText(const char* pszText) { ::SetWindowTextA(m_hWnd, pszText); }
    CString GetWindowText() const;
    void SetDlgItemText(int nID, const char* pszText) { ::SetDlgItemTextA(m_hWnd, nID, pszText); }
    void CheckDlgButton(int nID, UINT nCheck) { ::CheckDlgButton(m_hWnd, nID, nCheck); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
    void InvalidateRect(const RECT* pRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, pRect, bErase); }
    UINT_PTR SetTimer(UINT_PTR nID, UINT nElapse) { return ::SetTimer(m_hWnd, nID, nElapse, nullptr); }
    BOOL KillTimer(UINT_PTR nID) { return ::KillTimer(m_hWnd, nID); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

protected:
    static LRESULT CALLBACK StdWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND hWnd);
    void Detach();
    // Puts StdWndProc in front of the window's own procedure.
    void RouteThroughMap();

    bool m_bCreated = false;            // CreateEx made the window, so this object destroys it
    WNDPROC m_pfnSuper = nullptr;       // the window's own procedure, for default processing
    const MSG* m_pCurrentMsg = nullptr; // the message being handled, for Default()
};
