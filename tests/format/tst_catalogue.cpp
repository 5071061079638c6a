// The device-type catalogue: names, keys and the three mappings.
#include "model/catalogue.h"
#include "support/formatsupport.h"

#include <QSet>
#include <QTranslator>
#include <QtTest>

using namespace catalogue;

// Checks the catalogue's lookups against a table of every type, on odd input, under the English
// translation and under a translator that makes two names collide.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void mappings_data();
    void mappings();
    void oddArguments_data();
    void oddArguments();
    void typeKeysGiveDistinctNames();
    void familiesInComboOrder();
    void englishTranslation();
    void laterTestWinsWhenNamesCollide();
};

void TestCatalogue::mappings_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("exportKey");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("icon");

    // Each row gives a type's Spanish display name, type key, export key, family display name and
    // icon. The TV, multimedia, KNX door-phone and IP-camera rows share their export keys in
    // pairs.
    struct Row { const char *display, *key, *exportKey, *family, *icon; };
    const Row rows[] = {
        { "Luz simple", "light", "light", "Luces", "light.png" },
        { "Luz regulable", "dimmer", "dimmer", "Luces", "dimmer.png" },
        { "Luz RGB", "rgb", "rgb", "Luces", "rgb.png" },
        { "Control 1 bit", "bool_control", "bool_control", "Controles genéricos", "onoff.png" },
        { "Control genérico 1byte", "gen_onebyte", "gen_onebyte", "Controles genéricos", "generic 1 byte.png" },
        { "Persiana simple", "blind", "blind", "Persianas", "blind.png" },
        { "Persiana regulable", "reg_blind", "reg_blind", "Persianas", "regBlind.png" },
        { "Persiana gradhermetic", "grad_blind", "grad_blind", "Persianas", "gradhermetic.png" },
        { "Control clima (con 1 bit)", "clima_control_onebit", "clima_control_onebit", "Controles climáticos", "clima.png" },
        { "Control clima", "clima_control", "clima_control", "Controles climáticos", "clima.png" },
        { "Control temperatura", "cont_celsius", "cont_celsius", "Controles climáticos", "control temp.png" },
        { "Control temperatura termostato Jung", "cont_celsius_jung", "cont_celsius_jung", "Controles climáticos", "control temp.png" },
        { "Visor temperatura", "visu_celsius", "visu_celsius", "Visores climáticos", "temperatura.png" },
        { "Visor viento", "visu_wind", "visu_wind", "Visores climáticos", "wind.png" },
        { "Visor luminosidad", "visu_light", "visu_light", "Visores climáticos", "brightness.png" },
        { "Visor lluvia", "visu_rain", "visu_rain", "Visores climáticos", "rain.png" },
        { "Visor crepuscular", "visu_twilight", "visu_twilight", "Visores climáticos", "crepuscular.png" },
        { "Apagado general", "fc_exit", "fc_exit", "Controles generales", "exit_dev.png" },
        { "Bajar persianas", "fc_blind", "fc_blind", "Controles generales", "persianes avall.png" },
        { "Simulador presencia", "fc_sim", "fc_sim", "Controles generales", "ghost.png" },
        { "Escena KNX", "knx_scene", "knx_scene", "Controles generales", "escenaKNX.png" },
        { "Televisión - IRTrans", "televisionIRT", "television", "Controles multimedia", "fully_transparent.png" },
        { "Televisión - Global Caché", "televisionGC", "television", "Controles multimedia", "fully_transparent.png" },
        { "Multimedia - IRTrans", "multimediaIRT", "multimedia", "Controles multimedia", "fully_transparent.png" },
        { "Multimedia - Global Caché", "multimediaGC", "multimedia", "Controles multimedia", "fully_transparent.png" },
        { "Alarma técnica", "technical_alarm", "technical_alarm", "Alarmas", "fully_transparent.png" },
        { "Videoportero TKM", "tkm", "tkm", "Videoporteros", "fully_transparent.png" },
        { "Videoportero KNX - Mobotix", "mobotix-knx", "generic_intercom", "Videoporteros", "fully_transparent.png" },
        { "Videoportero KNX - Axis", "axis-knx", "generic_intercom", "Videoporteros", "fully_transparent.png" },
        { "Mobotix", "mobotix", "ip_camera", "Cámaras IP", "fully_transparent.png" },
        { "Axis", "axis", "ip_camera", "Cámaras IP", "fully_transparent.png" },
    };
    // Rows are named by type key, so a failure names the type. Display and family names are read
    // as UTF-8 to keep their accents, while keys and icons are read as Latin-1.
    for (const Row &r : rows) {
        QTest::addRow("%s", r.key) << QString::fromUtf8(r.display) << QString::fromLatin1(r.key)
                                   << QString::fromLatin1(r.exportKey) << QString::fromUtf8(r.family)
                                   << QString::fromLatin1(r.icon);
    }
}

void TestCatalogue::mappings()
{
    QFETCH(QString, display);
    QFETCH(QString, key);
    QFETCH(QString, exportKey);
    QFETCH(QString, family);
    QFETCH(QString, icon);

    // The test holds each lookup to its table column: selectDevType goes from key to display name,
    // and selectPlistDevType and selectFamilyDevType go from display name to export key and family
    // name.
    QCOMPARE(selectDevType(key), display);
    QCOMPARE(selectPlistDevType(display), exportKey);
    QCOMPARE(selectFamilyDevType(display), family);

    // A plain export key reads back as the same type; a shared one is no type key.
    if (exportKey == key)
        QCOMPARE(selectDevType(selectPlistDevType(display)), display);
    else
        QVERIFY(selectDevType(selectPlistDevType(display)).isNull());

    // mask & (mask - 1) clears the lowest set bit, so the check passes only when exactly one type
    // has the name. For example 0b0100 & 0b0011 is 0, but 0b0110 & 0b0101 is 0b0100.
    const TypeMask mask = typesNamed(display);
    QVERIFY(mask != 0 && (mask & (mask - 1)) == 0);
    // __builtin_ctz counts trailing zero bits, which gives the single type's index in types: mask
    // 0b0100 gives index 2. It is undefined for zero, which the check above rules out.
    const TypeInfo &info = types[__builtin_ctz(mask)];
    QCOMPARE(QString::fromLatin1(info.icon), icon);
    QCOMPARE(familyName(info.family), family);
    // Exactly the types that share an export key carry the pair that tells them apart.
    QCOMPARE(info.toldApartBy != nullptr, exportKey != key);
}

