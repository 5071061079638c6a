// Times the text preview of a 10,000-device house (100 rooms x 100 devices of
// every type): building the document and saving it beside a configuration
// path, as the window's slot does. The figure is the median of several runs.

#include "io/textpreview.h"
#include "support/samplehouse.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 9;
constexpr double goalMs = 250;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QList<room_type> house = sampleHouse(100, 100);
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("casa.cfg"));
    const QString preview = textpreview::previewFileName(config);

    std::vector<double> build, save, whole;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto document = textpreview::buildDocument(house, int(house.size()), QStringLiteral("Morvane"));
        build.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        QString error;
        if (!textpreview::saveDocument(preview, *document, &error)) {
            std::fprintf(stderr, "cannot save %s: %s\n", qPrintable(preview), qPrintable(error));
            return 0;
        }
        save.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        if (!textpreview::savePreview(config, house, int(house.size()), QStringLiteral("Morvane"), nullptr,
                                      &error)) {
            std::fprintf(stderr, "cannot save %s: %s\n", qPrintable(preview), qPrintable(error));
            return 0;
        }
        whole.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double total = median(whole);
    std::printf("text preview, 100 x 100 (10000 devices), file %.2f MB, median of %d runs:\n",
                QFileInfo(preview).size() / 1e6, runs);
    std::printf("  build the document  %8.1f ms\n", median(build));
    std::printf("  save as plain text  %8.1f ms\n", median(save));
    std::printf("  whole preview       %8.1f ms\n", total);
    std::printf("goal: whole preview under %.0f ms: %s (%.1f ms)\n", goalMs,
                total < goalMs ? "met" : "NOT met", total);
    return 0;
}
