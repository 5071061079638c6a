#pragma once

// The house as the configuration file has it: the model written to a buffer
// by the writer and read back as plain key/value pairs, so that a check sees
// what an export would save.

#include "io/configwriter.h"
#include "model/project.h"

#include <QBuffer>
#include <QList>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

namespace savedhouse {

using Pairs = QMap<QString, QString>;

struct Room
{
    Pairs values;          // the room's own pairs (name, color, image, pin, isSecure)
    QList<Pairs> devices;  // one per device dictionary
};

inline QList<Room> rooms()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!configwriter::writeToDevice(buffer, house, numRooms, intWeb))
        return {};
    QXmlStreamReader reader(buffer.data());
    QList<Room> result;
    int depth = 0;
    QString key;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"dict") {
                ++depth;
                if (depth == 1)
                    result.append(Room());
                else if (depth == 2)
                    result.last().devices.append(Pairs());
            } else if (reader.name() == u"key") {
                key = reader.readElementText();
            } else if (reader.name() == u"string") {
                const QString value = reader.readElementText();
                if (depth == 1)
                    result.last().values.insert(key, value);
                else if (depth == 2)
                    result.last().devices.last().insert(key, value);
            }
        } else if (reader.isEndElement() && reader.name() == u"dict") {
            --depth;
        }
    }
    // The last dictionary is the trailer, not a room.
    if (reader.hasError() || result.isEmpty())
        return {};
    result.removeLast();
    return result;
}

// A value of room r as saved; a null string when there is no such room.
inline QString roomValue(int r, const QString &key)
{
    const QList<Room> saved = rooms();
    return r < saved.size() ? saved.at(r).values.value(key) : QString();
}

} // namespace savedhouse
