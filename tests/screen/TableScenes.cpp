/*
 * Paints each screen of the in-process game onto one reused canvas and copies it into a new
 * g_hGameCapture. Click looks up targets in the scene kept by the latest Capture, so Capture must
 * run before Click.
 */
#include "tests/screen/TableScenes.h"

#include "testbed/PageLayout.h"
#include "testbed/ScenePainter.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

namespace {

const SIZE kPage = {848, 600};

} // namespace

TableScenes::TableScenes(const TableOptions& options)
    : m_game(options, m_log), m_artwork(options.noise, options.seed)
{
    m_canvas.Resize(kPage.cx, kPage.cy);
}

const Scene& TableScenes::Capture()
{
    m_scene = BuildScene(m_game, kPage);
    PaintScene(m_canvas, m_artwork, m_scene);
    // The previous capture is deleted before a new bitmap replaces it, so repeated captures do not
    // pile up bitmaps.
    DeleteObject(g_hGameCapture);
    WindowDC screen(nullptr);
    g_hGameCapture = CreateCompatibleBitmap(screen, kPage.cx, kPage.cy);
    MemoryDC target(screen);
    SelectedObject bitmap(target, g_hGameCapture);
    BitBlt(target, 0, 0, kPage.cx, kPage.cy, m_canvas.Dc(), 0, 0, SRCCOPY);
    return m_scene;
}

bool TableScenes::Click(Action action, int arg)
{
    for (const Target& target : m_scene.targets) {
        if (target.action == action && (arg == -1 || target.arg == arg))
            return m_game.Apply(action, target.arg);
    }
    return false;
}
