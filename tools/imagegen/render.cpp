/*
 * Renders the program's pictures with QPainter: window chrome strips, a tiling linen texture,
 * toolbar buttons, device, room, swatch and media pictures, the logo and the watermark. Most
 * renderers start from a transparent premultiplied ARGB canvas with antialiasing on, then layer a
 * blurred shadow, gradient fills, rims and outlines, in that order, because each shadow is
 * composited under whatever is painted after it. Symbols arrive as paths fitted to a box by
 * symbolPath. Several renderers scale to a fixed design grid whose unit is the image width divided
 * by the grid size. The bars and the section header are opaque RGB32, and the texture is an
 * indexed image built from integer-hashed value noise, so it depends only on size and period.
 */
#include "render.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Pixels of a freshly constructed QImage are uninitialised, so the fill is needed. Premultiplied
// storage is also what lets boxBlur average each channel independently and still get correct edge
// colours.
QImage transparentCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Antialiasing smooths path edges; SmoothPixmapTransform filters images drawn under a scale or
// other transform.
void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Takes the colour by value and returns it with only the alpha (0 to 255) replaced.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Three passes of a box blur approximate a gaussian; integer arithmetic keeps
// the output identical from run to run.
void boxBlur(QImage &image, int radius)
{
    // Callers pass blur radii such as int(5 * unit), so small images blur nothing: a 32-pixel logo
    // has unit 0.125, giving int(0.625) = 0 and an unblurred shadow.
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    // The buffer is sized for the longer side so that it serves rows and columns. Each line is
    // copied out first because pixels are overwritten while their neighbours still need the
    // original values.
    QVector<quint32> line(std::max(w, h));
    // count is the number of lines and length the pixels per line. pixelAt(c, i) returns a pointer
    // to pixel i of line c, so one generic lambda walks both rows and columns.
    auto pass = [&](int count, int length, auto pixelAt) {
        for (int c = 0; c < count; ++c) {
            for (int i = 0; i < length; ++i)
                line[i] = *pixelAt(c, i);
            for (int i = 0; i < length; ++i) {
                quint32 sum[4] = {};
                // The window is clipped to the line. Each 32-bit pixel is summed as four separate
                // 8-bit channels.
                for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k)
                    for (int ch = 0; ch < 4; ++ch)
                        sum[ch] += (line[k] >> (8 * ch)) & 0xff;
                // Pixels outside the image count as transparent.
                const int span = 2 * radius + 1;
                // The divisor is always the full span, with span / 2 added to round. With radius
                // 1, an opaque edge pixel next to one opaque neighbour gives (255 + 255 + 1) / 3 =
                // 170. A channel can never exceed 255, so nothing carries into the next byte.
                quint32 out = 0;
                for (int ch = 0; ch < 4; ++ch)
                    out |= ((sum[ch] + span / 2) / span) << (8 * ch);
                *pixelAt(c, i) = out;
            }
        }
    };
    // Each round blurs every row and then every column; three rounds of the box approach the
    // gaussian.
    for (int round = 0; round < 3; ++round) {
        // The image must hold 32 bits per pixel for this cast, which transparentCanvas guarantees.
        pass(h, w, [&](int y, int x) { return reinterpret_cast<quint32 *>(image.scanLine(y)) + x; });
        pass(w, h, [&](int x, int y) { return reinterpret_cast<quint32 *>(image.scanLine(y)) + x; });
    }
}

// A soft shadow of path, painted under whatever is drawn next.
void drawShadow(QPainter &painter, const QPainterPath &path, QPointF offset, int blur, QColor color)
{
    // The layer covers the whole device in device pixels. It is drawn with the painter's
    // transform, so offset is in the caller's logical units while blur is in device pixels. A logo
    // at 512 pixels has unit 2: its shadow offset of 5 becomes 10 pixels, and its blur of int(5 *
    // 2) = 10 is already in pixels.
    QImage layer = transparentCanvas(QSize(painter.device()->width(), painter.device()->height()));
    {
        // The inner painter is scoped so that it ends before boxBlur writes to the layer's pixels.
        QPainter p(&layer);
        prepare(p);
        p.setTransform(painter.transform());
        p.fillPath(path.translated(offset), color);
    }
    boxBlur(layer, blur);
    // The layer is already in device coordinates, so it is drawn with the identity transform; save
    // and restore give the caller back its own transform.
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, layer);
    painter.restore();
}

