/*
 * Runs real modal dialogs built from dialog resource 200 and checks how the framework routes
 * messages. Handlers are found through the message-map chain of derived classes, packed message
 * parameters reach handlers as typed arguments, and the object is bound before the first WM_SIZE.
 * Data exchange runs both ways, subclassed controls keep working, and a child dialog disables its
 * owner. Each test puts a script in m_script, which OnInitDialog runs once the controls exist. The
 * script sends or posts messages and ends the dialog, and DoModal's result and m_log are checked
 * afterwards. File dialogs are answered by a thread timer that acts on the active window.
 */
#include "framework/Dialog.h"
#include "framework/App.h"
#include "framework/Controls.h"
#include "framework/FileDialog.h"
#include "framework/Gdi.h"

#include <dlgs.h>

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Control IDs the tests look up in dialog 200: a check box, an edit, two buttons, a combo box and
// a slider.
const UINT kCheck = 201, kEdit = 202, kBaseButton = 203, kDerivedButton = 204, kCombo = 205, kSlider = 206;
// WM_APP + 1 lies in the application's private range, so no system message shares the value.
const UINT WM_PING = WM_APP + 1;

using Log = std::vector<std::string>;

// An edit control bound to an object that watches its messages and lets them through.
class CEditSpy : public CWnd
{
    DECLARE_MESSAGE_MAP()
public:
    explicit CEditSpy(Log& log) : m_log(log) {}
    // Returning FALSE lets the character go on to translation and dispatch, so the edit still
    // inserts it; the "abc" test depends on this.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_CHAR)
            m_log.push_back("edit sees char " + std::string(1, static_cast<char>(pMsg->wParam)));
        return FALSE;
    }

private:
    // Logs the text and then passes the message on through Default, so the edit still takes the
    // text.
    LRESULT OnSetText(WPARAM, LPARAM lParam)
    {
        m_log.push_back(std::string("edit set text ") + reinterpret_cast<const char*>(lParam));
        return Default();
    }
    Log& m_log;
};

// clang-format off
MESSAGE_MAP(CEditSpy, CWnd,
    ON_MESSAGE(WM_SETTEXT, OnSetText));
// clang-format on

class CBaseTestDlg : public CDialog
{
    DECLARE_MESSAGE_MAP()
public:
    // 200 is the resource ID of the dialog template.
    CBaseTestDlg() : CDialog(200) {}

    Log m_log;
    int m_bChecked = 0;
    CString m_strText;
    CString m_strEditAtCancel;
    // Initialised with m_log, which is declared above it; members are built in declaration order,
    // so the reference always points at a constructed log.
    CEditSpy m_edit{m_log};
    std::function<void(CBaseTestDlg&)> m_script; // run at the end of OnInitDialog

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Binding comes first so the edit is subclassed before DDX_Text fills it; the fill then
        // passes through CEditSpy and logs "edit set text ...".
        DDX_Control(pDX, kEdit, m_edit);
        DDX_Check(pDX, kCheck, m_bChecked);
        DDX_Text(pDX, kEdit, m_strText);
    }
    BOOL OnInitDialog() override
    {
        // The base call must run before the script, because scripts expect the controls already
        // filled from the members.
        CDialog::OnInitDialog();
        if (m_script)
            m_script(*this);
        return TRUE;
    }
    void OnCancel() override
    {
        // Reads the edit while the window still exists; the dialog ends in CDialog::OnCancel, and
        // a cancel copies nothing back to the members.
        m_strEditAtCancel = m_edit.GetWindowText();
        CDialog::OnCancel();
    }
    void OnBaseButton() { m_log.push_back("base 203"); }
    void OnSecondButton() { m_log.push_back("base 204"); }
    void OnTimer(UINT_PTR nID)
    {
        // Killed first so the handler runs once and posts only one IDOK.
        KillTimer(nID);
        m_log.push_back("timer " + std::to_string(nID));
        // Posted, so the dialog ends only after the messages already queued have been handled.
        PostMessage(WM_COMMAND, IDOK);
    }
};

