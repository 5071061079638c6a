#pragma once

#include "model/model.h"

#include <QList>
#include <QString>

class QIODevice;
class QXmlStreamWriter;

// Writes a house as a configuration file (a PLIST 1.0 document of strings).
// Nothing here touches the project globals: the window passes the model in.
namespace configwriter {

// Replaces empty or unusable fields of a device copy by the placeholders the
// file uses for them. Never call it on a device of the model.
void normaliseDevice(dev_type &device);

// Writes the type-specific pairs that follow "name" and "type": normalises
// its own copy, then writes the pairs of the device's type (none for a type
// outside the catalogue).
void writeDevicePairs(QXmlStreamWriter &writer, dev_type device);

// The whole document: declaration, DOCTYPE, plist, top array, one dict per
// room, trailer. Reads at most roomCount rooms and, per room, at most numDev
// devices, and never past the end of either list. An empty intWeb is written
// as "morvane". Turns the writer's auto-formatting on.
void writeDocument(QXmlStreamWriter &writer, const QList<room_type> &rooms, int roomCount,
                   const QString &intWeb);

// Writes the document to an open device. False, with the device's reason in
// *error (if given), when the device refuses a write.
bool writeToDevice(QIODevice &device, const QList<room_type> &rooms, int roomCount,
                   const QString &intWeb, QString *error = nullptr);

// Saves atomically: the old file is replaced only by a complete new one.
// False, with a readable reason in *error (if given), when the file cannot be
// created, written or committed; the old file is then left as it was. A disk
// that runs out of room gives its reason, whichever write it refuses.
bool saveConfiguration(const QString &fileName, const QList<room_type> &rooms, int roomCount,
                       const QString &intWeb, QString *error = nullptr);

// The project name for a saved path: its last component without any "." +
// last extension ("/a.b/proyecto.cfg.cfg" gives "proyecto").
QString projectNameFromSavePath(const QString &path);

// The value with every character that XML 1.0 does not allow removed
// (controls other than tab, LF and CR, unpaired surrogates, U+FFFE, U+FFFF).
QString xmlSafe(const QString &value);

} // namespace configwriter
