/*
 * Helpers for the format tests: they read fixtures, compare output with golden files, render text
 * previews, and provoke write failures through a file-size limit, a device that stops taking
 * bytes, or a small tmpfs mount. Every failure goes through QTest::qFail with the caller's file
 * and line, which the header defaults to the call site, so a failed check points at the test
 * rather than here. savedHouse writes house, numRooms and intWeb through configwriter into a
 * buffer. It walks that XML by dict depth into plain key/value maps, reads the same bytes back
 * through configreader, and checks that both views hold the same number of rooms. roomValue and
 * deviceValue then look values up in the written maps.
 */
#include "formatsupport.h"

#include "io/configreader.h"
#include "io/configwriter.h"
#include "io/textpreview.h"
#include "model/devicefields.h"
#include "model/project.h"
#include "model/settings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif
#include <sys/resource.h>

namespace testsupport {

void useTemporarySettings()
{
    // A function-local static, so the folder is made on the first call and kept until the program
    // exits; every later call points the settings store at the same file.
    static QTemporaryDir dir;
    settings::useStoreFile(dir.filePath(QStringLiteral("settings.ini")));
}

QTranslator *installEnglish()
{
    // The translator is deleted on a failed load so that nothing leaks and the caller gets
    // nullptr; after a successful load the caller owns it.
    auto *translator = new QTranslator;
    if (!translator->load(QStringLiteral("morvane_en"), QStringLiteral(MORVANE_TRANSLATIONS_DIR))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

QByteArray fixture(const QString &name, const char *file, int line)
{
    // MORVANE_TEST_DATA is a string literal joined at compile time with "/", so name is taken
    // relative to the test data folder and may include subfolders.
    QFile data(QStringLiteral(MORVANE_TEST_DATA "/") + name);
    if (!data.open(QIODevice::ReadOnly)) {
        // qFail only records the failure; the calling test keeps running with the empty array
        // unless it stops by itself.
        QTest::qFail(qPrintable(QStringLiteral("missing fixture %1").arg(name)), file, line);
        return QByteArray();
    }
    return data.readAll();
}

QString oneLine(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    return QLatin1Char('[') + items.join(QLatin1String(" | ")) + QLatin1Char(']');
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, the same as an empty file, so callers
    // cannot tell the two apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entriesOf(const QString &dir)
{
    // NoDotAndDotDot keeps "." and ".." out, so an empty folder gives an empty list; sorting by
    // name keeps the order stable for comparisons.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void compareWithGolden(const QByteArray &actual, const QString &name, const char *file, int line)
{
    // A missing golden file reads as empty, so only empty output matches it.
    const QByteArray expected = readFile(QStringLiteral(MORVANE_TEST_DATA "/") + name);
    if (actual == expected)
        return;
    // The output is written in the current working directory as the golden name plus ".actual". If
    // the name has a folder part, that folder must already exist there, or the open fails and only
    // the message remains.
    QFile out(QDir::current().filePath(name + QStringLiteral(".actual")));
    if (out.open(QIODevice::WriteOnly))
        out.write(actual);
    QTest::qFail(qPrintable(QStringLiteral("%1 differs from the golden file; output left in %2")
                                .arg(name, out.fileName())),
                 file, line);
}

QByteArray textOf(const QTextDocument &document, const char *file, int line)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, so everything the writer emits is there once it
    // returns.
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // error is filled by the writer on failure and carried into the recorded message.
    if (!textpreview::writeDocument(buffer, document, &error)) {
        QTest::qFail(qPrintable(QStringLiteral("the preview could not be written: %1").arg(error)), file, line);
        return QByteArray();
    }
    return bytes;
}

QByteArray previewOf(const QList<room_type> &rooms, const QString &intWeb, const char *file, int line)
{
    // The document returned by buildDocument lives until the end of this full expression, which
    // covers the whole textOf call; the count passed is the list size, so every room is previewed.
    return textOf(*textpreview::buildDocument(rooms, int(rooms.size()), intWeb), file, line);
}

bool withFileSizeLimit(qint64 bytes, const std::function<void()> &write)
{
    rlimit old{};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0)
        return false;
    // Only the soft limit changes and the hard limit stays, so the old soft value can be set back
    // afterwards without privileges.
    rlimit limited = old;
    limited.rlim_cur = rlim_t(bytes);
    // The signal that a write past the limit raises keeps its default
    // action, which ends the process: the saves under test must keep the
    // program alive themselves.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
    // If the limit cannot be set, write is never run, and false tells the caller the situation
    // could not be staged.
    const bool set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    if (set)
        write();
    // The old limit and handler are restored whether or not write ran, with the limit lifted
    // before the handler comes back.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return set;
}

FailingDevice::FailingDevice(qint64 limit)
    : limit(limit)
{
    // The device is opened in the constructor so writers can use it at once; reads always fail
    // through readData.
    open(QIODevice::WriteOnly);
}

qint64 FailingDevice::writeData(const char *bytes, qint64 size)
{
    // A write that would cross the limit keeps only the part that fits and then fails. For
    // example, with limit 10 and 8 bytes held, a 5-byte write stores 2 bytes and returns -1.
    if (data.size() + size > limit) {
        data.append(bytes, limit - data.size());
        setErrorString(QStringLiteral("No queda espacio en el dispositivo"));
        return -1;
    }
    data.append(bytes, size);
    return size;
}

SmallDisk::SmallDisk(qint64 bytes)
{
#ifdef Q_OS_LINUX
    // dir is a member constructed before this body runs, so the mount point already exists unless
    // it could not be made; in that case failure says why and mounted stays false.
    if (!dir.isValid()) {
        failure = QStringLiteral("no folder to mount on: %1").arg(dir.errorString());
        return;
    }
    // tmpfs takes its capacity in bytes from the size option, for example "size=4096".
    const QByteArray options = "size=" + QByteArray::number(bytes);
    // Mounting needs privileges; when it is refused, errno holds the reason copied into failure.
    if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData())
        != 0) {
        failure = QStringLiteral("a tmpfs cannot be mounted here (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // mounted is set only after a successful mount, so the destructor unmounts only what this
    // object mounted.
    mounted = true;
#else
    Q_UNUSED(bytes);
    failure = QStringLiteral("small file systems are mounted on Linux only");
#endif
}

// The body runs before the member dir is destroyed, so the tmpfs is detached before QTemporaryDir
// removes the folder beneath it.
SmallDisk::~SmallDisk()
{
#ifdef Q_OS_LINUX
    // Lazily, so that a file a failed test left open cannot keep it mounted.
    if (mounted)
        ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
#endif
}

QString SmallDisk::path() const
{
    return dir.path();
}

QString SmallDisk::filePath(const QString &name) const
{
    return dir.filePath(name);
}

void flushDeferredDeletes()
{
    // Deferred deletes normally run from an event loop; a test without one calls this so that
    // objects passed to deleteLater are gone before it checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QList<NamedMember> &namedMembers()
{
    // The list is built once on the first call and returned by reference, so its order is fixed
    // for the run: the four fixed names, then one entry per address part in field id order, then
    // icon.
    static const QList<NamedMember> members = [] {
        QList<NamedMember> m{ { QStringLiteral("name"), &dev_type::name },
                              { QStringLiteral("type"), &dev_type::type },
                              { QStringLiteral("family"), &dev_type::family },
                              { QStringLiteral("spare"), &dev_type::spare } };
        // Only ids below AddressPartCount are taken, each with the name and member pointer that
        // devicefields gives it.
        for (int id = 0; id < devicefields::AddressPartCount; ++id)
            m << NamedMember{ devicefields::fieldName(devicefields::FieldId(id)), devicefields::fields[id].member };
        m << NamedMember{ QStringLiteral("icon"), &dev_type::icon };
        return m;
    }();
    return members;
}

QString &fieldNamed(dev_type &device, const QString &name, const char *file, int line)
{
    // Names like "mm12" resolve by index to device.mm[12]. A suffix that is out of range or not a
    // number, such as "mm99" or "mmx", falls through to the named lookup below.
    if (name.startsWith(QLatin1String("mm"))) {
        bool ok = false;
        const int slot = name.mid(2).toInt(&ok);
        if (ok && slot >= 0 && slot < int(std::size(device.mm)))
            return device.mm[slot];
    }
    // A linear search in namedMembers order, where the first match wins.
    for (const NamedMember &m : namedMembers()) {
        if (m.name == name)
            return device.*m.member;
    }
    QTest::qFail(qPrintable(QStringLiteral("no device field named \"%1\"").arg(name)), file, line);
    // Every failing call shares one static string, so a reference kept from an earlier failure
    // also sees what later callers write into it.
    static QString scratch;
    scratch.clear();
    return scratch;
}

namespace {

// The rooms of a written document as plain pairs, or a reason why there are
// none. The last dictionary of the top array is the trailer.
QList<SavedHouse::Room> writtenRooms(const QByteArray &document, QString *why)
{
    // Only dict, key and string elements are examined; any other value element is skipped and
    // leaves the current key as it was.
    QXmlStreamReader reader(document);
    QList<SavedHouse::Room> rooms;
    int depth = 0;
    QString key;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"dict") {
                // Depth-1 dicts are rooms or the trailer, and depth-2 dicts are their devices; a
                // deeper dict only raises the depth, so its strings are dropped.
                ++depth;
                if (depth == 1)
                    rooms.append(SavedHouse::Room());
                else if (depth == 2)
                    rooms.last().devices.append(SavedHouse::Pairs());
            } else if (reader.name() == u"key") {
                // readElementText consumes the element through its end tag, so the next readNext
                // starts after it.
                key = reader.readElementText();
            } else if (reader.name() == u"string") {
                const QString value = reader.readElementText();
                // A string outside every dict, at depth 0, is ignored.
                if (depth == 1)
                    rooms.last().values.insert(key, value);
                else if (depth == 2)
                    rooms.last().devices.last().insert(key, value);
            }
        } else if (reader.isEndElement() && reader.name() == u"dict") {
            --depth;
        }
    }
    // A parse error anywhere discards all that was gathered.
    if (reader.hasError()) {
        *why = QStringLiteral("the saved house does not parse: %1 (line %2)")
                   .arg(reader.errorString()).arg(reader.lineNumber());
        return {};
    }
    // The trailer is recognised only by an int_web key in the last depth-1 dict. Removing it
    // leaves just the rooms: three room dicts plus the trailer give three rooms.
    if (rooms.isEmpty() || !rooms.last().values.contains(QStringLiteral("int_web"))) {
        *why = QStringLiteral("the saved house ends without its int_web trailer");
        return {};
    }
    rooms.removeLast();
    return rooms;
}

} // namespace

SavedHouse savedHouse(const char *file, int line)
{
    // Each failure is reported once at the caller's location and yields an empty SavedHouse.
    const auto fail = [&](const QString &why) {
        QTest::qFail(qPrintable(why), file, line);
        return SavedHouse();
    };
    QBuffer buffer;
    // The buffer is opened ReadWrite because the same buffer is written and then read back from
    // its start.
    buffer.open(QIODevice::ReadWrite);
    QString error;
    if (!configwriter::writeToDevice(buffer, house, numRooms, intWeb, &error))
        return fail(QStringLiteral("the house could not be written: %1").arg(error));
    SavedHouse saved;
    QString why;
    // buffer.data() is the whole written content, whatever the current position.
    saved.written = writtenRooms(buffer.data(), &why);
    if (!why.isEmpty())
        return fail(why);
    // The writer leaves the position at the end; rewinding lets the reader start at the first
    // byte.
    buffer.seek(0);
    const configreader::ReadOutcome read = configreader::readConfiguration(buffer);
    if (!read.ok)
        return fail(QStringLiteral("the saved house does not read back: %1 (line %2, column %3)")
                        .arg(read.errorString).arg(read.line).arg(read.column));
    saved.rooms = read.configuration.rooms;
    // Only the room counts of the two views are compared here; what the rooms hold is left to the
    // tests.
    if (saved.rooms.size() != saved.written.size())
        return fail(QStringLiteral("the saved house holds %1 rooms, the reader reads %2")
                        .arg(saved.written.size()).arg(saved.rooms.size()));
    return saved;
}

namespace {

QString valueOf(const SavedHouse::Pairs &pairs, const QString &key, const QString &what, const char *file,
                int line)
{
    // constFind tells a missing key from one saved with an empty value: the first is a failure,
    // the second returns an empty string.
    const auto value = pairs.constFind(key);
    if (value == pairs.cend()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 was saved without \"%2\"").arg(what, key)), file, line);
        return QString();
    }
    return *value;
}

} // namespace

QString SavedHouse::roomValue(int r, const QString &key, const char *file, int line) const
{
    if (r < 0 || r >= written.size()) {
        QTest::qFail(qPrintable(QStringLiteral("the saved house has no room %1 (it holds %2)")
                                    .arg(r).arg(written.size())),
                     file, line);
        return QString();
    }
    return valueOf(written.at(r).values, key, QStringLiteral("room %1").arg(r), file, line);
}

QString SavedHouse::deviceValue(int r, int d, const QString &key, const char *file, int line) const
{
    // The room index is checked before devices.size() is read; || stops at the first true test, so
    // at() never sees an invalid r.
    if (r < 0 || r >= written.size() || d < 0 || d >= written.at(r).devices.size()) {
        QTest::qFail(qPrintable(QStringLiteral("the saved house has no device %1 in room %2").arg(d).arg(r)),
                     file, line);
        return QString();
    }
    return valueOf(written.at(r).devices.at(d), key, QStringLiteral("device %1 of room %2").arg(d).arg(r), file,
                   line);
}

} // namespace testsupport
