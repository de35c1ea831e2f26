#pragma once
// A fixture for the locator and the analysis on pictures of the tests' own painting: a
// kSide x kSide window of ours shows them in front, a fresh GameScreen looks for the game,
// and the globals the locator leaves behind are cleared before and after each test.

#include <gtest/gtest.h>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/PictureWindow.h"

class GameWindowTest : public ::testing::Test
{
protected:
    static constexpr int kSide = 1000;

    void SetUp() override
    {
        g_hConfirmedGameWnd = nullptr;
        g_hMainWnd = nullptr;
        g_nGameMode = 0;
        m_window.Raise();
    }
    void TearDown() override
    {
        g_hConfirmedGameWnd = nullptr;
        g_nGameMode = 0;
    }

    PictureWindow m_window{"QvGamePage", "Game", RECT{0, 0, kSide, kSide}};
    GameScreen m_screen;
};
