// Times the configuration writer against a bare QXmlStreamWriter pass over
// the same elements and against Python's plistlib, for a house of 100 x 100
// devices and one four times as large. The writer and the bare pass run in
// turn, so that the load of a shared machine falls on both alike; the
// writer's ratio to the bare pass may grow from the one house to the other
// by at most bench::maxGrowthBeyondFloor.

#include "benchsupport.h"

#include "io/configwriter.h"
#include "support/samplehouse.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int runs = 7;

// One call of the bare pass.
struct Event
{
    enum Kind { StartDocument, Dtd, Start, End, Text } kind;
    QString name;
    QString text;   // Text: the element's text; Dtd: the declaration; Start: "version" value
};

// The elements of a written document, so the bare pass does only the
// writer's own XML calls.
std::vector<Event> eventsOf(const QByteArray &document)
{
    std::vector<Event> events;
    QXmlStreamReader r(document);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument:
            events.push_back({ Event::StartDocument, {}, {} });
            break;
        case QXmlStreamReader::DTD:
            // The reader hands the declaration over with the line break before it.
            events.push_back({ Event::Dtd, {}, r.text().trimmed().toString() });
            break;
        case QXmlStreamReader::StartElement:
            if (r.name() == u"key" || r.name() == u"string") {
                const QString name = r.name().toString();
                events.push_back({ Event::Text, name, r.readElementText() });
            } else {
                events.push_back({ Event::Start, r.name().toString(),
                                   r.attributes().value(QLatin1String("version")).toString() });
            }
            break;
        case QXmlStreamReader::EndElement:
            events.push_back({ Event::End, {}, {} });
            break;
        default:
            break;
        }
    }
    if (r.hasError())
        std::fprintf(stderr, "cannot read the document back: %s\n", qPrintable(r.errorString()));
    return events;
}

void replay(QIODevice &device, const std::vector<Event> &events)
{
    QXmlStreamWriter w(&device);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    const QString version = QStringLiteral("version");
    for (const Event &e : events) {
        switch (e.kind) {
        case Event::StartDocument:
            w.writeStartDocument();
            break;
        case Event::Dtd:
            w.writeDTD(e.text);
            break;
        case Event::Start:
            w.writeStartElement(e.name);
            if (!e.text.isEmpty())
                w.writeAttribute(version, e.text);
            break;
        case Event::End:
            w.writeEndElement();
            break;
        case Event::Text:
            w.writeTextElement(e.name, e.text);
            break;
        }
    }
    w.writeEndDocument();
}

// One pass of `write` into a buffer with reserved capacity, timed.
double timedPass(qsizetype capacity, const std::function<void(QIODevice &)> &write, QByteArray *output)
{
    QByteArray bytes;
    bytes.reserve(capacity);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const double ms = bench::timeMs([&] { write(buffer); });
    buffer.close();
    if (output && output->isEmpty())
        *output = bytes;
    return ms;
}

struct Figures
{
    bench::BesideFloor writer;  // beside the bare pass
    double plistlib = -1;        // ms
    qsizetype size = 0, plistlibSize = 0;
    int devices = 0;
};

Figures measure(int rooms, int devicesPerRoom, const QString &scratchDir)
{
    Figures f;
    f.devices = rooms * devicesPerRoom;
    const QList<room_type> house = sampleHouse(rooms, devicesPerRoom);

    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        configwriter::writeToDevice(buffer, house, rooms, QStringLiteral("Morvane"));
    }
    f.size = document.size();
    const qsizetype capacity = document.size() + document.size() / 8;
    const std::vector<Event> events = eventsOf(document);

    QByteArray written, bare;
    const std::vector<bench::Samples> samples = bench::inTurn(runs, {
        [&](bench::Samples &s) {
            s.push_back(timedPass(capacity, [&](QIODevice &d) {
                QString error;
                if (!configwriter::writeToDevice(d, house, rooms, QStringLiteral("Morvane"), &error))
                    bench::fail("writer failed: %s", qPrintable(error));
            }, &written));
        },
        [&](bench::Samples &s) { s.push_back(timedPass(capacity, [&](QIODevice &d) { replay(d, events); }, &bare)); },
    });
    f.writer = bench::besideFloor(samples[0], samples[1]);
    // A bare pass that writes another document is no floor.
    if (bare != written)
        bench::fail("the bare pass wrote a different document (%lld vs %lld bytes)", qlonglong(bare.size()),
                    qlonglong(written.size()));

    const QString path = scratchDir + QStringLiteral("/house-%1x%2.cfg").arg(rooms).arg(devicesPerRoom);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(document) == document.size() && file.flush()) {
        file.close();
        const QList<QByteArray> out = bench::pythonFigures("plistlib_dump.py", { path, QString::number(runs) });
        if (out.size() == 2) {
            f.plistlib = out[0].toDouble() * 1e3;
            f.plistlibSize = out[1].toLongLong();
        }
    }
    return f;
}

void print(const char *label, const Figures &f)
{
    std::printf("%s: %d devices, file %.2f MB (%lld bytes)\n", label, f.devices, f.size / 1e6,
                qlonglong(f.size));
    std::printf("  writer      %8.1f ms\n", f.writer.figure);
    std::printf("  bare pass   %8.1f ms   writer / bare     = %.2f\n", f.writer.floor, f.writer.ratio);
    if (f.plistlib >= 0)
        std::printf("  plistlib    %8.1f ms   writer / plistlib = %.2f (plistlib output %lld bytes)\n",
                    f.plistlib, f.writer.figure / f.plistlib, qlonglong(f.plistlibSize));
    else
        std::printf("  plistlib    not measured\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;

    const Figures base = measure(100, 100, scratch.path());
    print("100 x 100", base);
    const Figures large = measure(200, 200, scratch.path());
    print("200 x 200", large);

    std::printf("linearity (time per byte, 4x house / 1x house): writer %.2f, bare %.2f",
                (large.writer.figure / large.size) / (base.writer.figure / base.size),
                (large.writer.floor / large.size) / (base.writer.floor / base.size));
    if (base.plistlib > 0 && large.plistlib > 0)
        std::printf(", plistlib %.2f", (large.plistlib / large.size) / (base.plistlib / base.size));
    std::printf("\n");

    // Goal: within 1.5x of Qt's own bare pass over the same elements, faster
    // than plistlib where it could be measured, and growing as the bare pass.
    const double growth = bench::growthBeyondFloor(base.writer, large.writer);
    const bool met = base.writer.ratio <= 1.5 && large.writer.ratio <= 1.5
        && (base.plistlib <= 0 || base.writer.figure < base.plistlib) && growth <= bench::maxGrowthBeyondFloor;
    bench::goal(met, "writer <= 1.5 x bare pass, faster than plistlib, writer / bare pass for the 4x house at "
                     "most %.1fx that for the 1x house (%.2f x bare, 4x house %.2f x bare, plistlib / writer %.2f, "
                     "growth %.2f)",
                bench::maxGrowthBeyondFloor, base.writer.ratio, large.writer.ratio,
                base.plistlib > 0 ? base.plistlib / base.writer.figure : 0.0, growth);
    return 0;
}
