#pragma once

#include "model/model.h"

#include <QList>
#include <QString>

class QFile;
class QIODevice;
class QXmlStreamReader;

// Reads a configuration file back into rooms and devices. Nothing here touches
// the project model: the caller decides what to do with what was read, so a
// damaged file can never leave a half-imported house behind.
namespace configreader {

// The device-level reader: stands on a device list's "array" start tag,
// returns the devices in file order, leaves the reader on the list's end tag
// or in its end/error state.
QList<dev_type> readDeviceList(QXmlStreamReader &reader);

struct Configuration
{
    QList<room_type> rooms;      // numDev and devNameCounter = device count
    bool intWebKeySeen = false;  // an "int_web" key was met (the edit is then refreshed)
    bool hasIntWeb = false;      // ... and it had a string value
    QString intWeb;
};

struct ReadOutcome
{
    bool ok = false;             // complete read, no XML error
    // A well-formed start whose root element is not "plist": no configuration
    // at all (a web page picked by mistake, say), not a damaged one. Reading
    // stops at that element.
    bool notConfiguration = false;
    QString rootElement;         // ... and the name of that element
    QString errorString;         // the XML reader's message when !ok otherwise
    qint64 line = 0, column = 0;
    Configuration configuration; // empty unless ok
};

// Reads the whole document from the device (opened read-only here when it
// is not open yet).
ReadOutcome readConfiguration(QIODevice &device);

enum class OpenResult { Opened, Failed, NotARegularFile };

// Opens the named file read-only, but only a regular file: a named pipe
// would hold the open until some program wrote into it, and a device or a
// folder holds no configuration. Anything but a regular file is refused at
// once, without waiting. On Failed, *error (if given) says why.
OpenResult openRegularFile(QFile &file, QString *error = nullptr);

// Project name shown after an import: text after the last "/" up to the first ".".
QString projectNameFromOpenPath(const QString &path);

} // namespace configreader