// clang-format off
MESSAGE_MAP(CBaseTestDlg, CDialog,
    ON_BN_CLICKED(kBaseButton, OnBaseButton),
    ON_BN_CLICKED(kDerivedButton, OnSecondButton),
    ON_WM_TIMER());
// clang-format on

class CDerivedTestDlg : public CBaseTestDlg
{
    DECLARE_MESSAGE_MAP()
private:
    // It uses the same button ID as the base map, but the derived map is searched first, so
    // "derived 204" is logged and "base 204" never is.
    void OnSecondButton() { m_log.push_back("derived 204"); }
    LRESULT OnPing(WPARAM wParam, LPARAM lParam)
    {
        m_log.push_back("ping");
        // The result is the sum of the two parameters; sending 2 and 3 gives the 5 the test
        // checks.
        return static_cast<LRESULT>(wParam + lParam);
    }
};

// clang-format off
MESSAGE_MAP(CDerivedTestDlg, CBaseTestDlg,
    ON_BN_CLICKED(kDerivedButton, OnSecondButton),
    ON_MESSAGE(WM_PING, OnPing));
// clang-format on

// Logs what its window message handlers are handed.
class CMessageTestDlg : public CBaseTestDlg
{
    DECLARE_MESSAGE_MAP()
public:
    // LoadIcon with no module returns a shared system icon, so nothing needs to destroy it.
    HICON m_hIcon = ::LoadIconA(nullptr, IDI_APPLICATION);

private:
    // Formats like printf into one log line. va_end comes after FormatV because FormatV consumes
    // args.
    void Note(const char* pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        CString strLine;
        strLine.FormatV(pszFormat, args);
        va_end(args);
        m_log.push_back(strLine.str());
    }
    void OnClose()
    {
        Note("close");
        // Default runs the dialog's own WM_CLOSE processing, which cancels the dialog.
        Default();
    }
    // Nothing is passed to Default, so SC_MAXIMIZE (0xF030, printed "F030") is only logged and the
    // dialog is not maximised.
    void OnSysCommand(UINT nID, LPARAM lParam) { Note("syscommand %X %d", nID, static_cast<int>(lParam)); }
    // The returned handle becomes the LRESULT of the WM_QUERYDRAGICON message.
    HCURSOR OnQueryDragIcon() { return m_hIcon; }
    // The coordinates arrive signed: MAKELPARAM(-5, 7) must log x as -5, not 65531.
    void OnLButtonDown(UINT nFlags, CPoint point) { Note("lbuttondown %u %ld %ld", nFlags, point.x, point.y); }
    void OnMouseMove(UINT nFlags, CPoint point) { Note("mousemove %u %ld %ld", nFlags, point.x, point.y); }
    void OnHScroll(UINT nCode, UINT nPos, CWnd* pBar)
    {
        // Logs the ID of the sending control, 206 for the slider, or 0 when no control object came
        // with the message.
        Note("hscroll %u %u %d", nCode, nPos, pBar ? ::GetDlgCtrlID(*pBar) : 0);
    }
};

// clang-format off
MESSAGE_MAP(CMessageTestDlg, CBaseTestDlg,
    ON_WM_CLOSE(),
    ON_WM_SYSCOMMAND(),
    ON_WM_QUERYDRAGICON(),
    ON_WM_LBUTTONDOWN(),
    ON_WM_MOUSEMOVE(),
    ON_WM_HSCROLL());
// clang-format on

// Logs its first WM_SIZE and its initialisation, and ends at once.
class CSizeTestDlg : public CBaseTestDlg
{
    DECLARE_MESSAGE_MAP()
private:
    // Ends the dialog before it is shown. Any WM_SIZE sent while the window was created is already
    // in the log before "init".
    BOOL OnInitDialog() override
    {
        m_log.push_back("init");
        EndDialog(IDCANCEL);
        return TRUE;
    }
    void OnSize(UINT, int cx, int cy)
    {
        // Only the first entry is logged; "size" means a positive client size, "empty size" a zero
        // one.
        if (m_log.empty())
            m_log.push_back(cx > 0 && cy > 0 ? "size" : "empty size");
        Default();
    }
};

