// Draws the editor with a real house for the README: the window as the
// program builds it, the house imported through its own reader, one device
// selected, grabbed into a PNG.
//
//     morvane_screenshot HOUSE.cfg OUT.png [device name]
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: morvane_screenshot HOUSE.cfg OUT.png [device name]\n");
        return 2;
    }
    const QString house = args.at(1);
    const QString out = args.at(2);
    const QString device = args.size() > 3 ? args.at(3) : QString();

    // The import's confirmation and open dialog, answered as a user would.
    seams::setMessageBoxRunner([](QMessageBox &box) -> QAbstractButton * {
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    });
    seams::setOpenFileNameAsker([house](QWidget *, const QString &, const QString &, const QString &) {
        return house;
    });

    Morvane window;
    window.resize(1280, 800);
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("modifyhouseButton"))->click();
    window.findChild<QPushButton *>(QStringLiteral("expandButton"))->click();
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("houseTree"));
    if (!device.isEmpty()) {
        const QList<QTreeWidgetItem *> found = tree->findItems(device, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty()) {
            std::fprintf(stderr, "no device named %s in %s\n", qPrintable(device), qPrintable(house));
            return 1;
        }
        tree->setCurrentItem(found.first());
    }
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    if (!window.grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
