#pragma once

#include "model/model.h"

#include <QList>
#include <QString>

#include <memory>

class QIODevice;
class QTextDocument;

// The text preview: a readable listing of the house (rooms, devices, the
// addresses and values each type uses) saved as plain text beside a
// configuration file. Nothing here touches the project globals.
namespace textpreview {

// The preview's path for a configuration path: in the last path component,
// every "." + its last extension is dropped (all of a name's dots when it
// ends in "."), then "_vista_previa" (translated) and ".txt" are appended.
// Folders keep their dots: "/a.b/salon.cfg" gives "/a.b/salon_vista_previa.txt".
QString previewFileName(const QString &configPath);

// Builds the listing of at most roomCount rooms and, per room, at most
// numDev devices, never past the end of either list. An empty intWeb is
// written as "morvane". The document has no parent; the caller owns it.
std::unique_ptr<QTextDocument> buildDocument(const QList<room_type> &rooms, int roomCount,
                                             const QString &intWeb);

// Writes the document's plain text (UTF-8 without BOM, one LF per line
// break) to an open device. False, with the device's reason in *error (if
// given), when the device refuses the write.
bool writeDocument(QIODevice &device, const QTextDocument &document, QString *error = nullptr);

// Saves the document atomically: an existing file is replaced only by a
// complete new one, and a failed save leaves no partial file behind.
bool saveDocument(const QString &fileName, const QTextDocument &document, QString *error = nullptr);

// The whole preview of a configuration path: opens previewFileName(configPath)
// for an atomic save, and only once that succeeded builds the document (handed
// to *built, if given) and writes it. False, with a reason in *error (if
// given), when nothing was written; *built stays empty when the file could
// not even be opened.
bool savePreview(const QString &configPath, const QList<room_type> &rooms, int roomCount,
                 const QString &intWeb, std::unique_ptr<QTextDocument> *built = nullptr,
                 QString *error = nullptr);

} // namespace textpreview
