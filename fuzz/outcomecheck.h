#pragma once

#include "io/configreader.h"

#include <QString>

// What every read promises, whatever the input: a failure says why and
// brings no rooms; a success keeps each room's counters equal to its list.
inline QString outcomeProblem(const configreader::ReadOutcome &outcome)
{
    const configreader::Configuration &c = outcome.configuration;
    if (outcome.notConfiguration != (!outcome.ok && !outcome.rootElement.isEmpty()))
        return QStringLiteral("no configuration without its root element");
    if (!outcome.ok) {
        if (outcome.errorString.isEmpty() && !outcome.notConfiguration)
            return QStringLiteral("failure without a message");
        if (!c.rooms.isEmpty() || c.intWebKeySeen || c.hasIntWeb || !c.intWeb.isEmpty())
            return QStringLiteral("failure with a configuration");
        return QString();
    }
    if (!outcome.errorString.isEmpty())
        return QStringLiteral("success with a message");
    if (c.hasIntWeb && !c.intWebKeySeen)
        return QStringLiteral("int_web value without its key");
    for (const room_type &room : c.rooms) {
        if (room.numDev != room.devices.size() || room.devNameCounter != room.devices.size())
            return QStringLiteral("room counters differ from its device list");
    }
    return QString();
}
