#pragma once
// The testbed's game played in this process: each screen laid out and painted straight
// into g_hGameCapture, page pixel (0, 0) at capture pixel (0, 0), with its ground truth.

#include "testbed/Artwork.h"
#include "testbed/EventLog.h"
#include "testbed/PageCanvas.h"
#include "testbed/Scene.h"
#include "testbed/TableGame.h"

class TableScenes
{
public:
    explicit TableScenes(const TableOptions& options);
    TableScenes(const TableScenes&) = delete;
    TableScenes& operator=(const TableScenes&) = delete;

    TableGame& Game() { return m_game; }
    // Paints the current screen into g_hGameCapture and returns what it shows.
    const Scene& Capture();
    // Clicks the first target of the current screen with the action (and arg, unless -1).
    bool Click(Action action, int arg = -1);

private:
    EventLog m_log; // closed: the scenes are the ground truth here
    TableGame m_game;
    Artwork m_artwork;
    PageCanvas m_canvas;
    Scene m_scene;
};