// Runs from top to bottom in logical coordinates; outside that range the end colours hold.
QLinearGradient verticalGradient(qreal top, qreal bottom, QColor from, QColor to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// A one-pixel row, exact because the bar renderers draw without scaling or antialiasing.
void hline(QPainter &painter, int y, int width, QColor color)
{
    painter.fillRect(QRect(0, y, width, 1), color);
}

// Deterministic noise: a 32-bit integer hash of the lattice point.
quint32 hash(quint32 x, quint32 y, quint32 salt)
{
    // Unsigned arithmetic wraps modulo 2^32, so negative coordinates converted to quint32 hash as
    // well, and equal inputs always give equal outputs.
    quint32 h = x * 0x8da6b343u ^ y * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Maps the whole 32-bit range linearly: hash 0 gives -1 and hash 0xffffffff gives 1.
double noise(int x, int y, quint32 salt)  // in [-1, 1]
{
    return hash(quint32(x), quint32(y), salt) / double(0xffffffffu) * 2 - 1;
}

// Value noise along one axis that wraps every period pixels: lattice points
// every cell pixels, smoothstep in between. `across` picks the thread.
double streak(int along, int across, int period, int cell, quint32 salt)
{
    // period must be at least cell, and a multiple of it, for the wrap to be seamless. With period
    // 64 and cell 16 there are 4 cells. along = 40 gives k = 2 and t = 0.5, blending lattice
    // points 2 and 3. along = 56 blends point 3 with (3 + 1) % 4 = 0, closing the loop.
    const int cells = period / cell;
    const int k = along / cell;
    const double t = double(along % cell) / cell;
    // Smoothstep gives zero slope at each lattice point, so neighbouring cells join without
    // creases.
    const double s = t * t * (3 - 2 * t);
    const double a = noise(k % cells, across, salt);
    const double b = noise((k + 1) % cells, across, salt);
    return a + (b - a) * s;
}

// Fills the house mark, fitted to box, with the given brush.
void paintHouseMark(QPainter &painter, const QRectF &box, const QBrush &brush)
{
    painter.fillPath(symbolPath(glyph::house, box), brush);
}

// top and bottom are the ends of the body gradient; edge is the colour of the outermost outline.
struct TileLook
{
    QColor top, bottom, edge;
};

// A rounded tile with a soft shadow, a sheen over its upper half, a light
// inner rim and a dark outer edge: the ground of the coloured pictures.
void paintTile(QPainter &painter, const QRectF &tile, const TileLook &look, qreal shadowOffset, int shadowBlur)
{
    // The corner radius is 22% of the width: a 50-wide tile gets 11. The rims below shrink it by
    // their inset so that all the curves stay concentric.
    const qreal radius = tile.width() * 0.22;
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, radius, radius);
    drawShadow(painter, tilePath, QPointF(0, shadowOffset), shadowBlur, QColor(0, 0, 0, 90));
    painter.fillPath(tilePath, verticalGradient(tile.top(), tile.bottom(), look.top, look.bottom));
    painter.save();
    // Clipping keeps the rectangular sheen inside the rounded corners.
    painter.setClipPath(tilePath);
    painter.fillRect(QRectF(tile.left(), tile.top(), tile.width(), tile.height() * 0.5),
                     verticalGradient(tile.top(), tile.center().y(), QColor(255, 255, 255, 60),
                                      QColor(255, 255, 255, 8)));
    painter.restore();
    // Only strokes follow. Each 1-wide pen is centred half a pixel inside its edge, so the dark
    // edge covers the outermost pixel row of the tile and the light rim the row just inside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.drawRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    painter.setPen(QPen(look.edge, 1));
    painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}

} // namespace

// A fully transparent image of the given size.
QImage renderTransparent(QSize size)
{
    return transparentCanvas(size);
}

