#include "testsupport.h"

#include "model/catalogue.h"
#include "model/project.h"
#include "model/settings.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

namespace testsupport {

namespace detail {

void recordFailure(const QString &message, const char *file, int line)
{
    QTest::qFail(qPrintable(message), file, line);
}

QWidget *standInParent(const QObject *root)
{
    // Stand-ins go with the window they were looked for in; without one,
    // they stay until the end of the run (only ever after a failure).
    if (auto *widget = qobject_cast<QWidget *>(const_cast<QObject *>(root)))
        return widget;
    static QWidget *holder = new QWidget;
    return holder;
}

bool invokeSlot(QObject *window, const char *slot, const QList<QGenericArgument> &arguments)
{
    QByteArray signature = QByteArray(slot) + '(';
    for (int i = 0; i < arguments.size(); ++i)
        signature += (i ? "," : "") + QByteArray(arguments.at(i).name());
    signature += ')';
    const QByteArray normalised = QMetaObject::normalizedSignature(signature.constData());
    if (!window || window->metaObject()->indexOfMethod(normalised.constData()) < 0) {
        QTest::qFail(qPrintable(QStringLiteral("no slot %1").arg(QLatin1String(normalised))),
                     __FILE__, __LINE__);
        return false;
    }
    const auto arg = [&](int i) { return i < arguments.size() ? arguments.at(i) : QGenericArgument(); };
    const bool called = QMetaObject::invokeMethod(window, slot, Qt::DirectConnection, arg(0), arg(1),
                                                  arg(2), arg(3));
    if (!called)
        QTest::qFail(qPrintable(QStringLiteral("slot %1 could not be called").arg(QLatin1String(normalised))),
                     __FILE__, __LINE__);
    return called;
}

} // namespace detail

MessageBoxAnswers::MessageBoxAnswers(QStringList queued)
    : answers(std::move(queued))
{
    seams::setMessageBoxRunner([this](QMessageBox &box) -> QAbstractButton * {
        ShownBox record;
        record.text = box.text();
        record.informativeText = box.informativeText();
        for (QAbstractButton *b : box.buttons())
            record.buttons << b->text();
        if (box.defaultButton())
            record.defaultButton = box.defaultButton()->text();
        record.icon = box.icon();
        record.position = box.pos();
        record.size = box.size();
        shown << record;
        if (answers.isEmpty())
            return nullptr;
        const QString answer = answers.takeFirst();
        for (QAbstractButton *b : box.buttons()) {
            if (b->text() == answer)
                return b;
        }
        QTest::qFail(qPrintable(QStringLiteral("no button \"%1\" in the box \"%2\" (buttons: %3)")
                                    .arg(answer, box.text(), record.buttons.join(QLatin1String(", ")))),
                     __FILE__, __LINE__);
        return nullptr;
    });
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    seams::setMessageBoxRunner({});
    if (!answers.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("no box was shown for the answers %1")
                                    .arg(answers.join(QLatin1String(", ")))),
                     __FILE__, __LINE__);
}

FileDialogAnswers::FileDialogAnswers()
{
    seams::setSaveFileNameAsker([this](QWidget *, const QString &caption, const QString &dir,
                                       const QString &filter) {
        saveRequests << Request{ caption, dir, filter };
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    });
    seams::setOpenFileNameAsker([this](QWidget *, const QString &caption, const QString &dir,
                                       const QString &filter) {
        openRequests << Request{ caption, dir, filter };
        return openNames.isEmpty() ? QString() : openNames.takeFirst();
    });
}

FileDialogAnswers::~FileDialogAnswers()
{
    seams::setSaveFileNameAsker({});
    seams::setOpenFileNameAsker({});
}

QString modelAndTreeMismatch(const QTreeWidget *tree)
{
    if (numRooms != house.size())
        return QStringLiteral("numRooms %1, house holds %2").arg(numRooms).arg(house.size());
    if (tree->topLevelItemCount() != house.size())
        return QStringLiteral("tree has %1 rooms, house %2").arg(tree->topLevelItemCount()).arg(house.size());
    for (int r = 0; r < house.size(); ++r) {
        const room_type &room = house.at(r);
        const QTreeWidgetItem *item = tree->topLevelItem(r);
        if (room.numDev != room.devices.size())
            return QStringLiteral("room %1: numDev %2, %3 devices").arg(r).arg(room.numDev).arg(room.devices.size());
        if (item->text(0) != room.name)
            return QStringLiteral("room %1: tree says %2, model %3").arg(r).arg(item->text(0), room.name);
        if (item->childCount() != room.devices.size())
            return QStringLiteral("room %1: %2 device items, %3 devices").arg(r).arg(item->childCount()).arg(room.devices.size());
        for (int j = 0; j < room.devices.size(); ++j) {
            if (item->child(j)->text(0) != room.devices.at(j).name)
                return QStringLiteral("device %1/%2: tree says %3, model %4")
                    .arg(r).arg(j).arg(item->child(j)->text(0), room.devices.at(j).name);
        }
    }
    if (currentRoom < -1 || currentRoom >= house.size())
        return QStringLiteral("currentRoom %1 out of range").arg(currentRoom);
    if (currentDevice != -1) {
        if (currentRoom == -1)
            return QStringLiteral("currentDevice %1 without a room").arg(currentDevice);
        if (currentDevice < 0 || currentDevice >= house.at(currentRoom).devices.size())
            return QStringLiteral("currentDevice %1 out of range").arg(currentDevice);
    }
    return QString();
}

room_type makeRoom(const QString &name, const QStringList &deviceNames)
{
    room_type room;
    room.name = name;
    room.color = QStringLiteral("Red");
    room.image = QStringLiteral("Bathroom");
    for (const QString &deviceName : deviceNames) {
        dev_type device;
        device.name = deviceName;
        device.type = catalogue::typeName(catalogue::Light);
        device.family = catalogue::familyName(catalogue::Lights);
        room.devices << device;
    }
    room.numDev = room.devNameCounter = int(room.devices.size());
    return room;
}

void loadHouse(Morvane *window, const QList<room_type> &rooms)
{
    house = rooms;
    numRooms = int(rooms.size());
    roomNameCounter = numRooms;
    callSlot(window, "refreshRoomTree");
    callSlot(window, "refresh_numDev");
}

Morvane *newWindow()
{
    resetProjectModel();
    return new Morvane;
}

} // namespace testsupport
