#pragma once
// Modal dialogs from dialog resources, and the exchange of values between a dialog's
// controls and its members.

#include <windows.h>

#include "framework/CString.h"
#include "framework/Wnd.h"

// Resource type of a dialog's initialisation data, stored under the dialog's own id: records
// of (WORD control id, WORD message, DWORD byte count, that many bytes of zero-terminated
// text), ended by a WORD 0. Each record is sent to its control when the dialog starts, for
// example CB_ADDSTRING to fill a list.
constexpr WORD kDialogInitResourceType = 240;

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }

    BOOL m_bSaveAndValidate; // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;         // the dialog; not owned
};

// Binds control nID to the object, once: the control's messages then go through the
// object's message map.
void DDX_Control(CDataExchange* pDX, int nID, CWnd& control);
void DDX_Check(CDataExchange* pDX, int nID, int& value);
void DDX_Text(CDataExchange* pDX, int nID, CString& value);

class CDialog : public CWnd
{
    DECLARE_MESSAGE_MAP()
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParent = nullptr);

    // Shows the dialog and handles its messages until EndDialog; returns EndDialog's
    // result, or -1 when the dialog could not be created.
    INT_PTR DoModal();
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual BOOL OnInitDialog();

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    virtual void OnOK();
    virtual void OnCancel();

private:
    bool PreTranslateInput(MSG* pMsg);
    void SendInitData();

    static constexpr int kRunning = -2;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd; // not owned
    int m_nModalResult = kRunning;
};