QImage renderLogo(QSize size)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    prepare(painter);
    // The logo is laid out on a 256-unit grid scaled by width alone, so it expects a square size.
    const qreal unit = size.width() / 256.0;
    painter.scale(unit, unit);

    const QRectF tile(12, 8, 232, 232);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, 54, 54);
    // The tile ends at 240 of 256 units, which leaves room below for the shadow's downward offset
    // and blur.
    drawShadow(painter, tilePath, QPointF(0, 5), int(5 * unit), QColor(10, 25, 50, 110));

    // Diagonal body gradient: teal at the top left, through blue at 55%, to dark blue at the
    // bottom right.
    QLinearGradient body(tile.topLeft(), tile.bottomRight());
    body.setColorAt(0, QColor(0, 172, 176));
    body.setColorAt(0.55, QColor(14, 104, 160));
    body.setColorAt(1, QColor(20, 46, 118));
    painter.fillPath(tilePath, body);

    // Sheen over the upper half
    painter.save();
    painter.setClipPath(tilePath);
    // The centre lies above the tile, so the sheen fades downward and to the right and is fully
    // transparent beyond 260 units.
    QRadialGradient sheen(QPointF(90, -40), 260);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.6, QColor(255, 255, 255, 18));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(tile, sheen);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    // The rim's white fades out by mid-height, so only the upper half of the inner rim is lit.
    QLinearGradient rim(0, tile.top(), 0, tile.bottom());
    rim.setColorAt(0, QColor(255, 255, 255, 110));
    rim.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.setPen(QPen(QBrush(rim), 2));
    painter.drawRoundedRect(tile.adjusted(2, 2, -2, -2), 52, 52);
    // A 1.5-wide pen centred 0.75 inside the tile keeps the dark outline within the tile's edge.
    painter.setPen(QPen(QColor(8, 30, 80, 150), 1.5));
    painter.drawRoundedRect(tile.adjusted(0.75, 0.75, -0.75, -0.75), 53, 53);

    // The same box drives the mark's shadow, the mark and its gradient (44 to 200), so all three
    // line up.
    const QRectF markBox(50, 44, 156, 156);
    drawShadow(painter, symbolPath(glyph::house, markBox), QPointF(0, 3), int(3 * unit),
               QColor(5, 20, 60, 120));
    paintHouseMark(painter, markBox, verticalGradient(44, 200, QColor(255, 255, 255), QColor(214, 238, 246)));
    return image;
}

// The mark is a square whose side is height minus 16, so height must exceed 16. At height 64 the
// side is 48 and the box spans y 6 to 54.
QImage renderWatermark(QSize size, QColor ink)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    prepare(painter);
    const qreal side = size.height() - 16;
    const QRectF markBox(16, size.height() - 10 - side, side, side);
    paintHouseMark(painter, markBox, ink);
    // A ground line running out of the house's foot
    QLinearGradient ground(markBox.left(), 0, size.width() - 8, 0);
    ground.setColorAt(0, ink);
    ground.setColorAt(1, withAlpha(ink, 0));
    // The ground line lies 3 rows high at height - 8 (56 to 59 at height 64), fading from ink to
    // transparent at width - 8.
    painter.fillRect(QRectF(markBox.left(), size.height() - 8, size.width() - 8 - markBox.left(), 3), ground);
    return image;
}

