#pragma once

// What every benchmark measures with. Figures are in milliseconds. The
// machines are shared and noisy, so where a floor exists a figure is judged
// beside it, measured in the same run and in turn with it: the load then
// falls on both alike.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace bench {

using Samples = std::vector<double>;

inline double median(Samples values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A shared machine only ever adds time.
inline double best(const Samples &values)
{
    return *std::min_element(values.begin(), values.end());
}

inline double worst(const Samples &values)
{
    return *std::max_element(values.begin(), values.end());
}

template <typename Work>
double timeMs(Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// One thing to measure: each call adds one timing or more to its samples,
// and does untimed preparation of its own.
using Piece = std::function<void(Samples &)>;

// Runs every piece once a round, one after the other, for `rounds` rounds;
// every other round goes backwards, so that no piece always follows the same
// one. The samples come back in the order of the pieces.
inline std::vector<Samples> inTurn(int rounds, const std::vector<Piece> &pieces)
{
    std::vector<Samples> samples(pieces.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            const size_t p = round % 2 ? pieces.size() - 1 - i : i;
            pieces[p](samples[p]);
        }
    }
    return samples;
}

// A benchmark that cannot do its work ends the run, which
// tools/run-benchmarks reports as a failure.
[[noreturn]] inline void fail(const char *format, ...) __attribute__((format(printf, 1, 2)));
inline void fail(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    std::exit(1);
}

// A figure and its floor, measured in turn in the same run. Their ratio is
// what the goals judge: the speed of the machine moves both alike, so it
// cancels. It is taken pair by pair: the i-th sample of each comes from the
// same round, moments apart, so a busy moment slows both of a pair, where the
// best (or the median) of each alone may come from different moments. The
// median of the pairs' ratios is the figure's ratio to its floor.
struct BesideFloor
{
    double figure = 0;  // the best sample, ms
    double floor = 0;
    double ratio = 0;
};

inline double pairedRatio(const Samples &figure, const Samples &floor)
{
    if (figure.empty() || figure.size() != floor.size())
        fail("%zu samples of a figure against %zu of its floor: no pairs to compare", figure.size(),
             floor.size());
    Samples ratios;
    for (size_t i = 0; i < figure.size(); ++i)
        ratios.push_back(figure[i] / floor[i]);
    return median(ratios);
}

inline BesideFloor besideFloor(const Samples &figure, const Samples &floor)
{
    return { best(figure), best(floor), pairedRatio(figure, floor) };
}

// How much faster than its floor a figure grows from a smaller input to a
// larger one: its ratio to the floor at the larger size over that at the
// smaller. Taking each ratio first cancels the drift of a shared machine
// between the sizes, which the growth of either figure alone would carry.
inline double growthBeyondFloor(const BesideFloor &smaller, const BesideFloor &larger)
{
    return larger.ratio / smaller.ratio;
}

// Work that grows as its floor does keeps that growth near 1, whatever the
// sizes; on four times the input, work that grows with its square would make
// it near 4. At most 1.3 leaves room for the noise of a loaded machine, and
// still catches a part growing with the square that takes more than a ninth
// of the time at the smaller size: (1 + 4/9) / (1 + 1/9) = 1.3.
constexpr double maxGrowthBeyondFloor = 1.3;

// The line tools/run-benchmarks collects: "goal <what>: met" or "...: NOT MET".
inline void goal(bool met, const char *format, ...) __attribute__((format(printf, 2, 3)));
inline void goal(bool met, const char *format, ...)
{
    std::fputs("goal ", stdout);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stdout, format, arguments);
    va_end(arguments);
    std::printf(": %s\n", met ? "met" : "NOT MET");
}

// Runs a Python script of bench/ and returns the words it printed; none
// when there is no python3 or the script failed (said on stderr).
inline QList<QByteArray> pythonFigures(const char *script, const QStringList &arguments)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return {};
    QProcess process;
    process.start(python, QStringList { QStringLiteral(MORVANE_BENCH_DIR "/") + QLatin1String(script) } + arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", script, process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput().simplified().split(' ');
}

} // namespace bench
