#pragma once

#include "symbols.h"

#include <QColor>
#include <QImage>
#include <QSize>

// Each renderer draws one kind of picture at the size it is given; the table
// in main.cpp decides names, sizes and contents.

// Window chrome
QImage renderLogo(QSize size);
QImage renderWatermark(QSize size, QColor ink);
QImage renderTexture(QSize size, int period);
// The top bar (barHeight rows) with the column header strip under it.
QImage renderTopBar(QSize size, int barHeight);
QImage renderBottomBar(QSize size);
QImage renderSectionHeader(QSize size);
QImage renderTransparent(QSize size);

// A toolbar glyph on a transparent ground; pressed draws it sunk and tinted.
QImage renderButton(QSize size, const Symbol &symbol, bool pressed);

// A device-type picture: a rounded tile holding the symbol (with an optional
// badge glyph at its corner) and a band in the same accent colour beside it.
enum class GlyphFill { White, Rainbow };
struct DevicePictureStyle
{
    QColor accent;
    Symbol symbol;
    Symbol badge;
    GlyphFill fill = GlyphFill::White;
};
QImage renderDevicePicture(QSize size, const DevicePictureStyle &style);

// A colour swatch of the room editor: a rounded tile of that colour. The
// large one is the ground that a room picture is shown centred on.
QImage renderColourSwatch(QSize size, QColor colour);

// A room picture: a light symbol with a dark rim and shadow on a transparent
// ground, so that it reads on every colour swatch and on the dark texture.
QImage renderRoomPicture(QSize size, const Symbol &symbol);

// A multimedia device icon: the symbol on a rounded tile of the accent colour.
QImage renderMediaIcon(QSize size, QColor accent, const Symbol &symbol);