QImage renderTexture(QSize size, int period)
{
    // Slate linen: each pixel shows either the horizontal or the vertical
    // thread (alternating like a plain weave); each thread varies slowly in
    // brightness along its length, and a fine grain goes over all. All of it
    // wraps at the period, so the picture tiles without seams.
    const int darkest = 46;
    // The palette holds 35 slightly blue-tinted greys (value v becomes v - 3, v, v + 5), and a
    // pixel's index is its value minus darkest.
    const int lightest = 80;
    // One period-square tile is computed once and then repeated over the whole image.
    QImage tile(period, period, QImage::Format_Indexed8);
    QVector<QRgb> palette;
    for (int v = darkest; v <= lightest; ++v)
        palette.append(qRgb(v - 3, v, v + 5));
    tile.setColorTable(palette);
    for (int y = 0; y < period; ++y) {
        uchar *row = tile.scanLine(y);
        for (int x = 0; x < period; ++x) {
            // A checkerboard decides which thread shows: weft where x + y is even, warp where it
            // is odd.
            const bool weft = ((x + y) & 1) == 0;
            // Weft threads vary along x with y choosing the thread; warp threads do the reverse.
            // The different salts keep the two directions independent.
            const double thread = weft ? streak(x, y, period, 16, 1) : streak(y, x, period, 16, 2);
            // Dividing the across coordinate by 4 makes four neighbouring threads share this
            // slower variation, which uses cells of 32, so period must be at least 32.
            const double coarse = weft ? streak(x, y / 4, period, 32, 3) : streak(y, x / 4, period, 32, 4);
            // The terms stay within 61 ± (3.2 + 1.6 + 0.7 + 1.1), so from 54.4 to 67.6. The
            // highest value rounds to 68, which is index 22.
            const double v = 61 + 3.2 * thread + 1.6 * coarse + (weft ? 0.7 : -0.7) + 1.1 * noise(x, y, 5);
            row[x] = uchar(std::clamp(int(std::lround(v)), darkest, lightest) - darkest);
        }
    }
    // The output shares the tile's palette, and x % period and y % period repeat the tile.
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(palette);
    for (int y = 0; y < size.height(); ++y) {
        const uchar *src = tile.constScanLine(y % period);
        uchar *dst = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            dst[x] = src[x % period];
    }
    return image;
}

// RGB32 starts uninitialised, so the two fills must together cover every row: the bar covers 0 to
// barHeight - 1 and the header strip covers the rest. barHeight must be at least 2 and at most the
// height.
QImage renderTopBar(QSize size, int barHeight)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(QRect(0, 0, w, barHeight),
                     verticalGradient(0, barHeight, QColor(246, 248, 250), QColor(212, 218, 226)));
    hline(painter, 0, w, QColor(255, 255, 255));
    hline(painter, 1, w, QColor(250, 251, 253));
    hline(painter, barHeight - 2, w, QColor(200, 206, 214));
    hline(painter, barHeight - 1, w, QColor(142, 151, 163));

    // The header strip gets a highlight on its first row and a dark line on the last row of the
    // image.
    painter.fillRect(QRect(0, barHeight, w, h - barHeight),
                     verticalGradient(barHeight, h, QColor(228, 232, 237), QColor(207, 212, 219)));
    hline(painter, barHeight, w, QColor(248, 250, 252));
    hline(painter, h - 1, w, QColor(163, 170, 179));
    return image;
}

// The dark line on row 0 with a near-white row under it makes the top edge read as a groove.
QImage renderBottomBar(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width();
    painter.fillRect(image.rect(),
                     verticalGradient(0, size.height(), QColor(236, 239, 243), QColor(210, 215, 222)));
    hline(painter, 0, w, QColor(146, 154, 165));
    hline(painter, 1, w, QColor(252, 253, 254));
    hline(painter, size.height() - 1, w, QColor(190, 196, 204));
    return image;
}

// No scaling is used, so the hlines land on exact pixel rows.
QImage renderSectionHeader(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    prepare(painter);
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(image.rect(), verticalGradient(0, h, QColor(88, 98, 112), QColor(54, 62, 74)));
    // A faint glow in the middle, where the label sits
    QRadialGradient glow(QPointF(w / 2.0, h * 0.35), w * 0.55);
    glow.setColorAt(0, QColor(255, 255, 255, 26));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.save();
    // The vertical scale of 0.3 flattens the radial glow into an ellipse, and the rectangle's
    // height h / 0.3 maps back to the full image. For w 200 and h 30, the glow centre lands at
    // (100, 3.15) with radii of 110 by 33 pixels.
    painter.scale(1, 0.3);
    painter.fillRect(QRectF(0, 0, w, h / 0.3), glow);
    painter.restore();
    hline(painter, 0, w, QColor(124, 134, 148));
    hline(painter, h - 1, w, QColor(34, 40, 48));
    return image;
}

