// Start-up rules: language, window sizing and centring, and the placement of
// dialogs and message boxes.
#include "model/language.h"
#include "ui/placement.h"

#include <QTranslator>
#include <QtTest>

using placement::WindowSizing;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void language_data();
    void language();
    void qtOwnTexts();
    void sizing_data();
    void sizing();
    void centring();
    void dialogPlacement_data();
    void dialogPlacement();
    void messageBoxPlacement_data();
    void messageBoxPlacement();
};

// Only Spanish locales, with any region, map to "es"; every other row, Catalan, "C" and an empty
// locale included, expects the "en" fallback.
void TestStartup::language_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::addRow("Spanish") << "es_ES" << "es";
    QTest::addRow("Spanish, Mexico") << "es_MX" << "es";
    QTest::addRow("Catalan") << "ca_ES" << "en";
    QTest::addRow("English") << "en_US" << "en";
    QTest::addRow("C") << "C" << "en";
    QTest::addRow("empty") << "" << "en";
}

void TestStartup::language()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(language::languageFor(locale), expected);
}

// The file dialogs are Qt's own: their texts come from Qt's translation,
// which must be there for the language the program picks.
void TestStartup::qtOwnTexts()
{
    QTranslator spanish;
    // The load must succeed from the program's own Qt translations folder; on failure, the message
    // prints that folder so the missing file can be found.
    QVERIFY2(spanish.load(language::qtTranslationFor(QStringLiteral("es_ES")), language::qtTranslationsFolder()),
             qPrintable(language::qtTranslationsFolder()));
    QCOMPARE(spanish.translate("QFileDialog", "Look in:"), QStringLiteral("Ver en:"));
    // The English locale still maps to a Qt translation name, "qtbase_en", built from the language
    // alone.
    QCOMPARE(language::qtTranslationFor(QStringLiteral("en_US")), QStringLiteral("qtbase_en"));
}

// In the SetGeometry rows the window is at most 1280 x 800 at the origin, each side cut to the
// desktop: 1920x700 gives 1280x700 and 1152x864 gives 1152x800. Only 1024x768 expects Maximise.
// The KeepFormSize and Maximise rows carry an empty QRect that is never compared.
void TestStartup::sizing_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<int>("action");
    QTest::addColumn<QRect>("geometry");
    const int set = WindowSizing::SetGeometry;
    const int keep = WindowSizing::KeepFormSize;
    QTest::addRow("1920x1080") << QSize(1920, 1080) << set << QRect(0, 0, 1280, 800);
    QTest::addRow("1920x700") << QSize(1920, 700) << set << QRect(0, 0, 1280, 700);
    QTest::addRow("1152x864") << QSize(1152, 864) << set << QRect(0, 0, 1152, 800);
    QTest::addRow("1024x768") << QSize(1024, 768) << int(WindowSizing::Maximise) << QRect();
    QTest::addRow("1280x1024") << QSize(1280, 1024) << keep << QRect();
    QTest::addRow("1600x800") << QSize(1600, 800) << keep << QRect();
    QTest::addRow("1280x800") << QSize(1280, 800) << keep << QRect();
    QTest::addRow("1100x800") << QSize(1100, 800) << keep << QRect();
    // The form's 1024 x 800 would not fit these desktops: fit them instead.
    QTest::addRow("1280x720") << QSize(1280, 720) << set << QRect(0, 0, 1280, 720);
    QTest::addRow("1000x800") << QSize(1000, 800) << set << QRect(0, 0, 1000, 800);
}

void TestStartup::sizing()
{
    QFETCH(QSize, desktop);
    QFETCH(int, action);
    QFETCH(QRect, geometry);
    const WindowSizing s = placement::sizingFor(desktop);
    QCOMPARE(int(s.action), action);
    // Geometry is checked only for SetGeometry, so the empty rectangles in the other rows cannot
    // cause a failure.
    if (action == WindowSizing::SetGeometry)
        QCOMPARE(s.geometry, geometry);
}

void TestStartup::centring()
{
    // 1920 x 1080 desktop with a 40-pixel panel at the top.
    const QRect workArea(0, 40, 1920, 1040);
    // (1920 - 1280) / 2 = 320 across, and 40 + (1040 - 800) / 2 = 160 down: the work area's offset
    // below the panel is added back.
    QCOMPARE(placement::centredPosition(workArea, QRect(0, 0, 1280, 800)), QPoint(320, 160));
    // A work area at the origin adds nothing: (1280 - 1024) / 2 = 128 and (1024 - 800) / 2 = 112.
    QCOMPARE(placement::centredPosition(QRect(0, 0, 1280, 1024), QRect(0, 0, 1024, 800)), QPoint(128, 112));
}

// The centre is taken as QRect does, (left + right) / 2 with right = left + width - 1, and half a
// dialog as (size - 1) / 2. For the copy dialog, 1279 / 2 = 639 and 299 / 2 = 149. On the left
// screen, (-1000 + 23) / 2 = -488.5 becomes -488.
void TestStartup::dialogPlacement_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("position");
    // Project-name dialog: 187 left of and 39 above the centre (511, 343 from the corner).
    QTest::addRow("project name") << QPoint(8, 91) << QSize(1024, 687) << QSize(375, 80)
                                  << QPoint(8 + 511 - 187, 91 + 343 - 39);
    QTest::addRow("copy dialog") << QPoint(0, 0) << QSize(1280, 775) << QSize(300, 450)
                                 << QPoint(639 - 149, 387 - 224);
    // Centres round toward zero, as QRect does, also left of the primary screen.
    QTest::addRow("left screen") << QPoint(-1000, 0) << QSize(1024, 688) << QSize(375, 80)
                                 << QPoint(-488 - 187, 343 - 39);
}

void TestStartup::dialogPlacement()
{
    QFETCH(QPoint, corner);
    QFETCH(QSize, frame);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, position);
    QCOMPARE(placement::dialogPosition(corner, frame, dialog), position);
}

// The expected positions agree with the box's centre sitting 150 right of and 160 below the
// frame's centre. For 640 x 480, that gives 150 - 639 / 2 = -169 and 160 - 479 / 2 = -79. In the
// first row, 8 + 511 + 150 - 319 = 350 and 91 + 343 + 160 - 239 = 355.
void TestStartup::messageBoxPlacement_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPoint>("position");
    QTest::addRow("never shown box") << QPoint(8, 91) << QSize(1024, 687) << QSize(640, 480)
                                     << QPoint(350, 355);
    QTest::addRow("169 left, 79 above") << QPoint(0, 0) << QSize(1025, 801) << QSize(640, 480)
                                        << QPoint(512 - 169, 400 - 79);
    QTest::addRow("natural size") << QPoint(0, 0) << QSize(1025, 801) << QSize(338, 158)
                                  << QPoint(512 + 150 - 168, 400 + 160 - 78);
    QTest::addRow("left screen") << QPoint(-1000, 0) << QSize(1024, 687) << QSize(640, 480)
                                 << QPoint(-657, 343 + 160 - 239);
}

void TestStartup::messageBoxPlacement()
{
    QFETCH(QPoint, corner);
    QFETCH(QSize, frame);
    QFETCH(QSize, box);
    QFETCH(QPoint, position);
    QCOMPARE(placement::messageBoxPosition(corner, frame, box), position);
}

// No QApplication is needed here, because no widget is created.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
