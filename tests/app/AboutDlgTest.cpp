#include "app/AboutDlg.h"

#include "app/OpenAddress.h"
#include "toolkit/Wait.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const int kWebsiteLink = 1062, kContactLink = 1063;
const int kNotices[] = {1000, 999};

std::vector<std::string> s_opened;

bool RecordAddress(const char* pszAddress)
{
    s_opened.push_back(pszAddress);
    return true;
}

// The box's handlers read the cursor position from the system, and under Wine that may report
// the old place for a while after a synthetic move, or go back to it once: wait until it has
// reported the new one for a while. Returns the place in the box's client coordinates, for the
// mouse message.
LPARAM MoveCursor(CWnd& dlg, POINT pt)
{
    ::SetCursorPos(pt.x, pt.y);
    for (int nTries = 0, nSteady = 0; nTries < 400 && nSteady < 20; ++nTries) {
        WaitPumping(5);
        POINT now = {};
        ::GetCursorPos(&now);
        nSteady = now.x == pt.x && now.y == pt.y ? nSteady + 1 : 0;
    }
    ::ScreenToClient(dlg, &pt);
    return MAKELPARAM(pt.x, pt.y);
}

// Runs its script once the box is up and visible, then closes it.
class CAboutUnderTest : public CAboutDlg
{
public:
    std::function<void(CAboutUnderTest&)> m_script;

protected:
    BOOL OnInitDialog() override
    {
        CAboutDlg::OnInitDialog();
        ShowWindow(SW_SHOW);
        UpdateWindow();
        m_script(*this);
        EndDialog(IDOK);
        return TRUE;
    }
};

void RunAbout(const std::function<void(CAboutUnderTest&)>& script)
{
    CAboutUnderTest dlg;
    dlg.m_script = script;
    ASSERT_EQ(dlg.DoModal(), IDOK);
}

RECT ScreenRect(CWnd& dlg, int nID)
{
    RECT rc;
    ::GetWindowRect(::GetDlgItem(dlg, nID), &rc);
    return rc;
}

// Screen points over the links and around them; the right and bottom edges lie outside.
enum class Spot
{
    Centre,
    TopLeft,
    RightEdge,
    BottomEdge
};

struct Place
{
    const char* pszName;
    int nID;              // the static the point is taken from
    Spot spot;            // where in or at its rectangle
    const char* pszOpens; // what a click opens there; null: nothing
};

const Place kPlaces[] = {
    {"website link centre", kWebsiteLink, Spot::Centre, "https://games.zeri.example/"},
    {"website link top-left corner", kWebsiteLink, Spot::TopLeft, "https://games.zeri.example/"},
    {"contact link centre", kContactLink, Spot::Centre, "https://games.zeri.example/contact-support.php"},
    {"just right of the contact link", kContactLink, Spot::RightEdge, nullptr},
    {"just below the website link", kWebsiteLink, Spot::BottomEdge, nullptr},
    {"notice line", kNotices[0], Spot::Centre, nullptr},
};

POINT PointAt(CWnd& dlg, const Place& place)
{
    RECT rc = ScreenRect(dlg, place.nID);
    switch (place.spot) {
    case Spot::TopLeft:
        return {rc.left, rc.top};
    case Spot::RightEdge:
        return {rc.right, rc.top + 2};
    case Spot::BottomEdge:
        return {rc.left + 2, rc.bottom};
    default:
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
}

TEST(CAboutDlg, HandCursorOnlyOverTheLinks)
{
    HCURSOR hHand = ::LoadCursorA(nullptr, IDC_HAND), hArrow = ::LoadCursorA(nullptr, IDC_ARROW);
    RunAbout([&](CAboutUnderTest& dlg) {
        for (const Place& place : kPlaces) {
            LPARAM lParam = MoveCursor(dlg, PointAt(dlg, place));
            ::SetCursor(hArrow);
            dlg.SendMessage(WM_MOUSEMOVE, 0, lParam);
            EXPECT_EQ(::GetCursor() == hHand, place.pszOpens != nullptr) << place.pszName;
        }
    });
}

TEST(CAboutDlg, ClickOpensTheLinksPageAndNothingElsewhere)
{
    SetOpenAddressHooks(&RecordAddress, nullptr);
    RunAbout([&](CAboutUnderTest& dlg) {
        for (const Place& place : kPlaces) {
            s_opened.clear();
            LPARAM lParam = MoveCursor(dlg, PointAt(dlg, place));
            dlg.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
            dlg.SendMessage(WM_LBUTTONUP, 0, lParam);
            std::vector<std::string> expected;
            if (place.pszOpens)
                expected.push_back(place.pszOpens);
            EXPECT_EQ(s_opened, expected) << place.pszName;
        }
    });
    SetOpenAddressHooks(nullptr, nullptr);
}

TEST(CAboutDlg, LinksAreDrawnInBlueInsideTheirRectangles)
{
    RunAbout([&](CAboutUnderTest& dlg) {
        HDC hDC = ::GetDC(dlg);
        for (int nID : {kWebsiteLink, kContactLink}) {
            RECT rc = ScreenRect(dlg, nID);
            ::ScreenToClient(dlg, reinterpret_cast<POINT*>(&rc.left));
            ::ScreenToClient(dlg, reinterpret_cast<POINT*>(&rc.right));
            int nBlue = 0;
            for (int y = rc.top; y < rc.bottom; ++y) {
                for (int x = rc.left; x < rc.right; ++x)
                    nBlue += ::GetPixel(hDC, x, y) == RGB(0, 0, 255);
            }
            EXPECT_GT(nBlue, 20) << nID;
        }
        ::ReleaseDC(dlg, hDC);
    });
}

TEST(CAboutDlg, NoticeFontIsMadeOnceAndFreedWithTheBox)
{
    HGDIOBJ hFont = nullptr;
    {
        CAboutUnderTest dlg;
        dlg.m_script = [&](CAboutUnderTest& d) {
            hFont = reinterpret_cast<HGDIOBJ>(::SendDlgItemMessageA(d, kNotices[0], WM_GETFONT, 0, 0));
            for (int i = 0; i < 100; ++i)
                ::RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            for (int nID : kNotices)
                EXPECT_EQ(reinterpret_cast<HGDIOBJ>(::SendDlgItemMessageA(d, nID, WM_GETFONT, 0, 0)), hFont);
            EXPECT_EQ(::GetObjectType(hFont), static_cast<DWORD>(OBJ_FONT));
            LOGFONTA lf = {};
            ::GetObjectA(hFont, sizeof lf, &lf);
            EXPECT_EQ(lf.lfHeight, 11);
            EXPECT_EQ(lf.lfWeight, 200);
        };
        ASSERT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_EQ(::GetObjectType(hFont), 0u);
}

} // namespace
