#pragma once

// Test helpers that need neither a window nor widgets: the format tests link
// these alone (with the format library), so they cannot reach into ui/.

#include "model/model.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QTranslator;

namespace testsupport {

// Keeps the editor's settings in a throw-away file for the whole test run.
void useTemporarySettings();

// Loads and installs the compiled English translation (nullptr when it cannot
// be loaded). The caller removes and deletes it.
QTranslator *installEnglish();

// The bytes of a file under tests/data; a missing one is a recorded failure
// that names it (and gives no bytes).
QByteArray fixture(const QString &name);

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

// The field of that name, or nullptr (and a recorded failure naming it).
QString *fieldNamed(dev_type &device, const QString &name);

} // namespace testsupport
