// Outlines for the room pictures and multimedia icons that the fonts lack.
// Each is drawn on a 100 x 100 grid, y pointing down; symbolPath scales it.
// Parts that overlap are kept apart by a thin gap, so that a one-colour
// fill still shows where one part ends and the next begins.

#include "symbols.h"

#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <initializer_list>

namespace {

// The radius is in absolute units and is the same on both axes. A radius of 0 gives a plain
// rectangle, which the shapes below use as thin cutting strips.
QPainterPath roundedRect(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// The arguments are a centre and two radii, not a bounding box.
QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath circle(qreal cx, qreal cy, qreal r)
{
    return ellipse(cx, cy, r, r);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // addPolygon does not join the last point to the first, so closeSubpath is needed to close the
    // outline.
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath polyline(std::initializer_list<QPointF> points, qreal width)
{
    QPainterPath line;
    bool first = true;
    // The first point starts the centre line and each later point extends it. The open line is
    // then handed to stroked, so the result is a filled band that can be united with or cut from
    // other parts.
    for (const QPointF &p : points) {
        if (first)
            line.moveTo(p);
        else
            line.lineTo(p);
        first = false;
    }
    return stroked(line, width, Qt::RoundCap);
}

QPainterPath ring(qreal cx, qreal cy, qreal r, qreal width)
{
    // The band is stroked on the circle's centre line. For example, ring(50, 42, 9, 2.5) covers
    // radii from 7.75 to 10.25.
    QPainterPath centreLine;
    centreLine.addEllipse(QPointF(cx, cy), r, r);
    return stroked(centreLine, width, Qt::FlatCap);
}

QPainterPath transformed(const QPainterPath &path, QPointF pivot, qreal degrees, QPointF offset = {})
{
    // QTransform applies these steps to points in reverse order of the calls: first a shift by
    // -pivot, then the rotation, then a shift back by pivot plus offset. The path therefore turns
    // about the pivot and then moves by the offset. On this y-down grid, positive degrees turn
    // clockwise.
    QTransform t;
    t.translate(pivot.x() + offset.x(), pivot.y() + offset.y());
    t.rotate(degrees);
    t.translate(-pivot.x(), -pivot.y());
    return t.map(path);
}

QPainterPath mirrored(const QPainterPath &path)
{
    // The transform maps x to 100 - x and leaves y unchanged, flipping the drawing across the
    // grid's vertical centre line x = 50.
    return QTransform(-1, 0, 0, 1, 100, 0).map(path);
}

QPainterPath grown(const QPainterPath &path, qreal by)
{
    // Uniting the path with its outline stroked at twice "by" pushes every edge outward by "by" on
    // each side.
    return path.united(stroked(path, 2 * by, Qt::RoundCap));
}

// front over back, with a gap cut into back all round front.
QPainterPath overlaid(const QPainterPath &back, const QPainterPath &front, qreal gap = 3)
{
    // Back loses every point within "gap" of front's edge, and front is then put back in full.
    // With gap 3, a 3-unit clear band separates the two parts.
    return back.subtracted(grown(front, gap)).united(front);
}

QPainterPath united(std::initializer_list<QPainterPath> parts)
{
    // Parts are folded into an empty path, so an empty list gives an empty path.
    QPainterPath all;
    for (const QPainterPath &part : parts)
        all = all.united(part);
    return all;
}

// Suits, centred on (cx, cy), size across.
QPainterPath heart(qreal cx, qreal cy, qreal size)
{
    const qreal s = size;
    QPainterPath path;
    // The outline starts at the bottom tip (cy + 0.45s), climbs the left lobe to the notch at cy -
    // 0.25s, and mirrors down the right lobe back to the tip.
    path.moveTo(cx, cy + 0.45 * s);
    path.cubicTo(cx - 0.2 * s, cy + 0.25 * s, cx - 0.5 * s, cy + 0.05 * s, cx - 0.5 * s, cy - 0.2 * s);
    path.cubicTo(cx - 0.5 * s, cy - 0.5 * s, cx - 0.08 * s, cy - 0.55 * s, cx, cy - 0.25 * s);
    path.cubicTo(cx + 0.08 * s, cy - 0.55 * s, cx + 0.5 * s, cy - 0.5 * s, cx + 0.5 * s, cy - 0.2 * s);
    path.cubicTo(cx + 0.5 * s, cy + 0.05 * s, cx + 0.2 * s, cy + 0.25 * s, cx, cy + 0.45 * s);
    path.closeSubpath();
    return path;
}

QPainterPath spade(qreal cx, qreal cy, qreal size)
{
    // The matrix maps y to 2k - y with k = cy - 0.08 size. This reflects the heart, which is
    // centred at k, about its own middle, so its tip points up. The triangle then adds a stem; for
    // spade(50, 56, 24), the stem runs from y 58.4 to 69.2 and spans x 45.2 to 54.8.
    const QPainterPath leaf = QTransform(1, 0, 0, -1, 0, 2 * (cy - 0.08 * size)).map(heart(cx, cy - 0.08 * size, size));
    const qreal s = size;
    return leaf.united(polygon({ { cx, cy + 0.1 * s }, { cx + 0.2 * s, cy + 0.55 * s }, { cx - 0.2 * s, cy + 0.55 * s } }));
}

QPainterPath diamond(qreal cx, qreal cy, qreal size)
{
    // The shape is narrower than it is tall; for diamond(61, 41, 11), it reaches 4.18 to each side
    // and 5.5 up and down.
    const qreal w = 0.38 * size, h = 0.5 * size;
    return polygon({ { cx, cy - h }, { cx + w, cy }, { cx, cy + h }, { cx - w, cy } });
}

QPainterPath sunRays(qreal cx, qreal cy, qreal inner, qreal outer, int count, qreal width)
{
    QPainterPath rays;
    for (int i = 0; i < count; ++i) {
        // Rays are evenly spaced and start at angle 0, pointing along +x; on this y-down grid,
        // angles grow clockwise. With count 8, each ray is 45 degrees from the next.
        const qreal a = 2 * M_PI * i / count;
        rays = rays.united(polyline({ { cx + inner * std::cos(a), cy + inner * std::sin(a) },
                                      { cx + outer * std::cos(a), cy + outer * std::sin(a) } },
                                    width));
    }
    return rays;
}

QPainterPath wisp(qreal x, qreal bottom, qreal top, qreal width)
{
    QPainterPath line;
    // bottom must be greater than top because y grows downward. The curve swings 6 units left at
    // 30% of the height and 6 units right at 60%, then returns to x at the top.
    const qreal h = bottom - top;
    line.moveTo(x, bottom);
    line.cubicTo(x - 6, bottom - h * 0.3, x + 6, bottom - h * 0.6, x, top);
    return stroked(line, width, Qt::RoundCap);
}

} // namespace

QPainterPath diningTableShape()
{
    // The tabletop is a rounded slab at y 44 to 51, with two legs splaying outward down to y 88.
    QPainterPath table = united({ roundedRect(26, 44, 48, 7, 3), polyline({ { 34, 50 }, { 32, 88 } }, 5),
                                  polyline({ { 66, 50 }, { 68, 88 } }, 5) });
    // A bowl of fruit on the table
    QPainterPath bowl = ellipse(50, 36, 11, 8).intersected(roundedRect(30, 36, 40, 10, 0));
    bowl = bowl.united(circle(45, 33, 4.5)).united(circle(55, 33, 4.5)).united(circle(50, 29, 4.5));
    // A 1.5-unit strip cut at y 39.5 runs across the bowl and the fruit, splitting them with a
    // visible line.
    table = table.united(bowl.subtracted(roundedRect(30, 39.5, 40, 1.5, 0)));
    const QPainterPath chair = united({ polyline({ { 8, 28 }, { 12, 88 } }, 5), roundedRect(10, 59, 18, 6, 2),
                                        polyline({ { 24, 64 }, { 25, 88 } }, 5) });
    // The chair is drawn at the left and mirrored for the right, so the two chairs match exactly.
    return united({ table, chair, mirrored(chair) });
}

QPainterPath cookingPotShape()
{
    // The square-cornered strip covers the rounded rectangle's top corners, so the body keeps
    // sharp corners under the rim and rounded ones at the bottom.
    const QPainterPath body = roundedRect(24, 46, 52, 10, 0).united(roundedRect(24, 46, 52, 42, 9));
    const QPainterPath rim = roundedRect(18, 40, 64, 7, 3.5);
    const QPainterPath handles = roundedRect(8, 51, 18, 7, 3.5).united(roundedRect(74, 51, 18, 7, 3.5));
    // Only the part of the ellipse above y 36.5 is kept. The rim starts at y 40, which leaves a
    // gap between the lid and the rim.
    const QPainterPath lid = ellipse(50, 38, 25, 13).intersected(roundedRect(0, 0, 100, 36.5, 0));
    const QPainterPath knob = roundedRect(44, 20, 12, 8, 3);
    const QPainterPath steam = wisp(30, 22, 2, 4).united(wisp(70, 22, 2, 4));
    return united({ body, rim, handles, lid, knob, steam });
}

QPainterPath sunAndCloudShape()
{
    const QPainterPath sun = symbolPath(glyph::sunny, QRectF(40, 0, 60, 60));
    // The cloud lies lower and further left than the sun, and overlaid cuts a 4-unit gap round the
    // cloud into the sun.
    const QPainterPath cloud = symbolPath(glyph::wbCloudy, QRectF(0, 38, 80, 56));
    return overlaid(sun, cloud, 4);
}

QPainterPath staircaseShape()
{
    QPolygonF steps;
    steps << QPointF(10, 92);
    const qreal tread = 16, rise = 16;
    // Each step adds a riser and then a tread, 16 units each. For example, i = 0 gives (10, 76)
    // and (26, 76), and i = 4 ends at (90, 12), the top step.
    for (int i = 0; i < 5; ++i) {
        steps << QPointF(10 + i * tread, 92 - (i + 1) * rise) << QPointF(10 + (i + 1) * tread, 92 - (i + 1) * rise);
    }
    steps << QPointF(90, 92);
    QPainterPath stairs;
    stairs.addPolygon(steps);
    stairs.closeSubpath();
    // Handrail: posts on three treads, a rail along their tops
    QPainterPath rail = polyline({ { 12, 50 }, { 84, -22 } }, 5);
    for (const qreal x : { 18.0, 50.0, 82.0 }) {
        // The post rises from the tread it stands on. For x = 50, ceil(40 / 16) = 3, so treadTop
        // is 44. The post top is 100 - x - 42 = 8, and the rail's centre line at that x is 62 - x
        // = 12, so the post reaches just past the rail.
        const qreal treadTop = 92 - rise * std::ceil((x - 10) / tread);
        rail = rail.united(polyline({ { x, treadTop }, { x, 100 - x - 42 } }, 4));
    }
    return stairs.united(rail);
}

QPainterPath gardenShape()
{
    const QPainterPath tree = symbolPath(glyph::park, QRectF(0, 0, 64, 96));
    const QPainterPath flower = symbolPath(glyph::localFlorist, QRectF(54, 46, 46, 50));
    // The flower stands in front of the tree with a 3-unit gap, and a ground strip at y 94 to 99
    // runs under both.
    return overlaid(tree, flower, 3).united(roundedRect(0, 94, 100, 5, 2.5));
}

QPainterPath toothbrushShape()
{
    QPainterPath brush = united({ roundedRect(4, 32, 56, 9, 4.5), roundedRect(56, 34, 10, 5, 0),
                                  roundedRect(62, 30, 32, 12, 5) });
    // The four bristle tufts start at x 64, 71.5, 79 and 86.5; each is 5.5 wide, so every gap is 2
    // units.
    for (int i = 0; i < 4; ++i)
        brush = brush.united(roundedRect(64 + i * 7.5, 17, 5.5, 12, 1.5));
    QPainterPath paste;
    paste.moveTo(64, 13);
    paste.cubicTo(70, 7, 76, 11, 80, 7);
    paste.cubicTo(84, 4, 90, 8, 92, 13);
    // The paste is a curve, 6 wide, resting just above the bristle tops at y 17.
    brush = brush.united(stroked(paste, 6, Qt::RoundCap));

    // Three slots, 7.75 units apart, are cut into the tube's crimped end.
    const QPainterPath crimp = roundedRect(4, 56, 9, 32, 2).subtracted(
        united({ roundedRect(4, 63, 9, 2.5, 0), roundedRect(4, 70.75, 9, 2.5, 0), roundedRect(4, 78.5, 9, 2.5, 0) }));
    QPainterPath tube = polygon({ { 16, 55 }, { 68, 62 }, { 68, 82 }, { 16, 89 } });
    // The tapered body is grown by 1.5, and then a 3-wide line is cut along its middle.
    tube = grown(tube, 1.5).subtracted(polyline({ { 26, 72 }, { 58, 72 } }, 3));
    const QPainterPath cap = united({ roundedRect(72, 66, 6, 12, 0), roundedRect(80, 63, 16, 18, 3) });
    return united({ brush, crimp, tube, cap });
}

QPainterPath keysShape()
{
    const QPainterPath key = symbolPath(glyph::key, QRectF(0, 0, 76, 76));
    // The mirrored key fills the top right of the grid, and the original key is drawn in front of
    // it with a 4-unit gap.
    return overlaid(mirrored(key), key, 4);
}

QPainterPath pencilsShape()
{
    // One pencil, point up, its foot on the pivot
    const QPointF pivot(50, 100);
    QPainterPath pencil = united({ roundedRect(43, 38, 14, 48, 0), roundedRect(43, 88, 14, 9, 3.5) });
    // The point's base at y 35 stops 3 units short of the body at y 38, leaving a gap between
    // them.
    pencil = pencil.united(polygon({ { 43, 35 }, { 57, 35 }, { 50, 8 } }));
    pencil = pencil.subtracted(roundedRect(40, 21, 20, 2.5, 0));  // the lead's edge
    // Both side pencils turn about the upright pencil's foot and are pushed 4 units further out.
    // The right pencil is overlaid on the left, and the upright pencil is drawn in front of both.
    const QPainterPath left = transformed(pencil, pivot, -24, { -4, 0 });
    const QPainterPath right = transformed(pencil, pivot, 24, { 4, 0 });
    return overlaid(overlaid(left, right, 3), pencil, 3);
}

QPainterPath teddyBearShape()
{
    QPainterPath bear = ellipse(50, 72, 22, 21);
    // Each arm and foot is drawn in front of the body in turn, each with the default 3-unit gap.
    bear = overlaid(bear, circle(28, 63, 9));
    bear = overlaid(bear, circle(72, 63, 9));
    bear = overlaid(bear, circle(33, 88, 10));
    bear = overlaid(bear, circle(67, 88, 10));
    QPainterPath head = circle(50, 34, 22);
    // The ears are placed behind the head with a 2.5 gap, and then holes of radius 3.5 are cut in
    // their middles.
    head = overlaid(circle(31, 16, 9).united(circle(69, 16, 9)), head, 2.5).united(head);
    head = head.subtracted(circle(31, 16, 3.5)).subtracted(circle(69, 16, 3.5));
    // The head is drawn in front of the whole body, so a gap also appears where it meets the arms.
    bear = overlaid(bear, head);
    // Face: eyes, and the muzzle as a ring round the nose
    bear = bear.subtracted(united({ circle(41, 30, 3.2), circle(59, 30, 3.2), ring(50, 42, 9, 2.5) }));
    // A 2 by 6 slot is cut from y 41 to 47 at the centre of the muzzle ring.
    bear = bear.subtracted(roundedRect(49, 41, 2, 6, 1));
    // The belly patch
    return bear.subtracted(ring(50, 76, 10, 2.5));
}

QPainterPath playingCardsShape()
{
    const QPointF pivot(50, 100);
    const QPainterPath card = roundedRect(30, 30, 40, 58, 5);
    // Each side card is cut with its suit near its upper-left corner and then turned 22 degrees
    // about the bottom centre of the grid, one each way.
    const QPainterPath left = transformed(card.subtracted(heart(39, 41, 11)), pivot, -22);
    const QPainterPath right = transformed(card.subtracted(diamond(61, 41, 11)), pivot, 22);
    const QPainterPath front = card.subtracted(spade(50, 56, 24));
    // The right card lies over the left, and the upright card with the spade lies over both, each
    // with the default gap.
    return overlaid(overlaid(left, right), front);
}

QPainterPath babyBottleShape()
{
    // The teat is a rounded tip on a trapezoid that widens from 12 to 24 units down to y 25.
    const QPainterPath teat = united({ ellipse(50, 12, 6, 7), polygon({ { 44, 14 }, { 56, 14 }, { 62, 25 }, { 38, 25 } }) });
    const QPainterPath collar = roundedRect(32, 27, 36, 11, 3);
    QPainterPath body = roundedRect(30, 41, 40, 54, 9);
    for (int i = 0; i < 4; ++i)
        body = body.subtracted(roundedRect(36, 52 + i * 10, i % 2 ? 8 : 14, 3, 1.5));
    return united({ teat, collar, body });
}

QPainterPath singleBedShape()
{
    // A headboard with one pillow cut out, the mattress and two legs
    QPainterPath bed = roundedRect(24, 26, 52, 36, 7).subtracted(roundedRect(32, 38, 36, 13, 5));
    // The mattress, from y 58 to 78, overlaps the bottom of the headboard so the two join into one
    // piece.
    bed = bed.united(roundedRect(14, 58, 72, 20, 5));
    return bed.united(roundedRect(16, 74, 10, 14, 2)).united(roundedRect(74, 74, 10, 14, 2));
}

QPainterPath pacifierShape()
{
    // Seen from the front: a two-lobed shield with its air holes, the knob
    // in the middle and the ring hanging from it.
    QPainterPath shield = united({ circle(27, 40, 22), circle(73, 40, 22), roundedRect(27, 28, 46, 26, 0) });
    // The rectangle fills the waist between the two lobes. Two air holes of radius 5 are then cut
    // near the outer edges.
    shield = shield.subtracted(circle(20, 38, 5)).subtracted(circle(80, 38, 5));
    const QPainterPath knob = circle(50, 41, 12);
    const QPainterPath hanger = ring(50, 76, 16, 7).united(roundedRect(46.5, 50, 7, 12, 0));
    // The hanger's stem reaches into the knob, so its gap also cuts into the knob. Uniting the
    // knob again at the end puts it in front, whole.
    return overlaid(overlaid(shield, knob, 3), hanger, 3).united(knob);
}

QPainterPath coffeeShape()
{
    const QPainterPath cup = symbolPath(glyph::coffee, QRectF(0, 34, 100, 66));
    // The cup fills the lower two-thirds of the grid, and two wisps rise from y 30 to the tops at
    // 2 and 6.
    return united({ cup, wisp(30, 30, 2, 5), wisp(48, 30, 6, 5) });
}

QPainterPath sunLoungerShape()
{
    // The cushion's bend at (32, 66) raises the back rest toward the upper left.
    const QPainterPath cushion = polyline({ { 12, 34 }, { 32, 66 }, { 90, 66 } }, 9);
    const QPainterPath legs = united({ polyline({ { 28, 70 }, { 20, 92 } }, 5), polyline({ { 82, 70 }, { 88, 92 } }, 5),
                                       polyline({ { 32, 70 }, { 52, 92 } }, 4) });
    // The eight rays start 5 units out from the disc's edge, so they stay separate from it.
    const QPainterPath sun = circle(74, 24, 10).united(sunRays(74, 24, 15, 21, 8, 4));
    return united({ cushion, legs, sun });
}

QPainterPath eightBallShape()
{
    // The eight ball in front of two others, one plain, one striped
    QPainterPath plain = circle(28, 34, 22).subtracted(ring(24, 30, 8, 3));
    QPainterPath striped = circle(72, 34, 22);
    striped = striped.subtracted(roundedRect(40, 20, 64, 3, 0)).subtracted(roundedRect(40, 45, 64, 3, 0));
    QPainterPath ball = circle(50, 62, 30);
    ball = ball.subtracted(ring(47, 55, 14, 3.5));
    // The eight ball gets a wide ring and, inside it, two small rings stacked at y 49.5 and 59.
    ball = ball.subtracted(ring(47, 49.5, 3.8, 2.8)).subtracted(ring(47, 59, 4.6, 2.8));
    return overlaid(plain.united(striped), ball, 3);
}

QPainterPath bookshelfShape()
{
    const qreal shelf = 84;
    QPainterPath books;
    struct Book { qreal left, width, top; };
    // Each Book gives a left edge, a width and a top. Its spine runs from the top down to the
    // shelf at y 84.
    for (const Book &b : { Book { 10, 12, 30 }, Book { 24, 10, 22 }, Book { 36, 14, 36 }, Book { 70, 12, 26 },
                           Book { 84, 8, 40 } }) {
        QPainterPath spine = roundedRect(b.left, b.top, b.width, shelf - b.top, 1.5);
        // For Book {24, 10, 22}, the two bands are cut at y 28 to 30.5 and at y 74 to 76.5.
        spine = spine.subtracted(roundedRect(b.left, b.top + 6, b.width, 2.5, 0));
        spine = spine.subtracted(roundedRect(b.left, shelf - 10, b.width, 2.5, 0));
        books = books.united(spine);
    }
    // A book leaning on the next one, its foot on the shelf
    QPainterPath leaning = roundedRect(52, 28, 13, shelf - 28, 1.5);
    leaning = leaning.subtracted(roundedRect(52, 34, 13, 2.5, 0)).subtracted(roundedRect(52, shelf - 10, 13, 2.5, 0));
    // The leaning book turns 14 degrees clockwise about its foot at (52, 84), so its top leans
    // toward the book at x 70 while its foot stays on the shelf.
    books = books.united(transformed(leaning, { 52, shelf }, 14));
    return books.united(roundedRect(4, shelf + 2, 92, 6, 2));
}

QPainterPath tableTennisShape()
{
    // Two bats crossed under a ball; each blade is set off from its handle
    const QPainterPath blade = circle(27, 35, 22);
    const QPainterPath handle = polyline({ { 42, 52 }, { 64, 78 } }, 11);
    // The blade is placed over the handle with a 2.5 gap and added back whole, so the blade is in
    // front.
    const QPainterPath bat = overlaid(handle, blade, 2.5).united(blade);
    // The original bat lies over its mirror image with a 3-unit gap, and the ball is added at the
    // top.
    return overlaid(mirrored(bat), bat, 3).united(circle(50, 11, 8));
}

QPainterPath mediaPlayerShape()
{
    // A set-top box with a play mark, and its remote standing beside it
    QPainterPath box = roundedRect(4, 50, 66, 32, 9);
    // The play mark is a triangle cut through the box, pointing right.
    box = box.subtracted(polygon({ { 30, 57 }, { 30, 75 }, { 45, 66 } }));
    QPainterPath remote = roundedRect(78, 20, 18, 62, 8);
    remote = remote.subtracted(ring(87, 35, 5.5, 3)).subtracted(circle(87, 53, 2.6)).subtracted(circle(87, 63, 2.6));
    // The two feet under the box start at y 82, where the box ends.
    return box.united(remote).united(roundedRect(12, 82, 12, 4, 1.5)).united(roundedRect(50, 82, 12, 4, 1.5));
}

QPainterPath musicPlayerShape()
{
    QPainterPath player = roundedRect(24, 4, 52, 92, 10);
    player = player.subtracted(roundedRect(31, 11, 38, 32, 3));
    // A 5-wide ring of radius 14 marks the wheel below the screen cut-out.
    player = player.subtracted(ring(50, 70, 14, 5));
    return player;
}

QPainterPath projectorShape()
{
    QPainterPath body = roundedRect(6, 44, 64, 34, 7);
    // Cutting a radius-12 hole and then adding back a radius-7.5 disc leaves the lens as a disc
    // inside a 4.5-unit clear ring.
    body = body.subtracted(circle(54, 61, 12)).united(circle(54, 61, 7.5));
    for (int i = 0; i < 3; ++i)
        body = body.subtracted(roundedRect(14, 52 + i * 7, 18, 3, 1.5));
    const QPainterPath feet = roundedRect(12, 78, 10, 6, 2).united(roundedRect(54, 78, 10, 6, 2));
    // Rays fanning out from the lens past the body's front
    QPainterPath beam;
    for (const qreal angle : { -28.0, -8.0, 12.0 }) {
        // Angles are in degrees and grow clockwise on this y-down grid, so -28 points up and to
        // the right. Each ray runs from 22 to 44 units out from the lens centre; at angle 0, that
        // would be x 76 to 98.
        const qreal c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
        beam = beam.united(polyline({ { 54 + 22 * c, 61 + 22 * s }, { 54 + 44 * c, 61 + 44 * s } }, 4.5));
    }
    return united({ body, feet, beam });
}