QImage renderButton(QSize size, const Symbol &symbol, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    prepare(painter);
    // The glyph box is a fixed 21 pixels whatever the size, centred and half a pixel high.
    const qreal side = 21;
    const QRectF box((size.width() - side) / 2, (size.height() - side) / 2 - 0.5, side, side);
    // Pressed: the glyph moves one pixel down, gains an unoffset white halo and turns teal.
    // Otherwise a dark shadow falls 1.2 pixels below a slate glyph.
    if (pressed) {
        const QPainterPath path = symbolPath(symbol, box.translated(0, 1));
        drawShadow(painter, path, QPointF(0, 0), 1, QColor(255, 255, 255, 150));
        painter.fillPath(path, verticalGradient(box.top(), box.bottom(), QColor(0, 122, 150), QColor(0, 78, 112)));
    } else {
        const QPainterPath path = symbolPath(symbol, box);
        drawShadow(painter, path, QPointF(0, 1.2), 1, QColor(20, 30, 45, 80));
        painter.fillPath(path, verticalGradient(box.top(), box.bottom(), QColor(78, 92, 110), QColor(40, 50, 64)));
    }
    return image;
}

// Paint order is band, tile, glyph shadow, glyph, badge. The band starts at 0.75 h, inside the
// tile's span of 3 to h - 5, so the tile and its shadow lie over the band's left end.
QImage renderDevicePicture(QSize size, const DevicePictureStyle &style)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    prepare(painter);
    const QColor accent = style.accent;
    const qreal h = size.height();

    // Band, drawn first so the tile's shadow falls on it
    const QRectF band(h * 0.75, h * 0.22, size.width() - h * 0.75 - 4, h * 0.56);
    // A corner radius of half the band's height rounds the ends into a capsule.
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, band.height() / 2, band.height() / 2);
    QLinearGradient bandFill(band.left(), 0, band.right(), 0);
    bandFill.setColorAt(0, withAlpha(accent.lighter(135), 150));
    bandFill.setColorAt(0.55, withAlpha(accent.lighter(150), 60));
    bandFill.setColorAt(1, withAlpha(accent.lighter(160), 0));
    painter.fillPath(bandPath, bandFill);
    QLinearGradient bandEdge(band.left(), 0, band.right(), 0);
    bandEdge.setColorAt(0, withAlpha(accent, 170));
    bandEdge.setColorAt(0.7, withAlpha(accent, 0));
    painter.setPen(QPen(QBrush(bandEdge), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bandPath);
    // A row of fading dots along the band
    for (int i = 0; i < 5; ++i) {
        // Five dots, 0.62 band heights apart, starting 0.9 band heights in from the band's left
        // end.
        const qreal x = band.left() + band.height() * 0.9 + i * band.height() * 0.62;
        painter.setPen(Qt::NoPen);
        // Alpha steps down by 28 per dot: 150, 122, 94, 66, 38.
        painter.setBrush(withAlpha(accent.darker(110), 150 - i * 28));
        painter.drawEllipse(QPointF(x, band.center().y()), band.height() * 0.09, band.height() * 0.09);
    }

    // Tile
    const QRectF tile(3, 3, h - 8, h - 8);
    paintTile(painter, tile, { accent.lighter(128), accent.darker(118), accent.darker(150) }, 1.5, 2);

    // Symbol, moved left when a badge hangs on the tile's lower right corner
    const qreal inset = tile.width() * 0.19;
    // The disc's bottom lies at h - 1.5, below the tile's bottom at h - 5, so the badge hangs over
    // the corner.
    const qreal badgeRadius = tile.width() * 0.23;
    const QPointF badgeCentre(tile.right() - badgeRadius * 0.2, h - 1.5 - badgeRadius);
    // With a badge the insets become 0.55 and 1.45: the glyph keeps its size but moves left by
    // 0.45 inset. For h 48, the tile is 40 wide and the inset is 7.6, giving insets of 4.18 on the
    // left and 11.02 on the right.
    const QRectF glyphBox = style.badge.isNull()
                                ? tile.adjusted(inset, inset, -inset, -inset)
                                : tile.adjusted(inset * 0.55, inset, -inset * 1.45, -inset);
    const QPainterPath glyph = symbolPath(style.symbol, glyphBox);
    drawShadow(painter, glyph, QPointF(0, 1), 1, withAlpha(accent.darker(250), 150));
    if (style.fill == GlyphFill::Rainbow) {
        // The first and last of the seven stops are the same red, so the conical sweep has no seam
        // at its 90° start.
        QConicalGradient rainbow(glyphBox.center(), 90);
        const QColor hues[] = { QColor(255, 70, 70), QColor(255, 220, 60), QColor(80, 220, 90),
                                QColor(60, 190, 255), QColor(150, 90, 255), QColor(255, 80, 200),
                                QColor(255, 70, 70) };
        for (int i = 0; i < 7; ++i)
            rainbow.setColorAt(i / 6.0, hues[i]);
        painter.fillPath(glyph, rainbow);
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(glyph);
    } else {
        painter.fillPath(glyph, verticalGradient(glyphBox.top(), glyphBox.bottom(), QColor(255, 255, 255),
                                                 QColor(236, 240, 244)));
    }

    if (!style.badge.isNull()) {
        const qreal r = badgeRadius;
        const QPointF centre = badgeCentre;
        QPainterPath disc;
        disc.addEllipse(centre, r, r);
        drawShadow(painter, disc, QPointF(0, 1), 1, QColor(0, 0, 0, 90));
        painter.setPen(QPen(accent.darker(140), 1.2));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawPath(disc);
        // A glyph square of side 1.3 r has a half-diagonal of about 0.92 r, so it stays inside the
        // disc.
        const qreal side = r * 1.3;
        painter.fillPath(symbolPath(style.badge, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side)),
                         accent.darker(135));
    }
    return image;
}

