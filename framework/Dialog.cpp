#include "framework/Dialog.h"

#include "framework/App.h"
#include "framework/Controls.h"

// ---- data exchange ----

void DDX_Control(CDataExchange* pDX, int nID, CWnd& control)
{
    if (!control.m_hWnd)
        control.SubclassDlgItem(nID, pDX->m_pDlgWnd);
}

void DDX_Check(CDataExchange* pDX, int nID, int& value)
{
    HWND hCtrl = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nID);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hCtrl, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(hCtrl, BM_SETCHECK, value, 0);
}

void DDX_Text(CDataExchange* pDX, int nID, CString& value)
{
    CWnd* pCtrl = pDX->m_pDlgWnd->GetDlgItem(nID);
    if (!pCtrl)
        return;
    if (pDX->m_bSaveAndValidate)
        value = pCtrl->GetWindowText();
    else
        pCtrl->SetWindowText(value);
}

// ---- CDialog ----

namespace {

CDialog* s_pCreating = nullptr; // the dialog whose window is being created; not owned

// Binds the dialog object to its window as the window is created, so that the object sees
// every message from the first WM_SIZE on.
LRESULT CALLBACK BindOnCreate(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && s_pCreating) {
        CDialog* pDialog = s_pCreating;
        s_pCreating = nullptr;
        pDialog->SubclassWindow(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// The dialog manager calls this only from the default processing of a message that the
// object's message map has had already: there is nothing to add.
INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

} // namespace

// clang-format off
MESSAGE_MAP(CDialog, CWnd,
    MAP_ENTRY(WM_INITDIALOG, return self->OnInitDialog();),
    ON_COMMAND(IDOK, OnOK),
    ON_COMMAND(IDCANCEL, OnCancel));
// clang-format on

CDialog::CDialog(UINT nIDTemplate, CWnd* pParent) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParent) {}

INT_PTR CDialog::DoModal()
{
    EnsureCommonControls();
    // Without a parent the dialog belongs to the application's main window, which stays
    // disabled while the dialog runs.
    HWND hOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    CWinApp* pApp = AfxGetApp();
    if (!hOwner && pApp && pApp->m_pMainWnd && pApp->m_pMainWnd != this)
        hOwner = pApp->m_pMainWnd->m_hWnd;

    bool bOwnerEnabled = hOwner && ::IsWindowEnabled(hOwner);
    if (bOwnerEnabled)
        ::EnableWindow(hOwner, FALSE);
    m_nModalResult = kRunning;
    s_pCreating = this;
    HHOOK hHook = ::SetWindowsHookExA(WH_CBT, &BindOnCreate, nullptr, ::GetCurrentThreadId());
    HWND hWnd = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), hOwner,
                                     &NoDialogProc, 0);
    ::UnhookWindowsHookEx(hHook);
    s_pCreating = nullptr;
    if (!hWnd || hWnd != m_hWnd) {
        if (hWnd)
            ::DestroyWindow(hWnd);
        if (bOwnerEnabled)
            ::EnableWindow(hOwner, TRUE);
        return -1;
    }
    if (m_nModalResult == kRunning && !(GetStyle() & WS_VISIBLE))
        ShowWindow(SW_SHOWNORMAL);

    MSG msg;
    while (m_nModalResult == kRunning && m_hWnd) {
        BOOL bGot = ::GetMessageA(&msg, nullptr, 0, 0);
        if (bGot <= 0) {
            if (bGot == 0)
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!PreTranslateInput(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    if (m_nModalResult == kRunning)
        m_nModalResult = -1;

    // The owner is enabled before this window goes, so that activation returns to it.
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (bOwnerEnabled)
        ::EnableWindow(hOwner, TRUE);
    if (hOwner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hOwner);
    DestroyWindow();
    return m_nModalResult;
}

bool CDialog::PreTranslateInput(MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return true;
        if (hWnd == m_hWnd)
            break;
    }
    return ::IsDialogMessageA(m_hWnd, pMsg) != FALSE;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    PostMessage(WM_NULL);
}

BOOL CDialog::OnInitDialog()
{
    SendInitData();
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::SendInitData()
{
    HMODULE hModule = ::GetModuleHandleA(nullptr);
    HRSRC hInfo =
        ::FindResourceA(hModule, MAKEINTRESOURCEA(m_nIDTemplate), MAKEINTRESOURCEA(kDialogInitResourceType));
    const BYTE* pData =
        hInfo ? static_cast<const BYTE*>(::LockResource(::LoadResource(hModule, hInfo))) : nullptr;
    if (!pData)
        return;
    const BYTE* pEnd = pData + ::SizeofResource(hModule, hInfo);
    const size_t kHeader = 2 * sizeof(WORD) + sizeof(DWORD);
    while (pEnd - pData >= static_cast<ptrdiff_t>(kHeader)) {
        WORD nID, nMessage;
        DWORD nBytes;
        memcpy(&nID, pData, sizeof(WORD));
        memcpy(&nMessage, pData + sizeof(WORD), sizeof(WORD));
        memcpy(&nBytes, pData + 2 * sizeof(WORD), sizeof(DWORD));
        const BYTE* pText = pData + kHeader;
        // A record that runs past the resource or whose text is not terminated ends the list.
        if (nID == 0 || nBytes == 0 || nBytes > static_cast<DWORD>(pEnd - pText) || pText[nBytes - 1] != 0)
            break;
        ::SendDlgItemMessageA(m_hWnd, nID, nMessage, 0, reinterpret_cast<LPARAM>(pText));
        pData = pText + nBytes;
    }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
