// Times the text preview of a 10,000-device house (100 rooms x 100 devices of
// every type): building the document and saving it beside a configuration
// path, as the window's slot does. The figures are medians of several runs.
//
// Beside it, in turn with it, the floor: Qt building the same document bare
// (its blocks and formatted runs inserted as they stand) and saving its plain
// text with a QSaveFile. The goal is on the preview's ratio to that floor:
// at most 1.2x.

#include "benchsupport.h"

#include "io/textpreview.h"
#include "support/samplehouse.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int runs = 9;
constexpr double maxTimesFloor = 1.2;

struct Block
{
    QTextBlockFormat format;
    QTextCharFormat charFormat;
    std::vector<std::pair<QString, QTextCharFormat>> runs;
};

std::vector<Block> blocksOf(const QTextDocument &document)
{
    std::vector<Block> blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        Block block { b.blockFormat(), b.charFormat(), {} };
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                block.runs.emplace_back(fragment.text(), fragment.charFormat());
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::unique_ptr<QTextDocument> bareDocument(const std::vector<Block> &blocks)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i == 0)
            cursor.setBlockFormat(blocks[i].format);
        else
            cursor.insertBlock(blocks[i].format, blocks[i].charFormat);
        for (const auto &[text, format] : blocks[i].runs)
            cursor.insertText(text, format);
    }
    cursor.endEditBlock();
    return document;
}

// The text writer closes the device it wrote to, which a QSaveFile refuses:
// it writes into memory, and the bytes go to the file in one write.
bool bareSave(const QString &path, const QTextDocument &document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QTextDocumentWriter(&buffer, QByteArrayLiteral("txt")).write(&document))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QList<room_type> house = sampleHouse(100, 100);
    const QString intWeb = QStringLiteral("Morvane");
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("casa.cfg"));
    const QString preview = textpreview::previewFileName(config);
    const QString bare = dir.filePath(QStringLiteral("bare.txt"));

    const std::vector<Block> blocks = blocksOf(*textpreview::buildDocument(house, int(house.size()), intWeb));
    const auto bareStep = [&](bench::Samples &s) {
        s.push_back(bench::timeMs([&] {
            if (!bareSave(bare, *bareDocument(blocks)))
                bench::fail("cannot save %s", qPrintable(bare));
        }));
    };
    const auto wholeStep = [&](bench::Samples &s) {
        s.push_back(bench::timeMs([&] {
            QString error;
            if (!textpreview::savePreview(config, house, int(house.size()), intWeb, nullptr, &error))
                bench::fail("cannot save %s: %s", qPrintable(preview), qPrintable(error));
        }));
    };
    // The floor must write what the preview writes, or it is no floor.
    bench::Samples unused;
    wholeStep(unused);
    bareStep(unused);
    if (contents(preview) != contents(bare))
        bench::fail("the bare document does not save the preview's text");

    std::unique_ptr<QTextDocument> document;
    const std::vector<bench::Samples> samples = bench::inTurn(runs, {
        [&](bench::Samples &s) {
            document.reset();
            s.push_back(bench::timeMs([&] { document = textpreview::buildDocument(house, int(house.size()), intWeb); }));
        },
        [&](bench::Samples &s) {
            s.push_back(bench::timeMs([&] {
                QString error;
                if (!textpreview::saveDocument(preview, *document, &error))
                    bench::fail("cannot save %s: %s", qPrintable(preview), qPrintable(error));
            }));
        },
        wholeStep,
        bareStep,
    });

    const double whole = bench::median(samples[2]);
    const double floor = bench::median(samples[3]);
    std::printf("text preview, 100 x 100 (10000 devices), file %.2f MB, median of %d runs:\n",
                QFileInfo(preview).size() / 1e6, runs);
    std::printf("  build the document  %8.1f ms\n", bench::median(samples[0]));
    std::printf("  save as plain text  %8.1f ms\n", bench::median(samples[1]));
    std::printf("  whole preview       %8.1f ms\n", whole);
    std::printf("  bare build and save %8.1f ms (the same %zu blocks, Qt alone)\n", floor, blocks.size());
    const double ratio = bench::pairedRatio(samples[2], samples[3]);
    bench::goal(ratio <= maxTimesFloor,
                "whole preview within %.1fx of Qt's bare build and save of the same document "
                "(%.1f ms against %.1f ms: %.2fx)",
                maxTimesFloor, whole, floor, ratio);
    return 0;
}