QImage renderColourSwatch(QSize size, QColor colour)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    prepare(painter);
    // The swatch uses a 64-unit grid scaled by width.
    const qreal unit = size.width() / 64.0;
    const qreal margin = 2.5 * unit;
    // The tile sits one unit higher than its margin would place it, which leaves space below for
    // the shadow. At 64 pixels, the tile is (2.5, 1.5, 59, 59) and the blur is lround(1.5) = 2.
    const QRectF tile(margin, margin - unit, size.width() - 2 * margin, size.height() - 2 * margin);
    paintTile(painter, tile, { colour.lighter(118), colour.darker(116), colour.darker(160) }, 1.5 * unit,
              int(std::lround(1.5 * unit)));
    return image;
}

QImage renderRoomPicture(QSize size, const Symbol &symbol)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    prepare(painter);
    const qreal unit = size.width() / 96.0;
    // On a 96-unit grid the symbol fills a 70-unit square centred one unit above the middle.
    const qreal side = 70 * unit;
    const QRectF box((size.width() - side) / 2, (size.height() - side) / 2 - unit, side, side);
    const QPainterPath path = symbolPath(symbol, box);
    drawShadow(painter, path, QPointF(0, 2 * unit), int(std::lround(2 * unit)), QColor(8, 14, 24, 150));
    // The stroke is drawn before the fill, so the fill hides its inner half and leaves an outer
    // dark rim 1.1 units wide.
    painter.setPen(QPen(QColor(16, 24, 36, 120), 2.2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, verticalGradient(box.top(), box.bottom(), QColor(255, 255, 255), QColor(226, 232, 240)));
    return image;
}

QImage renderMediaIcon(QSize size, QColor accent, const Symbol &symbol)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    prepare(painter);
    const qreal unit = size.width() / 96.0;
    // The tile is inset 4 units on each side horizontally but starts 3 units from the top, leaving
    // 5 units below for the shadow.
    const QRectF tile(4 * unit, 3 * unit, size.width() - 8 * unit, size.height() - 8 * unit);
    paintTile(painter, tile, { accent.lighter(128), accent.darker(118), accent.darker(150) }, 2 * unit,
              int(std::lround(2 * unit)));
    // The symbol box is inset 18% of the tile width on every side.
    const qreal inset = tile.width() * 0.18;
    const QRectF box = tile.adjusted(inset, inset, -inset, -inset);
    const QPainterPath path = symbolPath(symbol, box);
    drawShadow(painter, path, QPointF(0, 1.5 * unit), int(std::lround(1.5 * unit)), withAlpha(accent.darker(250), 150));
    painter.fillPath(path, verticalGradient(box.top(), box.bottom(), QColor(255, 255, 255), QColor(236, 240, 244)));
    return image;
}
