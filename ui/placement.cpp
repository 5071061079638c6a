/*
 * Turns desktop, frame and widget sizes into the main window's sizing choice and the top-left
 * corners that centre the window, dialogs and message boxes. No widget is touched, so each rule
 * can be checked with plain numbers.
 */
#include "placement.h"

namespace placement {

WindowSizing sizingFor(const QSize &desktop)
{
    const int w = desktop.width();
    const int h = desktop.height();
    WindowSizing s;
    // A 1920 x 1080 desktop gets 0,0,1280,800, and 1024 x 768 is maximised. Sizes that no branch
    // matches, such as exactly 1280 x 800 or 1280 x 900, keep the form size.
    if (w > 1280 && h > 800) {
        s.action = WindowSizing::SetGeometry;
        s.geometry = QRect(0, 0, 1280, 800);
    } else if (w > 1280 && h < 800) {
        s.action = WindowSizing::SetGeometry;
        s.geometry = QRect(0, 0, 1280, h);
    } else if (w < 1280 && h > 800) {
        s.action = WindowSizing::SetGeometry;
        s.geometry = QRect(0, 0, w, 800);
    } else if (w < 1280 && h < 800) {
        s.action = WindowSizing::Maximise;
    } else if (w == 1280 && h < 800) {
        // The form's 1024 x 800 would not fit: fit the height as the
        // wider desktops do.
        s.action = WindowSizing::SetGeometry;
        s.geometry = QRect(0, 0, 1280, h);
    } else if (h == 800 && w < 1024) {
        s.action = WindowSizing::SetGeometry;
        s.geometry = QRect(0, 0, w, 800);
    }
    return s;
}

QPoint centredPosition(const QRect &workArea, const QRect &windowRect)
{
    return workArea.center() - windowRect.center();
}

QPoint centreOf(const QPoint &g, const QSize &frame)
{
    return QRect(g, frame).center();
}

QPoint dialogPosition(const QPoint &g, const QSize &frame, const QSize &dialog)
{
    const QPoint c = centreOf(g, frame);
    // The (size - 1) / 2 step means that a 301-wide dialog on a centre x of 500 starts at 500 -
    // 150 = 350.
    return QPoint(c.x() - (dialog.width() - 1) / 2, c.y() - (dialog.height() - 1) / 2);
}

QPoint messageBoxPosition(const QPoint &g, const QSize &frame, const QSize &box)
{
    const QPoint c = centreOf(g + QPoint(150, 160), frame);
    return QPoint(c.x() - (box.width() - 1) / 2, c.y() - (box.height() - 1) / 2);
}

} // namespace placement
