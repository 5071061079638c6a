// The main window as it stands after start-up: form, regions, texts, images.
#include "model/catalogue.h"
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>

// Looks at the main window straight after construction, with no user action; init gives each test
// function its own window.
class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void startState();
    void regions_data();
    void regions();
    void integratorPage();
    void everyStyleSheetImageExists();
    void typePictures();

private:
    Morvane *window = nullptr;
    template<typename T> T *find(const char *name) const
    {
        T *widget = window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }
};

void TestFrame::init()
{
    window = testsupport::newWindow();
}

void TestFrame::cleanup()
{
    delete window;
    window = nullptr;
}

void TestFrame::form()
{
    QCOMPARE(window->objectName(), QStringLiteral("Morvane"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Morvane Dedoreve 2.1.1"));
    QCOMPARE(window->size(), QSize(1024, 800));
    QCOMPARE(window->minimumSize(), QSize(1014, 520));
    QCOMPARE(window->maximumSize(), QSize(1280, 800));
    QCOMPARE(window->font().family(), QStringLiteral("Arial"));
    QCOMPARE(window->font().pointSize(), 10);
    QVERIFY(window->font().bold());
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("centralWidget"));
}

void TestFrame::startState()
{
    auto *tree = find<QTreeWidget>("houseTree");
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Sin título"));
    QCOMPARE(tree->topLevelItemCount(), 0);
    QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The number is compared as it stands; the other start-up values are a tree with no items and
    // "0 dispositivos".
    QCOMPARE(panelMode, 2);
    QCOMPARE(find<QLabel>("detailHeaderLabel")->text(), QStringLiteral("Detalles"));
    QCOMPARE(find<QLabel>("infoHintLabel")->text(),
             QStringLiteral("Pulse el botón Añadir para agregar habitacions y dispositivos"));
    QCOMPARE(find<QLabel>("deviceCountLabel")->text(), QStringLiteral("0 dispositivos"));
    QCOMPARE(find<QLineEdit>("intwebEdit")->text(), QStringLiteral("Morvane"));
    QCOMPARE(intWeb, QStringLiteral("Morvane"));
    // QVERIFY2 prints the object name, so a failure says which button is in the wrong state: these
    // four start disabled, the six that follow enabled.
    for (const char *disabled : { "upButton", "downButton", "copyButton", "replicateRoomButton" })
        QVERIFY2(!find<QPushButton>(disabled)->isEnabled(), disabled);
    for (const char *enabled : { "addroomButton", "delroomButton", "adddevButton", "deldevButton",
                                 "expandButton", "collapseButton" })
        QVERIFY2(find<QPushButton>(enabled)->isEnabled(), enabled);
    // Both indices are -1 while the tree has no items.
    QCOMPARE(currentRoom, -1);
    QCOMPARE(currentDevice, -1);
}

void TestFrame::regions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // A size of -1 in one direction skips that check: "diagram heading" fixes the width at 277 and
    // leaves the height free. An empty text skips the text check, as the frames have none.
    QTest::addColumn<QSize>("fixedSize");  // -1 where the size is free
    const QSize free(-1, -1);
    QTest::addRow("new") << "mainmenuButton" << "&Nuevo" << QSize(45, 40);
    QTest::addRow("import") << "modifyhouseButton" << "I&mportar" << QSize(45, 40);
    QTest::addRow("export") << "makefileButton" << "&Exportar" << QSize(45, 40);
    QTest::addRow("info") << "infoButton" << "&Info" << QSize(45, 40);
    QTest::addRow("integrator label") << "intwebLabel" << "Página Web del Integrador:" << free;
    QTest::addRow("diagram heading") << "diagramHeaderLabel" << "Diagrama de la instalación" << QSize(277, -1);
    QTest::addRow("options heading") << "optionsHeaderLabel" << "Opciones" << QSize(155, -1);
    QTest::addRow("expand") << "expandButton" << "Des&plegar todo" << free;
    QTest::addRow("collapse") << "collapseButton" << "Encoger &todo" << free;
    QTest::addRow("up") << "upButton" << "&Subir" << free;
    QTest::addRow("down") << "downButton" << "&Bajar" << free;
    QTest::addRow("add room") << "addroomButton" << "&Añadir" << free;
    QTest::addRow("delete rooms") << "delroomButton" << "&Eliminar" << free;
    QTest::addRow("duplicate room") << "replicateRoomButton" << "&Duplicar" << free;
    QTest::addRow("add device") << "adddevButton" << "Añadi&r" << free;
    QTest::addRow("delete devices") << "deldevButton" << "E&liminar" << free;
    QTest::addRow("copy devices") << "copyButton" << "&Copiar" << free;
    QTest::addRow("version") << "versionLabel" << "Morvane Dedoreve 2.1.1" << free;
    QTest::addRow("top bar") << "topBarFrame" << "" << QSize(-1, 60);
    QTest::addRow("header strip") << "headerFrame" << "" << QSize(-1, 25);
    QTest::addRow("bottom bar") << "bottomBarFrame" << "" << QSize(-1, 25);
    QTest::addRow("options panel") << "optionsFrame" << "" << QSize(174, -1);
}

