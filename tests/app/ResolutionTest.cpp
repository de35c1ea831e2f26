// Quorvane.exe started on screens of several resolutions: at 96 dots per inch its client area
// is the skin's, above that the window and the panel take the sizes made for the resolution.

#include <gtest/gtest.h>

#include "tests/app/AssistantProcess.h"

namespace {

const int kIdPanel = 1009;

// The display's dots per inch for the programs started while it lives; the old setting
// comes back when it goes.
class ScreenResolution
{
public:
    explicit ScreenResolution(DWORD dwDpi)
    {
        RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE,
                        nullptr, &m_hKey, nullptr);
        DWORD dwSize = sizeof(m_dwOld);
        m_bHadOld = RegQueryValueExA(m_hKey, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&m_dwOld),
                                     &dwSize) == ERROR_SUCCESS;
        RegSetValueExA(m_hKey, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwDpi),
                       sizeof(dwDpi));
    }
    ~ScreenResolution()
    {
        if (m_bHadOld)
            RegSetValueExA(m_hKey, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&m_dwOld),
                           sizeof(m_dwOld));
        else
            RegDeleteValueA(m_hKey, "LogPixels");
        RegCloseKey(m_hKey);
    }
    ScreenResolution(const ScreenResolution&) = delete;
    ScreenResolution& operator=(const ScreenResolution&) = delete;

private:
    HKEY m_hKey = nullptr;
    DWORD m_dwOld = 0;
    bool m_bHadOld = false;
};

SIZE SizeOf(const RECT& rc)
{
    return {rc.right - rc.left, rc.bottom - rc.top};
}

TEST(Resolution, WindowAndPanelFollowTheScreensDotsPerInch)
{
    const struct
    {
        DWORD dwDpi;
        SIZE window; // outer size; for 96, the client area's
        SIZE panel;
    } kCases[] = {
        {96, {227, 328}, {212, 177}},
        {120, {233, 387}, {220, 180}},
        {144, {233, 396}, {220, 180}},
        {192, {233, 455}, {220, 180}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dwDpi << " dpi");
        ScreenResolution resolution(c.dwDpi);
        AssistantProcess assistant;
        ASSERT_TRUE(assistant.Start(""));
        RECT rcWindow, rcPanel;
        if (c.dwDpi == 96)
            GetClientRect(assistant.Dialog(), &rcWindow);
        else
            GetWindowRect(assistant.Dialog(), &rcWindow);
        GetWindowRect(GetDlgItem(assistant.Dialog(), kIdPanel), &rcPanel);
        EXPECT_EQ(SizeOf(rcWindow).cx, c.window.cx);
        EXPECT_EQ(SizeOf(rcWindow).cy, c.window.cy);
        EXPECT_EQ(SizeOf(rcPanel).cx, c.panel.cx);
        EXPECT_EQ(SizeOf(rcPanel).cy, c.panel.cy);
        EXPECT_TRUE(assistant.Stop());
    }
}

} // namespace
