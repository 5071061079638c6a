#include "symbols.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

const char *const materialFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
const char *const awesomeFile = "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf";

QString materialFamily;
QString awesomeFamily;

bool addFont(const char *file, QString *family, QString *error)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        *error = QStringLiteral("cannot load the font %1").arg(QLatin1String(file));
        return false;
    }
    *family = families.first();
    return true;
}

// Outlines are taken at a large unhinted size and scaled down afterwards, so
// the result does not depend on the hinting of a small pixel size.
QPainterPath glyphOutline(IconFont font, char32_t code)
{
    QFont qfont(font == IconFont::Material ? materialFamily : awesomeFamily);
    qfont.setPixelSize(512);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setStyleStrategy(QFont::NoFontMerging);
    if (!QFontMetricsF(qfont).inFontUcs4(code))
        qFatal("the %s font has no glyph U+%04X", font == IconFont::Material ? "Material" : "Awesome",
               unsigned(code));
    QPainterPath path;
    path.addText(0, 0, qfont, QString::fromUcs4(&code, 1));
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

QPainterPath stroked(const QPainterPath &centreLine, qreal width, Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centreLine).simplified();
}

bool loadIconFonts(QString *error)
{
    return addFont(materialFile, &materialFamily, error) && addFont(awesomeFile, &awesomeFamily, error);
}

QPainterPath symbolPath(const Symbol &symbol, const QRectF &box)
{
    const QPainterPath raw = symbol.shape ? symbol.shape() : glyphOutline(symbol.font, symbol.code);
    const QRectF ink = raw.boundingRect();
    if (ink.isEmpty())
        return {};
    const qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-ink.center().x(), -ink.center().y());
    return fit.map(raw);
}

QPainterPath ghostShape()
{
    // Drawn on a 100 x 100 grid: a dome, straight sides and a hem of three
    // arches, with the eyes cut out.
    QPainterPath body;
    body.moveTo(14, 46);
    body.arcTo(QRectF(14, 6, 72, 80), 180, -180);
    body.lineTo(86, 96);
    const qreal hem = 72.0 / 3;
    for (int i = 0; i < 3; ++i) {
        const qreal x = 86 - i * hem;
        body.quadTo(x - hem / 2, 72, x - hem, 96);
    }
    body.closeSubpath();

    QPainterPath eyes;
    eyes.addEllipse(QPointF(38, 44), 6.5, 9);
    eyes.addEllipse(QPointF(62, 44), 6.5, 9);
    return body.subtracted(eyes);
}

QPainterPath houseMark()
{
    // Drawn on a 256 x 256 grid: a roof with a chimney over walls that follow
    // the roof at a small gap, and a signal (a dot under two arcs) cut out of
    // the walls.
    const QPointF eaveLeft(34, 126), ridge(128, 46), eaveRight(222, 126);
    const qreal roofWidth = 24;
    QPainterPath roofLine;
    roofLine.moveTo(eaveLeft);
    roofLine.lineTo(ridge);
    roofLine.lineTo(eaveRight);
    QPainterPath house = stroked(roofLine, roofWidth, Qt::RoundCap);
    QPainterPath chimney;
    chimney.addRoundedRect(QRectF(162, 52, 24, 36), 4, 4);
    house = house.united(chimney);

    // Walls: a pentagon under the roof, its corners rounded by growing a
    // smaller pentagon with a round-joined stroke.
    const qreal gap = 10, round = 4;
    const qreal left = 64, right = 192, bottom = 210;
    const qreal slope = (eaveLeft.y() - ridge.y()) / (ridge.x() - eaveLeft.x());
    const qreal drop = (roofWidth / 2 + gap + round) * std::sqrt(1 + slope * slope);
    auto underRoof = [&](qreal x) { return ridge.y() + slope * std::abs(x - ridge.x()) + drop; };
    QPolygonF pentagon;
    pentagon << QPointF(left + round, bottom - round) << QPointF(left + round, underRoof(left + round))
             << QPointF(ridge.x(), underRoof(ridge.x())) << QPointF(right - round, underRoof(right - round))
             << QPointF(right - round, bottom - round);
    QPainterPath walls;
    walls.addPolygon(pentagon);
    walls.closeSubpath();
    walls = walls.united(stroked(walls, 2 * round, Qt::RoundCap));
    house = house.united(walls);

    const QPointF centre(128, 188);
    QPainterPath signal;
    signal.addEllipse(centre, 11, 11);
    for (const qreal radius : { 33.0, 58.0 }) {
        QPainterPath arc;
        const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        arc.arcMoveTo(circle, 45);
        arc.arcTo(circle, 45, 90);
        signal = signal.united(stroked(arc, 12, Qt::RoundCap));
    }
    return house.subtracted(signal);
}
