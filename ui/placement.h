#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window sizing and placement rules as plain arithmetic, so they can be
// checked with numbers.
namespace placement {

struct WindowSizing
{
    enum Action { KeepFormSize, SetGeometry, Maximise };
    Action action = KeepFormSize;
    QRect geometry;
};

// How the main window is sized against a desktop of the given size.
WindowSizing sizingFor(const QSize &desktop);

// Top-left position that puts the window's centre on the work area's centre.
QPoint centredPosition(const QRect &workArea, const QRect &windowRect);

// Centre of the central widget whose top-left corner is at global point g and
// whose frame has the given size (halves rounded toward zero, as QRect does).
QPoint centreOf(const QPoint &g, const QSize &frame);

// Top-left corner of a dialog of the given size centred on the central widget.
QPoint dialogPosition(const QPoint &g, const QSize &frame, const QSize &dialog);

// Top-left corner of a message box: the centre of its current rectangle goes
// 150 pixels right of and 160 below the central widget's centre.
QPoint messageBoxPosition(const QPoint &g, const QSize &frame, const QSize &box);

} // namespace placement
