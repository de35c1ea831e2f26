#pragma once
// The bug-report window: a dialog of the library's own class, so that the program can tell
// by class and title whether one is open. Its template is in Register.rc, with the same
// numbers.

constexpr char kBugReportClass[] = "libBRDlg";
constexpr char kBugReportTitle[] = "Send Bug Report";

constexpr int kBugReportDialog = 100;
constexpr int kTagField = 1001;    // the tag the program gave
constexpr int kWindowField = 1002; // the game window's class and size, or "none"
constexpr int kReportEdit = 1003;  // what the user writes