void TestFrame::regions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QSize, fixedSize);
    QWidget *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    if (!text.isEmpty())
        QCOMPARE(widget->property("text").toString(), text);
    // Equal minimum and maximum mean that direction is fixed.
    if (fixedSize.width() >= 0) {
        QCOMPARE(widget->minimumWidth(), fixedSize.width());
        QCOMPARE(widget->maximumWidth(), fixedSize.width());
    }
    if (fixedSize.height() >= 0) {
        QCOMPARE(widget->minimumHeight(), fixedSize.height());
        QCOMPARE(widget->maximumHeight(), fixedSize.height());
    }
    // Every region is part of the window's layout and shows once the window does.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(widget->isVisible());
}

void TestFrame::integratorPage()
{
    auto *edit = find<QLineEdit>("intwebEdit");
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("www.casa.es"));
    // Typing, then erasing with Backspace after selectAll, and finally setText all reach intWeb,
    // so it follows every change of the text, not only the user's edits.
    QCOMPARE(intWeb, QStringLiteral("www.casa.es"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(intWeb, QString());
    edit->setText(QStringLiteral("set by code"));
    QCOMPARE(intWeb, QStringLiteral("set by code"));
}

void TestFrame::everyStyleSheetImageExists()
{
    // A misspelt resource name only shows as a missing background.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window;
    // Captures the text between "url(" and the first ")": "url(:/a.png)" gives ":/a.png".
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int checked = 0;
    for (const QWidget *w : std::as_const(widgets)) {
        auto it = url.globalMatch(w->styleSheet());
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            // QImage is null when the resource is missing or cannot be decoded.
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++checked;
        }
    }
    // Guards against the expression matching nothing, which would let the loop pass without
    // checking anything.
    QVERIFY(checked > 0);
    // The logo's path is not taken from a style sheet, so it is checked on its own.
    QVERIFY(!QImage(QStringLiteral(":/new/resources/Fonts/logo2.png")).isNull());
}

void TestFrame::typePictures()
{
    for (const catalogue::TypeInfo &info : catalogue::types) {
        // Each catalogue type's icon resolves under this resource prefix.
        const QString path = QStringLiteral(":/new/resources/Fonts/") + QLatin1String(info.icon);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        if (qstrcmp(info.icon, "fully_transparent.png") == 0) {
            QCOMPARE(image.size(), QSize(32, 32));
            // Converting first lets qAlpha read an alpha channel whatever the stored format; a
            // format without alpha reads as 255 and fails.
            const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < argb.height(); ++y)
                for (int x = 0; x < argb.width(); ++x)
                    QCOMPARE(qAlpha(argb.pixel(x, y)), 0);
        } else {
            // Every other icon is 300 by 64.
            QCOMPARE(image.size(), QSize(300, 64));
        }
    }
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
