#pragma once

// Test helpers that need neither a window nor widgets: the format tests link
// these alone (with the format library), so they cannot reach into ui/.

#include "model/model.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QTextDocument;
class QTranslator;

namespace testsupport {

// Keeps the editor's settings in a throw-away file for the whole test run.
void useTemporarySettings();

// Loads and installs the compiled English translation (nullptr when it cannot
// be loaded). The caller removes and deletes it.
QTranslator *installEnglish();

// The bytes of a file under tests/data; a missing one is a recorded failure
// that names it (and gives no bytes).
QByteArray fixture(const QString &name, const char *file = __builtin_FILE(), int line = __builtin_LINE());

// The items of a list in one line, "[a | b]", and an empty string exactly
// when the list is empty (a list of one empty item gives "[]"). For checks
// that a list is empty: QCOMPARE on two lists of different sizes prints only
// their sizes, on two strings what each holds.
QString oneLine(const QStringList &items);

// A file's bytes (none when it cannot be read).
QByteArray readFile(const QString &path);

// The entries of a folder, hidden ones included, by name.
QStringList entriesOf(const QString &dir);

// Compares with the golden file tests/data/<name>; a mismatch is a recorded
// failure that leaves the output beside the test for a diff.
void compareWithGolden(const QByteArray &actual, const QString &name, const char *file = __builtin_FILE(),
                       int line = __builtin_LINE());

// The text preview's bytes for a document, as the preview writer writes
// them. A write that fails is a recorded failure that gives the writer's
// reason, and an empty text.
QByteArray textOf(const QTextDocument &document, const char *file = __builtin_FILE(), int line = __builtin_LINE());
// The same for the preview of every room in the list.
QByteArray previewOf(const QList<room_type> &rooms, const QString &intWeb, const char *file = __builtin_FILE(),
                     int line = __builtin_LINE());

// Runs `write` with the process's file-size limit set to `bytes`, then
// restores the limit. A write past it raises SIGXFSZ, left at its default
// action (the end of the process) unless the code under test ignores it;
// ignored, the write fails like a full disk, also for the superuser. False
// when the limit could not be set.
bool withFileSizeLimit(qint64 bytes, const std::function<void()> &write);

// Accepts up to `limit` bytes, then fails like a full disk.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 limit);
    QByteArray data;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *bytes, qint64 size) override;

private:
    qint64 limit;
};

// A file system of `bytes` (a tmpfs) mounted on a fresh folder for the
// object's life, to run out of room for real. Mounting needs the superuser;
// where it cannot be done, isMounted() is false and whyNot() says why.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return mounted; }
    QString whyNot() const { return failure; }
    QString filePath(const QString &name) const;
    QString path() const;

private:
    QTemporaryDir dir;
    bool mounted = false;
    QString failure;
};

// Releases objects scheduled for deferred deletion.
void flushDeferredDeletes();

// The string members of dev_type by name ("name", "type", "family", "spare",
// "d1bitMSB" .. "camp8LSB", "icon"), for expectations written as text. The
// multimedia fields are "mm0" .. "mm44".
struct NamedMember
{
    QString name;
    QString dev_type::*member;
};
const QList<NamedMember> &namedMembers();

// The field of that name. An unknown name is a recorded failure that names
// it, and gives a scratch string (emptied on every failed lookup), so that
// the test goes on instead of crashing.
QString &fieldNamed(dev_type &device, const QString &name, const char *file = __builtin_FILE(),
                    int line = __builtin_LINE());

// The project's house as an export saves it: the model written to a buffer
// by the writer, seen two ways. `written` holds the pairs as the file has
// them (placeholders and type keys included), `rooms` what the reader makes
// of the file. A house that cannot be written, parsed or read back, or whose
// two views do not hold the same rooms, is a recorded failure that says why.
struct SavedHouse
{
    using Pairs = QMap<QString, QString>;
    struct Room
    {
        Pairs values;          // the room's own pairs (name, color, image, pin, isSecure)
        QList<Pairs> devices;  // one per device dictionary
    };
    QList<Room> written;
    QList<room_type> rooms;

    // A value of room r as written; a missing room or key is a recorded
    // failure that names it (and gives a null string).
    QString roomValue(int r, const QString &key, const char *file = __builtin_FILE(),
                      int line = __builtin_LINE()) const;
    // The same for device d of room r.
    QString deviceValue(int r, int d, const QString &key, const char *file = __builtin_FILE(),
                        int line = __builtin_LINE()) const;
};
SavedHouse savedHouse(const char *file = __builtin_FILE(), int line = __builtin_LINE());

} // namespace testsupport
