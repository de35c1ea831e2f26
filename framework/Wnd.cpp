#include "framework/Wnd.h"

#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/App.h"
#include "framework/Gdi.h"

namespace {

// Windows and their objects; the UI thread alone creates and handles windows.
std::unordered_map<HWND, CWnd*> s_permanent;                // objects not owned
// Placeholder objects that FromHandle returns for windows with no permanent object; only m_hWnd is
// set.
std::unordered_map<HWND, std::unique_ptr<CWnd>> s_standIns; // owned

// Ends with the entry whose pfnCall is null, which is how DispatchMessage finds a map's end.
const MsgMapEntry s_noEntries[] = {{0, 0, 0, nullptr}};

bool Matches(const MsgMapEntry& entry, UINT message, WPARAM wParam)
{
    if (entry.nMessage != message)
        return false;
    // WM_COMMAND entries must match the id in the low word and the notification code in the high
    // word; every other entry matches by message alone.
    return message != WM_COMMAND || (entry.nID == LOWORD(wParam) && entry.nCode == HIWORD(wParam));
}

} // namespace

// ---- CCmdTarget ----

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // The end of every map chain: no entries and no base map, which stops DispatchMessage's outer
    // loop.
    static const MessageMap s_map = {nullptr, s_noEntries};
    return &s_map;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

bool CCmdTarget::DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Walks from the most derived class's map to its bases, so a derived entry hides a base entry
    // for the same message.
    for (const MessageMap* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const MsgMapEntry* entry = map->pEntries; entry->pfnCall; ++entry) {
            if (Matches(*entry, message, wParam)) {
                *pResult = entry->pfnCall(this, wParam, lParam);
                return true;
            }
        }
    }
    return false;
}

// ---- CWnd ----

CWnd::~CWnd()
{
    if (!m_hWnd)
        return;
    // A window this object created is destroyed with it; one that was only subclassed gets its old
    // procedure back and stays alive.
    if (m_bCreated)
        ::DestroyWindow(m_hWnd);
    else
        UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    auto it = s_permanent.find(hWnd);
    return it == s_permanent.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    auto it = s_standIns.find(hWnd);
    if (it != s_standIns.end())
        return it->second.get();
    // A stand-in holds nothing but the handle; those of windows that are gone are dropped
    // here, so the table stays as small as the set of live windows that were asked for.
    for (auto dead = s_standIns.begin(); dead != s_standIns.end();)
        dead = ::IsWindow(dead->first) ? std::next(dead) : s_standIns.erase(dead);
    auto pWnd = std::make_unique<CWnd>();
    pWnd->m_hWnd = hWnd;
    // The pointer stays valid until a later FromHandle finds the window gone or Attach takes the
    // handle.
    return s_standIns.emplace(hWnd, std::move(pWnd)).first->second.get();
}

void CWnd::Attach(HWND hWnd)
{
    m_hWnd = hWnd;
    s_permanent[hWnd] = this;
    s_standIns.erase(hWnd);
}

void CWnd::Detach()
{
    s_permanent.erase(m_hWnd);
    m_hWnd = nullptr;
    // Clearing all of this lets the destructor skip the old handle and lets the object take
    // another window.
    m_pfnSuper = nullptr;
    m_bCreated = false;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, const char* pszClass, const char* pszText, DWORD dwStyle, int x, int y,
                    int cx, int cy, HWND hParent)
{
    HWND hWnd = ::CreateWindowExA(dwExStyle, pszClass, pszText, dwStyle, x, y, cx, cy, hParent, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
    if (!hWnd)
        return FALSE;
    // Messages sent during CreateWindowExA itself reach only the class's own procedure; routing
    // starts after this point.
    Attach(hWnd);
    RouteThroughMap();
    m_bCreated = true;
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Fails on a null handle, when this object already has a window, or when another object
    // already owns the handle.
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    Attach(hWnd);
    // Runs while the window still has its original procedure.
    PreSubclassWindow();
    RouteThroughMap();
    return TRUE;
}

void CWnd::RouteThroughMap()
{
    // SetWindowLongPtrA returns the previous procedure, which DefWindowProc calls for unhandled
    // messages.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StdWndProc)));
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, nID));
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    if (hWnd && m_pfnSuper)
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    Detach();
    return hWnd;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

LRESULT CALLBACK CWnd::StdWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);

    const MSG msg = {hWnd, message, wParam, lParam, 0, {0, 0}};
    // Saving and restoring the outer message keeps Default right when a handler causes a nested
    // message to the same window.
    const MSG* pOuter = pWnd->m_pCurrentMsg;
    pWnd->m_pCurrentMsg = &msg;
    LRESULT result = 0;
    // No exception may unwind through the system's frames that called us.
    try {
        result = pWnd->WindowProc(message, wParam, lParam);
    } catch (const std::exception& e) {
        ::OutputDebugStringA(e.what());
    }
    pWnd->m_pCurrentMsg = pOuter;
    // Detaches only if the object is still bound to this handle.
    if (message == WM_NCDESTROY && pWnd->m_hWnd == hWnd)
        pWnd->Detach();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Owner-draw goes first to the control's own object; menu items have no control window, so
    // ODT_MENU is skipped.
    if (message == WM_DRAWITEM && lParam) {
        const auto* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        CWnd* pChild = pItem->CtlType == ODT_MENU ? nullptr : FromHandlePermanent(pItem->hwndItem);
        if (pChild && pChild->OnChildNotify(message, wParam, lParam, &result))
            return result;
    }
    if (DispatchMessage(message, wParam, lParam, &result))
        return result;
    // Menu commands that no window handles are the application's (exit, help).
    CWinApp* pApp = AfxGetApp();
    // lParam 0 marks a command from a menu or accelerator rather than from a control.
    if (message == WM_COMMAND && lParam == 0 && pApp &&
        pApp->DispatchMessage(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Outside a message handler there is no current message, and Default returns 0.
    return m_pCurrentMsg ? DefWindowProc(m_pCurrentMsg->message, m_pCurrentMsg->wParam, m_pCurrentMsg->lParam)
                         : 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetOwner() const
{
    HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    return FromHandle(hOwner ? hOwner : ::GetParent(m_hWnd));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = GetStyle();
    DWORD dwNew = (dwStyle & ~dwRemove) | dwAdd;
    // Returns FALSE and skips SetWindowPos when the style would not change.
    if (dwStyle == dwNew)
        return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(dwNew));
    // With nFlags 0 the new style is only stored, with no frame update.
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       nFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

// A RECT is two POINTs in a row, so converting both corners in place converts the rectangle.
void CWnd::ScreenToClient(RECT* pRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&pRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&pRect->right));
}

CString CWnd::GetWindowText() const
{
    std::vector<char> text(static_cast<size_t>(::GetWindowTextLengthA(m_hWnd)) + 1);
    // The length asked for can be more than is copied, so the count GetWindowTextA returns sets
    // the result's length.
    int n = ::GetWindowTextA(m_hWnd, text.data(), static_cast<int>(text.size()));
    return CString(text.data(), n);
}