// clang-format off
MESSAGE_MAP(CSizeTestDlg, CBaseTestDlg,
    ON_WM_SIZE());
// clang-format on

void Click(CWnd& dlg, UINT nID)
{
    // Builds WM_COMMAND the way a real click arrives: the ID in the low word, BN_CLICKED in the
    // high word, and the button's HWND in lParam. Being posted, it runs from the modal loop after
    // the script returns.
    dlg.PostMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(dlg, nID)));
}

class TestApp : public CWinApp
{
public:
    // Tests create this object only so that AfxGetApp and m_pMainWnd refer to it.
    BOOL InitInstance() override { return FALSE; }
};

TEST(CDialog, HandlersComeThroughTheMapChain)
{
    CDerivedTestDlg dlg;
    LRESULT nPing = 0;
    dlg.m_script = [&](CBaseTestDlg& d) {
        Click(d, kBaseButton);
        Click(d, kDerivedButton);
        // Sent, so OnPing runs at once and "ping" is logged before the two clicks posted earlier.
        nPing = d.SendMessage(WM_PING, 2, 3);
        // A WM_TIMER is produced only when the queue holds nothing else, so "timer 7" always
        // follows both clicks.
        d.SetTimer(7, 10);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nPing, 5);
    // "edit set text " comes from the first exchange, which runs while m_strText is still empty.
    EXPECT_EQ(dlg.m_log, (Log{"edit set text ", "ping", "base 203", "derived 204", "timer 7"}));
    // After DoModal both the dialog and the subclassed edit are detached from their windows.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_edit.m_hWnd, nullptr);
}

TEST(CDialog, WindowMessagesArriveUnpacked)
{
    CMessageTestDlg dlg;
    LRESULT nDragIcon = 0;
    dlg.m_script = [&](CBaseTestDlg& d) {
        // Each message is sent directly, so its handler logs during the script, in the order the
        // messages are sent.
        d.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 12);
        nDragIcon = d.SendMessage(WM_QUERYDRAGICON);
        d.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 7));
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(300, -1));
        d.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 9),
                      reinterpret_cast<LPARAM>(::GetDlgItem(d, kSlider)));
        d.PostMessage(WM_CLOSE);
    };
    // The default processing of WM_CLOSE cancels the dialog.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(nDragIcon, reinterpret_cast<LRESULT>(dlg.m_hIcon));
    EXPECT_EQ(dlg.m_log, (Log{"edit set text ", "syscommand F030 12", "lbuttondown 1 -5 7",
                              "mousemove 0 300 -1", "hscroll 5 9 206", "close"}));
}

TEST(CDialog, ObjectIsBoundBeforeTheFirstSizeMessage)
{
    CSizeTestDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // "size" before "init" shows that the object already received WM_SIZE during window creation,
    // before OnInitDialog ran.
    EXPECT_EQ(dlg.m_log, (Log{"size", "init"}));
}

TEST(CDialog, ExchangesChecksAndTextBothWays)
{
    CBaseTestDlg dlg;
    // These values go into the controls when the dialog starts; after OK the controls' values are
    // read back into the members.
    dlg.m_bChecked = 1;
    dlg.m_strText = "hello";
    UINT nShownCheck = 0;
    CString strShownText;
    dlg.m_script = [&](CBaseTestDlg& d) {
        nShownCheck = ::IsDlgButtonChecked(d, kCheck);
        strShownText = d.GetDlgItem(kEdit)->GetWindowText();
        d.CheckDlgButton(kCheck, BST_UNCHECKED);
        d.SetDlgItemText(kEdit, "changed");
        // Closing with OK runs the exchange back, so the member checks below see the script's
        // changes.
        d.PostMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nShownCheck, BST_CHECKED);
    EXPECT_EQ(strShownText, "hello");
    EXPECT_EQ(dlg.m_bChecked, 0);
    EXPECT_EQ(dlg.m_strText, "changed");
}

