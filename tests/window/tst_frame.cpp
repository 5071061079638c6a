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

class TestFrame : public testsupport::WindowTest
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
    void headingsStandOverTheirColumns();
    void slotsOfTheWindow_data();
    void slotsOfTheWindow();

private:
    // Looks up a named child of the window by type, with the name taken as Latin-1.
    template<typename T> T *find(const char *name) const
    {
        return testsupport::findWidget<T>(window, QLatin1String(name));
    }
};

void TestFrame::init()
{
    // The window starts hidden. Tests that need geometry or visibility show it themselves.
    openWindow(Showing::Hidden);
}

void TestFrame::cleanup()
{
    closeWindow();
}

void TestFrame::form()
{
    QCOMPARE(window->objectName(), QStringLiteral("Morvane"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Morvane Dedoreve 2.1.1"));
    // The start size lies within the limits, with its height at the maximum of 800.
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
    // A new window is untitled and its tree is empty.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Sin título"));
    QCOMPARE(tree->topLevelItemCount(), 0);
    QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(panelMode, 2);
    QCOMPARE(find<QLabel>("detailHeaderLabel")->text(), QStringLiteral("Detalles"));
    QCOMPARE(find<QLabel>("infoHintLabel")->text(),
             QStringLiteral("Pulse el botón Añadir para agregar habitacions y dispositivos"));
    QCOMPARE(find<QLabel>("deviceCountLabel")->text(), QStringLiteral("0 dispositivos"));
    // The edit and intWeb start with the same page.
    QCOMPARE(find<QLineEdit>("intwebEdit")->text(), QStringLiteral("Morvane"));
    QCOMPARE(intWeb, QStringLiteral("Morvane"));
    // With the tree empty, these four buttons must be disabled and the six below enabled; each
    // failure message names the button.
    for (const char *disabled : { "upButton", "downButton", "copyButton", "replicateRoomButton" })
        QVERIFY2(!find<QPushButton>(disabled)->isEnabled(), disabled);
    for (const char *enabled : { "addroomButton", "delroomButton", "adddevButton", "deldevButton",
                                 "expandButton", "collapseButton" })
        QVERIFY2(find<QPushButton>(enabled)->isEnabled(), enabled);
    // With an empty tree, both the room index and the device index are -1.
    QCOMPARE(currentRoom, -1);
    QCOMPARE(currentDevice, -1);
}

void TestFrame::regions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("fixedSize");  // -1 where the size is free
    // A dimension of -1 means that dimension is not checked.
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
    // An empty text skips the text check, as these frames have none.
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
    QWidget *widget = testsupport::findWidget<QWidget>(window, name);
    QVERIFY(widget);
    if (!text.isEmpty())
        QCOMPARE(widget->property("text").toString(), text);
    // A fixed size means the minimum and maximum are both equal to the given value.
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
    // Typed keys raise textEdited, and intWeb must follow each edit.
    QTest::keyClicks(edit, QStringLiteral("www.casa.es"));
    QCOMPARE(intWeb, QStringLiteral("www.casa.es"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(intWeb, QString());
    // setText emits textChanged but not textEdited, so this checks that intWeb also follows
    // changes made by code.
    edit->setText(QStringLiteral("set by code"));
    QCOMPARE(intWeb, QStringLiteral("set by code"));
}

void TestFrame::everyStyleSheetImageExists()
{
    // A misspelt resource name only shows as a missing background.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // The window's own style sheet is searched as well as its children's.
    widgets << window;
    // Captures whatever lies between the parentheses, so url(:/x.png) yields ":/x.png".
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int checked = 0;
    for (const QWidget *w : std::as_const(widgets)) {
        auto it = url.globalMatch(w->styleSheet());
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++checked;
        }
    }
    // At least one url must have been found, so the test cannot pass with nothing to check.
    QVERIFY(checked > 0);
    QVERIFY(!QImage(QStringLiteral(":/new/resources/Fonts/logo2.png")).isNull());
}

void TestFrame::typePictures()
{
    // Every catalogue type's icon must load from the resource folder.
    for (const catalogue::TypeInfo &info : catalogue::types) {
        const QString path = QStringLiteral(":/new/resources/Fonts/") + QLatin1String(info.icon);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        if (qstrcmp(info.icon, "fully_transparent.png") == 0) {
            // The fully transparent icon must be 32×32 with every pixel at alpha 0. Every other
            // icon must be 300×64.
            QCOMPARE(image.size(), QSize(32, 32));
            // Converted to ARGB32, so qAlpha reads the real alpha whatever format the image was
            // stored in.
            const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < argb.height(); ++y)
                for (int x = 0; x < argb.width(); ++x)
                    QCOMPARE(qAlpha(argb.pixel(x, y)), 0);
        } else {
            QCOMPARE(image.size(), QSize(300, 64));
        }
    }
}

// Each heading of the header strip is centred over the column it names: the
// tree, the options panel and the detail area.
void TestFrame::headingsStandOverTheirColumns()
{
    // Shown and exposed, because positions and widths are only settled once layout has run.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Maps the widget's left edge into window coordinates and returns its left and right x.
    const auto span = [this](const QWidget *w) {
        const QPoint left = w->mapTo(window, QPoint(0, 0));
        return qMakePair(left.x(), left.x() + w->width());
    };
    const QPair<QWidget *, QWidget *> pairs[] = {
        { find<QLabel>("diagramHeaderLabel"), find<QTreeWidget>("houseTree") },
        { find<QLabel>("optionsHeaderLabel"), find<QFrame>("optionsFrame") },
        { find<QLabel>("detailHeaderLabel"), find<QGroupBox>("infoGroupBox") },
    };
    for (const auto &[heading, column] : pairs) {
        const auto [left, right] = span(column);
        const auto [headingLeft, headingRight] = span(heading);
        // Integer midpoint: a heading spanning 10 to 287 is centred at 148.
        const int centre = (headingLeft + headingRight) / 2;
        // The heading's centre must first lie inside its column's span.
        QVERIFY2(centre >= left && centre <= right,
                 qPrintable(QStringLiteral("%1 is centred at %2, its column spans %3 to %4")
                                .arg(heading->objectName()).arg(centre).arg(left).arg(right)));
        // Centred over it, not merely above some part of it.
        QVERIFY2(qAbs(centre - (left + right) / 2) <= 12,
                 qPrintable(QStringLiteral("%1 is centred at %2, its column at %3")
                                .arg(heading->objectName()).arg(centre).arg((left + right) / 2)));
    }
}

// The slots are the window's fixed contract: their names and signatures are
// what other code and the tests call by name. Each one, with its return type
// where it has one ("QString=createPlistFile()"); the address and multimedia
// handlers are listed by their pattern.
void TestFrame::slotsOfTheWindow_data()
{
    // Each entry is a slot signature, optionally prefixed with "type=" for its return type.
    // ADDRESS and MULTIMEDIA are placeholders expanded below.
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("returnType");
    QString contract = QStringLiteral(
        "closeEvent(QCloseEvent*) on_newhouseButton_clicked() on_modifyhouseButton_clicked() "
        "on_infoButton_clicked() on_addroomButton_clicked() on_delroomButton_clicked() on_adddevButton_clicked() "
        "on_deldevButton_clicked() on_previewButton_clicked() on_houseTree_itemSelectionChanged() "
        "on_rnameEdit_textEdited(QString) on_rcolorEdit_activated(QString) on_rimageEdit_activated(QString) "
        "on_dnameEdit_textEdited(QString) on_dtypeEdit_activated(QString) on_dtypefamilyEdit_activated(QString) "
        "ADDRESS "
        "on_makefileButton_clicked() on_resetButton_clicked() on_mainmenuButton_clicked() createInterface() "
        "cleanInterface() openFile() deleteAll() createMainMenu() createRoomEditLayout() createDeviceEditLayout() "
        "createTreeInterface() cleanMainMenu() createAdvancedButtonsLayout() resetWhenNoRoomSelection() "
        "resetWhenNoDevSelection() refreshDeviceEditFields() refreshRoomEditFields() roomIconsPreview() "
        "devIconsPreview() QList<dev_type>=addDevices(QXmlStreamReader&) "
        "writePlistDependingonType(QXmlStreamWriter&,dev_type) refreshRoomTree() QString=createPlistFile() "
        "generateLogPreview(QString) encryptPlist(QString) decryptPlist() createXtraButtonsLayout() "
        "on_collapseButton_clicked() on_expandButton_clicked() on_copyButton_clicked() "
        "on_copytoRoomButton_clicked() on_roomList_itemSelectionChanged() QString=selectPlistDevType(QString) "
        "QString=selectFamilyDevType(QString) QString=selectDevType(QString) controlDependingonType() "
        "enableFirstEditLine() enableSecondEditLine() enableThirdEditLine() enableFourthEditLine() "
        "enableFifthEditLine() disableFirstEditLine() disableSecondEditLine() disableThirdEditLine() "
        "disableFourthEditLine() on_upButton_clicked() on_downButton_clicked() on_onoffCheck_stateChanged(int) "
        "on_tempRangeCheck_stateChanged(int) refresh_numDev() on_intwebEdit_textEdited(QString) "
        "on_multimedia_iconEdit_activated(QString) "
        "MULTIMEDIA "
        "on_pinEdit_textEdited(QString) on_secureCheck_stateChanged(int) on_imageTable_itemSelectionChanged() "
        "on_imageButton_clicked() on_saveimageButton_clicked() on_mm_imageTable_itemSelectionChanged() "
        "on_mm_imageButton_clicked() on_mm_saveimageButton_clicked() on_intwebEditButton_clicked() "
        "on_newintweb_returnPressed() on_newintweb_textChanged(QString) cleanInfo() on_treeHeader_clicked() "
        "on_saveNameButton_clicked() on_projectNameEdit_textEdited(QString) on_replicateRoomButton_clicked() "
        "inicialitzaMultim(dev_type*) ");
    QStringList address, multimedia;
    // Eight groups times three parts gives 24 slots, such as on_d1bitMSBEdit_textEdited(QString).
    for (const char *group : { "d1bit", "d8bit", "dres1bit", "dres8bit", "camp5", "camp6", "camp7", "camp8" }) {
        for (const char *part : { "MSB", "1", "LSB" })
            address << QStringLiteral("on_%1%2Edit_textEdited(QString)").arg(QLatin1String(group), QLatin1String(part));
    }
    // Forty-four slots, from on_mm_0Edit_textEdited(QString) to on_mm_43Edit_textEdited(QString).
    for (int i = 0; i < 44; ++i)
        multimedia << QStringLiteral("on_mm_%1Edit_textEdited(QString)").arg(i);
    contract.replace(QLatin1String("ADDRESS"), address.join(u' '));
    contract.replace(QLatin1String("MULTIMEDIA"), multimedia.join(u' '));
    // SkipEmptyParts drops the empty piece left by the trailing space.
    for (const QString &entry : contract.split(u' ', Qt::SkipEmptyParts)) {
        // "QString=createPlistFile()" gives the return type "QString" and the signature
        // "createPlistFile()". section(-1) returns the whole entry when it has no '='.
        const QString returnType = entry.contains(u'=') ? entry.section(u'=', 0, 0) : QStringLiteral("void");
        const QString signature = entry.section(u'=', -1);
        // Each row is named after its signature, so a failure names the missing slot.
        QTest::newRow(qPrintable(signature)) << signature.toLatin1() << returnType.toLatin1();
    }
}

void TestFrame::slotsOfTheWindow()
{
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, returnType);
    const QMetaObject &meta = Morvane::staticMetaObject;
    // The signature is normalized first, so spellings such as "QXmlStreamReader&" match the form
    // stored in the meta-object.
    const int index = meta.indexOfSlot(QMetaObject::normalizedSignature(signature.constData()).constData());
    // An index at or above methodOffset means the window class itself declares the slot, not a
    // base class. A missing slot gives -1 and fails here.
    QVERIFY2(index >= meta.methodOffset(), qPrintable("no slot " + signature));
    // typeName() gives "void" for slots that return nothing, which matches the default filled in
    // by the data function.
    QCOMPARE(QByteArray(meta.method(index).typeName()), returnType);
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
