#pragma once

#include "model/model.h"

#include <QList>
#include <QString>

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
    QString errorString;         // the XML reader's message when !ok
    qint64 line = 0, column = 0;
    Configuration configuration; // empty unless ok
};

// Reads the whole document from the device (opened read-only here when it
// is not open yet).
ReadOutcome readConfiguration(QIODevice &device);

// Project name shown after an import: text after the last "/" up to the first ".".
QString projectNameFromOpenPath(const QString &path);

} // namespace configreader