TEST(CDialog, SubclassedEditStillEditsAndEscapeCancels)
{
    CBaseTestDlg dlg;
    dlg.m_strText = "ab";
    dlg.m_script = [](CBaseTestDlg& d) {
        // Puts the caret after "ab", so the posted character appends and gives "abc".
        d.m_edit.SendMessage(EM_SETSEL, 2, 2);
        // Posted rather than sent, so it passes through the modal loop, where PreTranslateMessage
        // sees it before dispatch.
        d.m_edit.PostMessage(WM_CHAR, 'c', 1);
        // Dialog message handling turns Escape into IDCANCEL for the dialog, which reaches
        // OnCancel.
        d.m_edit.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_log, (Log{"edit set text ab", "edit sees char c"}));
    EXPECT_EQ(dlg.m_strEditAtCancel, "abc");
    // Cancel leaves the members as they were.
    EXPECT_EQ(dlg.m_strText, "ab");
}

TEST(CDialog, FillsListsFromItsInitialisationData)
{
    CBaseTestDlg dlg;
    std::vector<std::string> items;
    dlg.m_script = [&](CBaseTestDlg& d) {
        // The combo box's items come from the dialog resource, not from code in the dialog class.
        HWND hCombo = ::GetDlgItem(d, kCombo);
        int n = static_cast<int>(::SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char szItem[32] = {};
            ::SendMessageA(hCombo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(szItem));
            items.push_back(szItem);
        }
        d.PostMessage(WM_COMMAND, IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(items, (std::vector<std::string>{"one", "two", "three"}));
}

TEST(CDialog, ListAndSliderObjectsDriveTheirControls)
{
    CBaseTestDlg dlg;
    CComboBox list;
    CSliderCtrl slider;
    int nSelected = -2, nPos = 0, nClamped = 0;
    dlg.m_script = [&](CBaseTestDlg& d) {
        // FALSE means members to controls; here the exchange only binds the two objects to
        // controls that already exist.
        CDataExchange dx(&d, FALSE);
        DDX_Control(&dx, kCombo, list);
        DDX_Control(&dx, kSlider, slider);
        list.SetCurSel(2);
        nSelected = list.GetCurSel();
        slider.SetRange(1, 10);
        slider.SetTicFreq(1);
        slider.SetPos(7);
        nPos = slider.GetPos();
        // 11 lies above the range 1..10, so the slider clamps the position to 10.
        slider.SetPos(11);
        nClamped = slider.GetPos();
        d.PostMessage(WM_COMMAND, IDCANCEL);
    };
    dlg.DoModal();
    EXPECT_EQ(nSelected, 2);
    EXPECT_EQ(nPos, 7);
    EXPECT_EQ(nClamped, 10);
}

TEST(CWinApp, ExitCommandClosesTheMainWindow)
{
    TestApp app;
    CBaseTestDlg dlg;
    app.m_pMainWnd = &dlg;
    // ID_APP_EXIT is handled by closing the application's main window, here the dialog, which ends
    // as IDCANCEL.
    dlg.m_script = [](CBaseTestDlg& d) { d.PostMessage(WM_COMMAND, ID_APP_EXIT); };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(AfxGetApp(), &app);
}

TEST(CDialog, ChildDialogDisablesItsOwnerWhileItRuns)
{
    TestApp app;
    CBaseTestDlg main;
    app.m_pMainWnd = &main;
    BOOL bOwnerEnabledInside = TRUE;
    BOOL bOwnerEnabledAfter = FALSE;
    main.m_script = [&](CBaseTestDlg& d) {
        // No parent is given, so the child takes the main window as its owner; the owner is
        // disabled while the child runs and enabled again when it ends.
        CBaseTestDlg child;
        child.m_script = [&](CBaseTestDlg& c) {
            bOwnerEnabledInside = d.IsWindowEnabled();
            c.PostMessage(WM_COMMAND, IDCANCEL);
        };
        child.DoModal();
        bOwnerEnabledAfter = d.IsWindowEnabled();
        d.PostMessage(WM_COMMAND, IDCANCEL);
    };
    main.DoModal();
    EXPECT_FALSE(bOwnerEnabledInside);
    EXPECT_TRUE(bOwnerEnabledAfter);
}

TEST(CWnd, StandInsServeWindowsWithoutAnObject)
{
    CBaseTestDlg dlg;
    CWnd* pButton = nullptr;
    bool bSameAgain = false, bBoundIsPermanent = false;
    dlg.m_script = [&](CBaseTestDlg& d) {
        pButton = d.GetDlgItem(kBaseButton);
        // For a control without its own object, GetDlgItem hands back the same temporary CWnd each
        // time while it wraps the same HWND.
        bSameAgain = d.GetDlgItem(kBaseButton) == pButton && pButton->m_hWnd == ::GetDlgItem(d, kBaseButton);
        // The bound edit and the dialog map to their own permanent objects rather than to
        // temporary ones.
        bBoundIsPermanent = d.GetDlgItem(kEdit) == &d.m_edit && CWnd::FromHandlePermanent(d) == &d;
        d.PostMessage(WM_COMMAND, IDCANCEL);
    };
    dlg.DoModal();
    EXPECT_NE(pButton, nullptr);
    EXPECT_TRUE(bSameAgain);
    EXPECT_TRUE(bBoundIsPermanent);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

// What the user does in the file dialog, once it is up: type a name and press OK, or cancel.
const char* s_pszTyped = nullptr;

// Fires from whatever loop is pumping the thread, including the file dialog's own loop. Until the
// active window is a dialog with an OK button it returns, so the timer keeps firing.
void CALLBACK AnswerFileDialog(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    HWND hDialog = ::GetActiveWindow();
    if (!hDialog || !::GetDlgItem(hDialog, IDOK))
        return;
    ::KillTimer(nullptr, nIDEvent);
    // cmb13 is the file-name field of the common file dialog, from dlgs.h.
    if (s_pszTyped) {
        ::SetDlgItemTextA(hDialog, cmb13, s_pszTyped);
        ::PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
    } else {
        ::PostMessageA(hDialog, WM_COMMAND, IDCANCEL, 0);
    }
}

TEST(CFileDialog, GivesTheChosenPathOrNothing)
{
    struct Case
    {
        const char* pszTyped;
        INT_PTR nResult;
        const char* pszEnd;
    } cases[] = {{"chosen.wav", IDOK, "\\chosen.wav"}, {nullptr, IDCANCEL, "*.wav"}};
    for (const Case& c : cases) {
        // "*.wav" is the initial name; a cancelled dialog leaves it as the path, which is why the
        // second case expects a path ending in "*.wav".
        CFileDialog dialog(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr);
        s_pszTyped = c.pszTyped;
        ::SetTimer(nullptr, 0, 100, &AnswerFileDialog);
        EXPECT_EQ(dialog.DoModal(), c.nResult);
        CString strPath = dialog.GetPathName();
        // Only the end of the path is compared, because the folder the dialog opens in can vary.
        EXPECT_EQ(strPath.Right(static_cast<int>(strlen(c.pszEnd))), c.pszEnd) << strPath.c_str();
    }
}

// The system reads the filter up to two NULs in a row, whether or not the caller ended it with '|'.
TEST(CFileDialog, FilterEndsWithTwoNuls)
{
    // The filter is given with no trailing '|', with one, and with two.
    for (const char* pszFilter : {"Sounds|*.wav", "Sounds|*.wav|", "Sounds|*.wav||"}) {
        CFileDialog dialog(TRUE, "wav", nullptr, OFN_HIDEREADONLY, pszFilter, nullptr);
        const char* p = dialog.m_ofn.lpstrFilter;
        ASSERT_NE(p, nullptr) << pszFilter;
        // The string is built with an explicit length of 14, so the embedded NULs are part of the
        // comparison.
        EXPECT_EQ(std::string(p, 14), std::string("Sounds\0*.wav\0\0", 14)) << pszFilter;
    }
}

TEST(CWinApp, MapsTheHelpCommand)
{
    TestApp app;
    bool bFound = false;
    // The map's entries end with one whose pfnCall is null.
    for (const MsgMapEntry* p = app.GetMessageMap()->pEntries; p->pfnCall; ++p)
        bFound |= p->nMessage == WM_COMMAND && p->nCode == 0 && p->nID == ID_HELP;
    EXPECT_TRUE(bFound);
}

} // namespace