// These near misses of real names and keys test exact matching: no case folding, no trimming and
// no accent or spacing folding. A shared export key counts as no type key.
void TestCatalogue::oddArguments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("capital") << QStringLiteral("Light");
    QTest::addRow("empty") << QString();
    QTest::addRow("shared export key") << QStringLiteral("television");
    QTest::addRow("padded") << QStringLiteral(" light");
    QTest::addRow("no accent") << QStringLiteral("Control generico 1byte");
    QTest::addRow("blank before byte") << QStringLiteral("Control genérico 1 byte");
}

void TestCatalogue::oddArguments()
{
    QFETCH(QString, text);
    // Every lookup must answer a null string, not just an empty one, and typesNamed must set no
    // bit.
    QVERIFY(selectDevType(text).isNull());
    QVERIFY(selectPlistDevType(text).isNull());
    QVERIFY(selectFamilyDevType(text).isNull());
    QCOMPARE(typesNamed(text), TypeMask(0));
}

// The set keeps TypeCount entries only if no two keys map to one name and at most one key maps to
// null.
void TestCatalogue::typeKeysGiveDistinctNames()
{
    QSet<QString> names;
    for (const TypeInfo &info : types)
        names.insert(selectDevType(QString::fromLatin1(info.key)));
    QCOMPARE(names.size(), qsizetype(TypeCount));
}

// typesOfFamily must give each family's types in a fixed order, here the order of the table rows
// above.
void TestCatalogue::familiesInComboOrder()
{
    const QStringList expected = { "Luz simple", "Luz regulable", "Luz RGB" };
    QStringList lights;
    for (DevType t : typesOfFamily(Lights))
        lights << typeName(t);
    QCOMPARE(lights, expected);
    QStringList cameras;
    for (DevType t : typesOfFamily(IpCameras))
        cameras << typeName(t);
    QCOMPARE(cameras, QStringList({ "Mobotix", "Axis" }));
}

void TestCatalogue::englishTranslation()
{
    // The guard removes and deletes the translator even when a check below fails and returns
    // early.
    QTranslator *english = testsupport::installEnglish();
    QVERIFY(english);
    auto cleanup = qScopeGuard([english] {
        QCoreApplication::removeTranslator(english);
        delete english;
    });

    // Every name has its English entry (a proper name, such as "Multimedia -
    // IRTrans", may read as in Spanish), and the English names stay distinct.
    QSet<QString> names;
    for (const TypeInfo &info : types) {
        const QString name = typeName(info.type);
        // An empty translation means the English file lacks this Spanish source, and QVERIFY2
        // reports that source.
        QVERIFY2(!english->translate("Morvane", info.name).isEmpty(), info.name);
        // typeName is read at call time, so it must already give the installed English entry.
        QCOMPARE(name, english->translate("Morvane", info.name));
        names.insert(name);
    }
    QCOMPARE(names.size(), qsizetype(TypeCount));
    QSet<QString> families;
    for (int f = 0; f < FamilyCount; ++f)
        families.insert(familyName(Family(f)));
    QCOMPARE(families.size(), qsizetype(FamilyCount));

    // The mappings follow the translated names; the Spanish ones are no longer known.
    QCOMPARE(selectDevType(QStringLiteral("light")), typeName(Light));
    QCOMPARE(selectPlistDevType(typeName(TvGc)), QStringLiteral("television"));
    QCOMPARE(selectFamilyDevType(typeName(Axis)), familyName(IpCameras));
    QVERIFY(selectPlistDevType(QStringLiteral("Luz simple")).isNull());
    QVERIFY(selectFamilyDevType(QStringLiteral("Luz simple")).isNull());

    // Removing the translator brings the Spanish names back.
    cleanup.dismiss();
    QCoreApplication::removeTranslator(english);
    delete english;
    QCOMPARE(selectPlistDevType(QStringLiteral("Luz simple")), QStringLiteral("light"));
}

// A translator that gives two types (of different families) one name.
class CollidingTranslator : public QTranslator
{
public:
    // An empty answer means no translation, so every source other than the two named ones keeps
    // its Spanish text.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (qstrcmp(source, "Luz simple") == 0 || qstrcmp(source, "Alarma técnica") == 0)
            return QStringLiteral("Same");
        return QString();
    }
    // The default isEmpty reports a translator with nothing loaded. This one answers through
    // translate alone, so it reports that it has entries.
    bool isEmpty() const override { return false; }
};

// When two types share the name "Same", typesNamed sets both bits, but the lookups that give one
// answer must take the type later in the table, TechAlarm over Light.
void TestCatalogue::laterTestWinsWhenNamesCollide()
{
    CollidingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QCOMPARE(typesNamed(QStringLiteral("Same")), bit(Light) | bit(TechAlarm));
    QCOMPARE(selectPlistDevType(QStringLiteral("Same")), QStringLiteral("technical_alarm"));
    QCOMPARE(selectFamilyDevType(QStringLiteral("Same")), QStringLiteral("Alarmas"));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
