#include "formatsupport.h"

#include "model/devicefields.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace testsupport {

void useTemporarySettings()
{
    static QTemporaryDir dir;
    settings::useStoreFile(dir.filePath(QStringLiteral("settings.ini")));
}

QTranslator *installEnglish()
{
    auto *translator = new QTranslator;
    if (!translator->load(QStringLiteral("morvane_en"), QStringLiteral(MORVANE_TRANSLATIONS_DIR))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(MORVANE_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("missing fixture %1").arg(name)), __FILE__, __LINE__);
        return QByteArray();
    }
    return file.readAll();
}

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QList<NamedMember> &namedMembers()
{
    static const QList<NamedMember> members = [] {
        QList<NamedMember> m{ { QStringLiteral("name"), &dev_type::name },
                              { QStringLiteral("type"), &dev_type::type },
                              { QStringLiteral("family"), &dev_type::family },
                              { QStringLiteral("spare"), &dev_type::spare } };
        for (int id = 0; id < devicefields::AddressPartCount; ++id)
            m << NamedMember{ devicefields::fieldName(devicefields::FieldId(id)), devicefields::fields[id].member };
        m << NamedMember{ QStringLiteral("icon"), &dev_type::icon };
        return m;
    }();
    return members;
}

QString *fieldNamed(dev_type &device, const QString &name)
{
    if (name.startsWith(QLatin1String("mm"))) {
        bool ok = false;
        const int slot = name.mid(2).toInt(&ok);
        if (ok && slot >= 0 && slot < int(std::size(device.mm)))
            return &device.mm[slot];
    }
    for (const NamedMember &m : namedMembers()) {
        if (m.name == name)
            return &(device.*m.member);
    }
    QTest::qFail(qPrintable(QStringLiteral("no device field named \"%1\"").arg(name)), __FILE__, __LINE__);
    return nullptr;
}

} // namespace testsupport
