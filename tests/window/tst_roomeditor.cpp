// The room editor: its panel, the refresh from the room, the field handlers,
// the preview and what a room read from a file may hold.
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

using testsupport::findWidget;
using testsupport::makeRoom;
using testsupport::savedHouse;

namespace {

// Expected preview style sheet when the room's colour key matches none of the combo's keys.
const QString noBackground = QStringLiteral(
    "border: transparent; background-image: none; background-repeat: no-repeat; "
    "background-position: center center");

// Expected preview style sheet for a known colour key; for example, "Red" points at RedBIG.png.
QString backgroundOf(const QString &key)
{
    return QStringLiteral("border: transparent; background-image: url(:/new/resources/Fonts/%1BIG.png); "
                          "background-repeat: no-repeat; background-position: center center")
        .arg(key);
}

// Room picture resource by its exact name, converted to premultiplied ARGB so it compares pixel
// for pixel with iconImage.
QImage roomPicture(const QString &name)
{
    return QImage(QStringLiteral(":/new/room_icons/Fonts/Room/%1.png").arg(name))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Renders an icon at the preview button's 96x96 icon size, in the same format as roomPicture.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(96, 96)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A room with no devices. The PIN and the security flag default to empty strings, which some tests
// depend on.
room_type roomWith(const QString &name, const QString &color, const QString &image,
                   const QString &pin = QString(), const QString &isSecure = QString())
{
    room_type room = makeRoom(name);
    room.color = color;
    room.image = image;
    room.pin = pin;
    room.isSecure = isSecure;
    return room;
}

} // namespace

// init loads three rooms: Salón (Red, Bathroom), Cocina (Blue, Kitchen, PIN 0042, secured) and
// Garaje (Gray, Parking). Salón and Garaje have an empty PIN and flag.
class TestRoomEditor : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builtDisabled();
    void rowsAndMnemonics();
    void fieldSizes_data();
    void fieldSizes();
    void panelLook();
    void newRoomAsShown();
    void colourByKey_data();
    void colourByKey();
    void securityFlagOnRefresh_data();
    void securityFlagOnRefresh();
    void nameFollowsEveryKeystroke();
    void colourChoice_data();
    void colourChoice();
    void colourByKeyboard();
    void wheelNeverChoosesAColour_data();
    void wheelNeverChoosesAColour();
    void colourKeysUnderEnglish();
    void pinRule_data();
    void pinRule();
    void pinTyped();
    void securityToggle();
    void previewRule_data();
    void previewRule();
    void secondRoomOnlyRefreshes();
    void craftedColourKey_data();
    void craftedColourKey();
    void staleCurrentRoom_data();
    void staleCurrentRoom();
    void inertSlots();
    void noPanelLeftBehind();

private:
    void load(const QList<room_type> &rooms);
    void selectRoom(int r) const;
    QLineEdit *nameEdit() const { return findWidget<QLineEdit>(window, "rnameEdit"); }
    QComboBox *colourCombo() const { return findWidget<QComboBox>(window, "rcolorEdit"); }
    QLineEdit *pinEdit() const { return findWidget<QLineEdit>(window, "pinEdit"); }
    QCheckBox *secureCheck() const { return findWidget<QCheckBox>(window, "secureCheck"); }
    QPushButton *previewButton() const { return findWidget<QPushButton>(window, "previewButton"); }

};

void TestRoomEditor::init()
{
    QVERIFY(openWindow());
    load({ roomWith("Salón", "Red", "Bathroom"), roomWith("Cocina", "Blue", "Kitchen", "0042", "1"),
           roomWith("Garaje", "Gray", "Parking") });
}

void TestRoomEditor::cleanup()
{
    closeWindow();
}

// Loads the rooms and leaves nothing selected (the information panel up).
void TestRoomEditor::load(const QList<room_type> &rooms)
{
    // The tree is cleared before loadHouse fills it with the new rooms.
    tree->clear();
    testsupport::loadHouse(window, rooms);
    tree->clearSelection();
    // Processes deletions that are still pending, so widget lookups and panel counts see only live
    // widgets.
    testsupport::flushDeferredDeletes();
}

void TestRoomEditor::selectRoom(int r) const
{
    // Making a room current runs the window's selection handler, which shows the room editor and
    // fills it from that room.
    tree->setCurrentItem(tree->topLevelItem(r));
    // Lay the panel out, as the event loop would before painting it.
    QCoreApplication::sendPostedEvents();
    testsupport::flushDeferredDeletes();
}

void TestRoomEditor::builtDisabled()
{
    // The builder alone, before the selection handler enables the fields.
    QVERIFY(testsupport::callSlot(window, "createRoomEditLayout"));
    // The builder's panel is found among the application's top-level widgets, not under the
    // window.
    QGroupBox *panel = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("roomEditor"))
            panel = qobject_cast<QGroupBox *>(w);
    }
    QVERIFY2(panel, "the builder made no roomEditor");
    QCOMPARE(findWidget<QLabel>(window, "detailHeaderLabel")->text(), QStringLiteral("Detalles de la habitación"));
    for (const char *name : { "rnameEdit", "rcolorEdit", "imageButton", "pinEdit", "secureCheck" })
        QVERIFY2(!findWidget<QWidget>(panel, name)->isEnabled(), name);
    QVERIFY(findWidget<QPushButton>(panel, "previewButton")->isEnabled());
    // Deleted here, so it does not stay among the top-level widgets for later tests.
    delete panel;
}

void TestRoomEditor::rowsAndMnemonics()
{
    selectRoom(0);
    auto *form = findWidget<QGroupBox>(window, "roomEditor")->findChild<QFormLayout *>("roomFormLayout");
    QVERIFY(form);
    // Expected rows in order: label text, with its & mnemonic, and the object name of the field
    // beside it.
    const std::pair<const char *, const char *> rows[] = {
        { "&Nombre:", "rnameEdit" }, { "&Color:", "rcolorEdit" }, { "&Imagen:", "imageButton" },
        { "&PIN:", "pinEdit" },      { "&Seguridad:", "secureCheck" },
    };
    QCOMPARE(form->rowCount(), int(std::size(rows)));
    for (int i = 0; i < form->rowCount(); ++i) {
        auto *label = qobject_cast<QLabel *>(form->itemAt(i, QFormLayout::LabelRole)->widget());
        QWidget *field = form->itemAt(i, QFormLayout::FieldRole)->widget();
        QVERIFY(label && field);
        QCOMPARE(label->text(), QString::fromUtf8(rows[i].first));
        QCOMPARE(field->objectName(), QLatin1String(rows[i].second));
        // The label's mnemonic reaches the field.
        QCOMPARE(label->buddy(), field);
    }
    QCOMPARE(findWidget<QPushButton>(window, "imageButton")->text(), QStringLiteral("Seleccione una imagen..."));
    // The check box and the preview button carry no text of their own; their form labels name
    // them.
    QVERIFY(findWidget<QCheckBox>(window, "secureCheck")->text().isEmpty());
    QVERIFY(previewButton()->text().isEmpty());
}

void TestRoomEditor::fieldSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    // No upper bound, which the panel row uses for its height.
    const int unbounded = QWIDGETSIZE_MAX;
    QTest::addRow("name") << "rnameEdit" << QSize(0, 0) << QSize(250, 25);
    // The colour combo has a fixed height of 50 and a width between 225 and 250.
    QTest::addRow("colour") << "rcolorEdit" << QSize(225, 50) << QSize(250, 50);
    QTest::addRow("picture button") << "imageButton" << QSize(165, 27) << QSize(165, 27);
    QTest::addRow("pin") << "pinEdit" << QSize(0, 0) << QSize(50, 25);
    QTest::addRow("preview") << "previewButton" << QSize(112, 112) << QSize(130, 112);
    QTest::addRow("panel") << "roomEditor" << QSize(540, 0) << QSize(850, unbounded);
}

void TestRoomEditor::fieldSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    selectRoom(0);
    QWidget *w = findWidget<QWidget>(window, name);
    QCOMPARE(w->minimumSize(), minimum);
    QCOMPARE(w->maximumSize(), maximum);
}

void TestRoomEditor::panelLook()
{
    selectRoom(0);
    auto *panel = findWidget<QGroupBox>(window, "roomEditor");
    QVERIFY(panel->title().isEmpty());
    QCOMPARE(panel->alignment(), int(Qt::AlignLeft));
    QCOMPARE(panel->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(panel->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // Compared character for character, so any change to the panel's style sheet must be mirrored
    // here.
    QCOMPARE(panel->styleSheet(),
             QStringLiteral("QGroupBox {background-image: url(:/new/resources/Fonts/texture.png); "
                            "border: 0px solid rgba(100,100,100,125); border-radius: 0px; margin-top: 0ex; "
                            "background-repeat: no-repeat; background-position: top left; "
                            "background-attachment: fixed;} QGroupBox::title { subcontrol-origin: margin; "
                            "subcontrol-position: top left; padding: 0 0px; background: transparent; "
                            "color: rgb(175,175,175);} QLabel {color: rgb(175,175,175);}"));
    QCOMPARE(findWidget<QLabel>(window, "detailHeaderLabel")->text(), QStringLiteral("Detalles de la habitación"));

    auto *form = panel->findChild<QFormLayout *>("roomFormLayout");
    QVERIFY(form);
    QCOMPARE(form->verticalSpacing(), 25);
    QCOMPARE(form->horizontalSpacing(), 25);
    QCOMPARE(form->fieldGrowthPolicy(), QFormLayout::ExpandingFieldsGrow);
    auto *row = qobject_cast<QHBoxLayout *>(panel->layout());
    QVERIFY(row);
    QCOMPARE(row->objectName(), QStringLiteral("roomEditorLayout"));
    QCOMPARE(row->contentsMargins(), QMargins(15, 15, 15, 15));
    // The first item of the panel's row layout gets a stretch factor of 25.
    QCOMPARE(row->stretch(0), 25);

    auto *previewLabel = findWidget<QLabel>(panel, "previewLabel");
    QCOMPARE(previewLabel->text(), QStringLiteral(" Vista previa:"));
    // The preview sits beside the form, under its label, with its picture in full.
    QVERIFY(previewLabel->geometry().bottom() < previewButton()->geometry().top());
    // The preview lies below its label and entirely to the right of the colour combo.
    QVERIFY(previewButton()->geometry().left() > findWidget<QComboBox>(panel, "rcolorEdit")->geometry().right());
    QCOMPARE(previewButton()->iconSize(), QSize(96, 96));

    QComboBox *combo = colourCombo();
    QCOMPARE(combo->iconSize(), QSize(40, 40));
    QCOMPARE(combo->styleSheet(), QStringLiteral("* {color: black;}"));
    QCOMPARE(combo->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(combo->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    // Order of the combo's items: the English key held in UserRole and the Spanish label shown.
    // Index 6 is Gray, which colourKeysUnderEnglish relies on.
    const std::pair<const char *, const char *> colours[] = {
        { "Red", "Rojo" },  { "Orange", "Naranja" }, { "Yellow", "Amarillo" }, { "Green", "Verde" },
        { "Blue", "Azul" }, { "Pink", "Rosa" },      { "Gray", "Gris" },
    };
    QCOMPARE(combo->count(), int(std::size(colours)));
    for (int i = 0; i < combo->count(); ++i) {
        QCOMPARE(combo->itemText(i), QLatin1String(colours[i].second));
        QCOMPARE(combo->itemData(i, Qt::UserRole).toString(), QLatin1String(colours[i].first));
        const QImage swatch(QStringLiteral(":/new/resources/Fonts/%1.png").arg(QLatin1String(colours[i].first)));
        // Each swatch resource is 64x64, the size its icon is rendered at below.
        QCOMPARE(swatch.size(), QSize(64, 64));
        // Compared as the pixmap holds it: undoing the premultiplied alpha
        // rounds differently on different processors.
        QCOMPARE(combo->itemIcon(i).pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 swatch.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void TestRoomEditor::newRoomAsShown()
{
    // As the add-room command makes it.
    load({ roomWith("Habitación 1", "Red", "Bathroom") });
    selectRoom(0);
    for (const char *name : { "rnameEdit", "rcolorEdit", "imageButton", "pinEdit", "secureCheck", "previewButton" })
        QVERIFY2(findWidget<QWidget>(window, name)->isEnabled(), name);
    QCOMPARE(nameEdit()->text(), QStringLiteral("Habitación 1"));
    // The stored key "Red" is shown as its label "Rojo".
    QCOMPARE(colourCombo()->currentText(), QStringLiteral("Rojo"));
    QVERIFY(pinEdit()->text().isEmpty());
    QVERIFY(!secureCheck()->isChecked());
    QCOMPARE(previewButton()->styleSheet(), backgroundOf("Red"));
    QCOMPARE(iconImage(previewButton()->icon()), roomPicture("Bathroom"));
    // The empty flag became "0" by being shown.
    QCOMPARE(house.at(0).isSecure, QStringLiteral("0"));
}

void TestRoomEditor::colourByKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addRow("Red") << "Red" << 0;
    QTest::addRow("Yellow") << "Yellow" << 2;
    QTest::addRow("Gray") << "Gray" << 6;
    // Only an exact key matches. Case, spelling, a trailing blank, a Spanish label or an empty key
    // all leave no item chosen (index -1) and no background.
    QTest::addRow("lower case") << "red" << -1;
    QTest::addRow("upper case") << "BLUE" << -1;
    QTest::addRow("British spelling") << "Grey" << -1;
    QTest::addRow("trailing blank") << "Pink " << -1;
    QTest::addRow("label, not key") << "Azul" << -1;
    QTest::addRow("empty") << "" << -1;
}

void TestRoomEditor::colourByKey()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    load({ roomWith("Salón", "Green", "Garden"), roomWith("Cocina", key, "Kitchen") });
    // Shown once on a fresh panel, once on the panel that showed another colour.
    for (int first : { 1, 0 }) {
        selectRoom(first);
        // When first is 1 the room is shown twice in a row; when first is 0 the panel last showed
        // Green.
        selectRoom(1);
        QCOMPARE(colourCombo()->currentIndex(), index);
        QCOMPARE(previewButton()->styleSheet(), index >= 0 ? backgroundOf(key) : noBackground);
        // Clearing the selection makes the next round's first selectRoom actually change the
        // selection.
        tree->clearSelection();
    }
    // Showing the room stores nothing.
    QCOMPARE(savedHouse().roomValue(1, "color"), key);
}

void TestRoomEditor::securityFlagOnRefresh_data()
{
    // Flag of the room shown first; empty means no room is shown first, so room 1 appears on a
    // fresh panel.
    QTest::addColumn<QString>("before");  // flag of the room shown first, "" for none
    // Flag stored in room 1 before it is shown.
    QTest::addColumn<QString>("flag");
    // Whether the box is checked once room 1 is shown.
    QTest::addColumn<bool>("checked");
    // Flag held in the model and the saved file afterwards.
    QTest::addColumn<QString>("stored");

    QTest::addRow("empty, fresh panel") << "" << "" << false << "0";
    QTest::addRow("0 after checked") << "1" << "0" << false << "0";
    QTest::addRow("empty after checked") << "1" << "" << false << "0";
    QTest::addRow("1, fresh panel") << "" << "1" << true << "1";
    QTest::addRow("1 after unchecked") << "0" << "1" << true << "1";
    QTest::addRow("1 after checked") << "1" << "1" << true << "1";
    // Values only a file can hold: shown checked; the box's own handler
    // writes "1" when the box had to change state.
    QTest::addRow("yes, fresh panel") << "" << "yes" << true << "1";
    QTest::addRow("yes after unchecked") << "0" << "yes" << true << "1";
    // The box was already checked, so showing "yes" changes no state, no handler runs and "yes"
    // stays stored. In the "yes after unchecked" row the box does change state, and "1" is
    // written.
    QTest::addRow("yes after checked") << "1" << "yes" << true << "yes";
    QTest::addRow("2 after checked") << "1" << "2" << true << "2";
    // " 0" is not exactly "0", so it is shown checked. The box changes from unchecked, so "1" is
    // written.
    QTest::addRow("blank and 0") << "0" << " 0" << true << "1";
    QTest::addRow("false after checked") << "1" << "false" << true << "false";
}

void TestRoomEditor::securityFlagOnRefresh()
{
    QFETCH(QString, before);
    QFETCH(QString, flag);
    QFETCH(bool, checked);
    QFETCH(QString, stored);
    // The flags are set after loading, so that no earlier showing has touched them.
    house[0].isSecure = before;
    house[1].isSecure = flag;
    // An empty `before` skips showing room 0, so room 1 lands on a fresh panel.
    if (!before.isEmpty())
        selectRoom(0);
    selectRoom(1);
    QCOMPARE(secureCheck()->isChecked(), checked);
    QCOMPARE(house.at(1).isSecure, stored);
    // What the refresh writes also reaches the saved project.
    QCOMPARE(savedHouse().roomValue(1, "isSecure"), stored);
}

void TestRoomEditor::nameFollowsEveryKeystroke()
{
    selectRoom(1);
    QLineEdit *edit = nameEdit();
    QTreeWidgetItem *item = tree->topLevelItem(1);
    edit->setFocus();
    // Cursor after "Cocina" without selecting anything, so each key is appended.
    edit->end(false);
    QString expected = QStringLiteral("Cocina");
    for (const char c : { ' ', '2', 'b', ' ' }) {
        QTest::keyClick(edit, c);
        expected += QLatin1Char(c);
        QCOMPARE(house.at(1).name, expected);
        // Each keystroke updates both the model and the room's tree item, with no wait for editing
        // to finish.
        QCOMPARE(item->text(0), expected);
    }
    // No trimming: the trailing blank stays.
    QCOMPARE(savedHouse().roomValue(1, "name"), QStringLiteral("Cocina 2b "));

    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // An empty name is accepted and stored as it is.
    QVERIFY(house.at(1).name.isEmpty());
    QVERIFY(item->text(0).isEmpty());
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
    // The other rooms keep their names.
    QCOMPARE(item->treeWidget()->topLevelItem(0)->text(0), QStringLiteral("Salón"));
}

void TestRoomEditor::colourChoice_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");
    QTest::addRow("Rojo") << "Rojo" << "Red";
    QTest::addRow("Naranja") << "Naranja" << "Orange";
    QTest::addRow("Amarillo") << "Amarillo" << "Yellow";
    QTest::addRow("Verde") << "Verde" << "Green";
    QTest::addRow("Azul") << "Azul" << "Blue";
    QTest::addRow("Rosa") << "Rosa" << "Pink";
    QTest::addRow("Gris") << "Gris" << "Gray";
}

void TestRoomEditor::colourChoice()
{
    QFETCH(QString, label);
    QFETCH(QString, key);
    // The room starts from a key the combo does not know.
    load({ roomWith("Salón", "Purple", "Living Room") });
    selectRoom(0);
    QComboBox *combo = colourCombo();
    // Looked up by the Spanish label. The handler maps the label back to its English key.
    const int index = combo->findText(label);
    combo->setCurrentIndex(index);
    // As a choice from the open list.
    emit combo->textActivated(label);
    QCOMPARE(house.at(0).color, key);
    QCOMPARE(savedHouse().roomValue(0, "color"), key);
    QCOMPARE(previewButton()->styleSheet(), backgroundOf(key));
    // The picture stays.
    QCOMPARE(iconImage(previewButton()->icon()), roomPicture("Living Room"));
}

// Cocina shows Azul at index 4. Key_Down moves to Rosa at index 5, which is stored as Pink and
// shown at once.
void TestRoomEditor::colourByKeyboard()
{
    selectRoom(1);
    QComboBox *combo = colourCombo();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("Rosa"));
    QCOMPARE(savedHouse().roomValue(1, "color"), QStringLiteral("Pink"));
    QCOMPARE(previewButton()->styleSheet(), backgroundOf("Pink"));
    // Only the shown room changes.
    QCOMPARE(savedHouse().roomValue(0, "color"), QStringLiteral("Red"));
}

// The pointer resting on the closed colour combo: a wheel turn chooses no
// colour, whether the combo lacks the keyboard focus, was clicked (its list
// opened and closed with Escape) or was reached with Tab. The middle room
// has a colour on either side.
void TestRoomEditor::wheelNeverChoosesAColour_data()
{
    QTest::addColumn<QString>("reach");  // "none", "click" or "tab"
    QTest::addRow("without the focus") << "none";
    QTest::addRow("clicked") << "click";
    QTest::addRow("reached with Tab") << "tab";
}

void TestRoomEditor::wheelNeverChoosesAColour()
{
    QFETCH(QString, reach);
    // The window must be active for the focus checks and for Tab to reach the combo.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    selectRoom(1);
    QComboBox *combo = colourCombo();
    tree->setFocus();
    if (reach == QLatin1String("click"))
        testsupport::clickOpenAndEscape(combo);
    else if (reach == QLatin1String("tab"))
        testsupport::tabTo(nameEdit(), combo);
    // The combo holds focus only when it was clicked or reached with Tab.
    QCOMPARE(combo->hasFocus(), reach != QLatin1String("none"));

    // One notch up, two down and one up again. Since Azul has a neighbour on each side, any turn
    // that chose a colour would change the text.
    for (const int angle : { 120, -120, -120, 120 }) {
        testsupport::turnWheelOver(combo, angle);
        QCOMPARE(combo->currentText(), QStringLiteral("Azul"));
    }
    QCOMPARE(combo->hasFocus(), reach != QLatin1String("none"));
    // The stored key and the preview are also unchanged.
    QCOMPARE(savedHouse().roomValue(1, "color"), QStringLiteral("Blue"));
    QCOMPARE(previewButton()->styleSheet(), backgroundOf("Blue"));
}

void TestRoomEditor::colourKeysUnderEnglish()
{
    QTranslator *english = testsupport::installEnglish();
    QVERIFY(english);
    // A window built under the translation shows English labels.
    closeWindow();
    // The fixture window is closed and a hidden one built, so every text comes from the installed
    // translation.
    openWindow(Showing::Hidden);
    testsupport::loadHouse(window, { roomWith("Salón", "Red", "Bathroom") });
    QComboBox *combo = colourCombo();
    const QString shown = combo->currentText();
    const QString grey = combo->itemText(6);
    const QString button = findWidget<QPushButton>(window, "imageButton")->text();
    // The translator is removed before any comparison, because a failing QCOMPARE returns early
    // and would leave it installed for later tests.
    QCoreApplication::removeTranslator(english);
    delete english;
    QCOMPARE(shown, QStringLiteral("Red"));
    QCOMPARE(grey, QStringLiteral("Grey"));
    QCOMPARE(button, QStringLiteral("Choose a picture..."));
    // The label is found among the translated texts; the file keeps the key.
    combo->setCurrentIndex(6);
    emit combo->textActivated(grey);
    QCOMPARE(savedHouse().roomValue(0, "color"), QStringLiteral("Gray"));
    QCOMPARE(previewButton()->styleSheet(), backgroundOf("Gray"));
}

void TestRoomEditor::pinRule_data()
{
    // Room's PIN before the edit.
    QTest::addColumn<QString>("stored");  // the room's PIN before the edit
    // Edit's text after the user's change.
    QTest::addColumn<QString>("edited");  // the edit's text after the user's change
    // PIN stored and shown afterwards.
    QTest::addColumn<QString>("pin");     // stored and shown afterwards

    // From these rows: an edit is kept when it is at most four characters and reads as a whole
    // number, sign and surrounding blanks allowed, or when it is empty. Otherwise the edit returns
    // to the stored PIN.
    QTest::addRow("one digit") << "" << "7" << "7";
    QTest::addRow("four digits") << "" << "1234" << "1234";
    QTest::addRow("leading zeros stay") << "" << "0042" << "0042";
    QTest::addRow("all zeros") << "" << "0000" << "0000";
    QTest::addRow("fifth digit brings back four") << "1234" << "12345" << "1234";
    QTest::addRow("letter after two digits") << "12" << "12a" << "12";
    QTest::addRow("plus and digits") << "" << "+12" << "+12";
    QTest::addRow("minus and three digits") << "" << "-123" << "-123";
    QTest::addRow("sign and four digits is five characters") << "99" << "+1234" << "99";
    QTest::addRow("blanks around digits") << "" << " 12 " << " 12 ";
    QTest::addRow("only blanks") << "5" << "   " << "5";
    QTest::addRow("lone minus") << "5" << "-" << "5";
    QTest::addRow("hexadecimal") << "5" << "0x1" << "5";
    QTest::addRow("decimal point") << "5" << "1.5" << "5";
    QTest::addRow("blank between digits") << "5" << "1 2" << "5";
    QTest::addRow("cleared") << "1234" << "" << "";
    // A PIN from a file that breaks the rule is shown as it is.
    QTest::addRow("file PIN, still too long") << "12345" << "123456" << "12345";
    QTest::addRow("file PIN, still letters") << "abc" << "ab" << "abc";
    // A valid edit replaces a PIN from the file that breaks the rule.
    QTest::addRow("file PIN replaced") << "abcde" << "42" << "42";
    QTest::addRow("file PIN cleared") << "12345" << "" << "";
}

void TestRoomEditor::pinRule()
{
    QFETCH(QString, stored);
    QFETCH(QString, edited);
    QFETCH(QString, pin);
    load({ roomWith("Salón", "Red", "Bathroom", stored) });
    selectRoom(0);
    QLineEdit *edit = pinEdit();
    QCOMPARE(edit->text(), stored);
    // setText does not emit textEdited, so the test emits it as a user's edit would.
    edit->setText(edited);
    emit edit->textEdited(edited);
    QCOMPARE(house.at(0).pin, pin);
    QCOMPARE(edit->text(), pin);
    // An empty PIN is saved as the file's "no PIN" value.
    QCOMPARE(savedHouse().roomValue(0, "pin"), pin.isEmpty() ? QStringLiteral("7391") : pin);
}

void TestRoomEditor::pinTyped()
{
    selectRoom(0);
    QLineEdit *edit = pinEdit();
    edit->setFocus();
    // '1' and '2' are kept and 'a' is refused. '3' and '4' reach four characters, and '5' is
    // refused as a fifth, leaving 1234.
    QTest::keyClicks(edit, "12a345");
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    QCOMPARE(house.at(0).pin, QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(house.at(0).pin, QStringLiteral("123"));
    // The room shown before keeps its own PIN.
    QCOMPARE(house.at(1).pin, QStringLiteral("0042"));
}

void TestRoomEditor::securityToggle()
{
    // Salón's flag is empty from roomWith; showing the room stores "0".
    selectRoom(0);
    QCheckBox *check = secureCheck();
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(check->isChecked());
    // Each click stores the new state at once: "1" when checked, "0" when unchecked.
    QCOMPARE(savedHouse().roomValue(0, "isSecure"), QStringLiteral("1"));
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QCOMPARE(savedHouse().roomValue(0, "isSecure"), QStringLiteral("0"));
    // Cocina keeps its "1".
    QCOMPARE(savedHouse().roomValue(1, "isSecure"), QStringLiteral("1"));
}

void TestRoomEditor::previewRule_data()
{
    // The background depends only on the colour key, and the picture only on the picture name,
    // matched with exact case.
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("hasBackground");
    QTest::addColumn<bool>("hasPicture");
    QTest::addRow("red bathroom") << "Red" << "Bathroom" << true << true;
    QTest::addRow("orange room with a space") << "Orange" << "Dining Room" << true << true;
    QTest::addRow("pink, mixed case picture") << "Pink" << "iMac" << true << true;
    QTest::addRow("last picture") << "Gray" << "Altaveu" << true << true;
    QTest::addRow("unknown picture") << "Green" << "Sauna" << true << false;
    QTest::addRow("picture name in wrong case") << "Blue" << "kitchen" << true << false;
    // An unknown colour loses the background but keeps the picture.
    QTest::addRow("unknown colour") << "Violet" << "Gym" << false << true;
}

void TestRoomEditor::previewRule()
{
    QFETCH(QString, colour);
    QFETCH(QString, picture);
    QFETCH(bool, hasBackground);
    QFETCH(bool, hasPicture);
    load({ roomWith("Salón", "Red", "Bathroom"), roomWith("Patio", colour, picture) });
    // Fresh panel, then the panel that showed the red bathroom.
    for (int first : { 1, 0 }) {
        selectRoom(first);
        selectRoom(1);
        QCOMPARE(previewButton()->styleSheet(), hasBackground ? backgroundOf(colour) : noBackground);
        if (hasPicture)
            QCOMPARE(iconImage(previewButton()->icon()), roomPicture(picture));
        else
            QVERIFY(previewButton()->icon().pixmap(QSize(96, 96)).isNull());
        tree->clearSelection();
    }
    if (hasBackground) {
        // Every key has its background picture.
        QCOMPARE(QImage(QStringLiteral(":/new/resources/Fonts/%1BIG.png").arg(colour)).size(), QSize(112, 112));
    }
}

void TestRoomEditor::secondRoomOnlyRefreshes()
{
    selectRoom(0);
    // A QPointer becomes null if its widget is deleted. Being still set and equal after another
    // room is shown proves the panel was refilled, not rebuilt.
    const QPointer<QGroupBox> panel = findWidget<QGroupBox>(window, "roomEditor");
    const QPointer<QLineEdit> edit = nameEdit();
    selectRoom(1);
    QVERIFY(panel && edit);
    QCOMPARE(findWidget<QGroupBox>(window, "roomEditor"), panel.data());
    QCOMPARE(edit->text(), QStringLiteral("Cocina"));
    QCOMPARE(colourCombo()->currentText(), QStringLiteral("Azul"));
    QCOMPARE(pinEdit()->text(), QStringLiteral("0042"));
    QVERIFY(secureCheck()->isChecked());
    QCOMPARE(previewButton()->styleSheet(), backgroundOf("Blue"));
    QCOMPARE(iconImage(previewButton()->icon()), roomPicture("Kitchen"));
    // Garaje's flag is empty from roomWith, so showing it unchecks the box and stores "0".
    // Cocina's "1" stays.
    selectRoom(2);
    QVERIFY(!secureCheck()->isChecked());
    QCOMPARE(house.at(2).isSecure, QStringLiteral("0"));
    QCOMPARE(house.at(1).isSecure, QStringLiteral("1"));
}

void TestRoomEditor::craftedColourKey_data()
{
    // Colour keys that contain style-sheet syntax. None equals a known key exactly.
    QTest::addColumn<QString>("key");
    QTest::addRow("closes url, adds a background") << "Red); background: url(/etc/passwd";
    QTest::addRow("closes the rule") << "Red; } QPushButton { background-image: url(/etc/passwd); }";
    QTest::addRow("quote") << "Red\") ; border: 9px solid blue; /*";
    QTest::addRow("known key with a path") << "../../../etc/passwd";
    QTest::addRow("comment") << "Blue/**/";
}

void TestRoomEditor::craftedColourKey()
{
    QFETCH(QString, key);
    load({ roomWith("Salón", "Red", "Bathroom"), roomWith("Trastero", key, "Generic", "12", "1") });
    const QList<room_type> before = house;
    // Shown on a fresh panel, then again after another room, as the other data-driven editor tests
    // do.
    selectRoom(1);
    selectRoom(0);
    selectRoom(1);

    QCOMPARE(previewButton()->styleSheet(), noBackground);
    QCOMPARE(colourCombo()->currentIndex(), -1);
    // Every child of the window, the window itself and every top-level widget, so the panel is
    // covered wherever it lives.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window << QApplication::topLevelWidgets();
    for (const QWidget *w : std::as_const(widgets)) {
        // Neither the key nor any part of it may reach any widget's style sheet.
        QVERIFY2(!w->styleSheet().contains(key), qPrintable(w->objectName()));
        QVERIFY2(!w->styleSheet().contains("passwd"), qPrintable(w->objectName()));
    }
    // Nothing else changes: the key stays for the file, the other fields show.
    QVERIFY(house == before);
    QCOMPARE(savedHouse().roomValue(1, "color"), key);
    QCOMPARE(nameEdit()->text(), QStringLiteral("Trastero"));
    QCOMPARE(pinEdit()->text(), QStringLiteral("12"));
    QVERIFY(secureCheck()->isChecked());
    QCOMPARE(iconImage(previewButton()->icon()), roomPicture("Generic"));

    // Picking a colour replaces it.
    emit colourCombo()->textActivated(QStringLiteral("Verde"));
    QCOMPARE(savedHouse().roomValue(1, "color"), QStringLiteral("Green"));
    QCOMPARE(previewButton()->styleSheet(), backgroundOf("Green"));
}

void TestRoomEditor::staleCurrentRoom_data()
{
    // currentRoom values outside the three loaded rooms (0 to 2).
    QTest::addColumn<int>("room");
    QTest::addRow("none") << -1;
    QTest::addRow("one past the end") << 3;
    QTest::addRow("far out") << 1000;
}

void TestRoomEditor::staleCurrentRoom()
{
    QFETCH(int, room);
    selectRoom(1);
    const QList<room_type> before = house;
    // currentRoom is set directly to a value outside the model. Every handler below is called by
    // name and must change nothing.
    currentRoom = room;
    QVERIFY(testsupport::callSlot(window, "on_rnameEdit_textEdited", QStringLiteral("Otra")));
    QVERIFY(testsupport::callSlot(window, "on_rcolorEdit_activated", QStringLiteral("Verde")));
    QVERIFY(testsupport::callSlot(window, "on_pinEdit_textEdited", QStringLiteral("99")));
    QVERIFY(testsupport::callSlot(window, "on_pinEdit_textEdited", QStringLiteral("99999")));
    QVERIFY(testsupport::callSlot(window, "on_secureCheck_stateChanged", 0));
    QVERIFY(testsupport::callSlot(window, "refreshRoomEditFields"));
    QVERIFY(house == before);
    // A valid index is restored before the tree check and before cleanup run.
    currentRoom = 1;
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
    // The panel still shows the room it showed.
    QCOMPARE(nameEdit()->text(), QStringLiteral("Cocina"));
    QCOMPARE(pinEdit()->text(), QStringLiteral("0042"));
    QCOMPARE(previewButton()->styleSheet(), backgroundOf("Blue"));
}

void TestRoomEditor::inertSlots()
{
    selectRoom(1);
    const QList<room_type> before = house;
    const QString sheet = previewButton()->styleSheet();
    // Clicking the preview button and activating the picture slot by name leave the model, the
    // background and the picture unchanged.
    QTest::mouseClick(previewButton(), Qt::LeftButton);
    QVERIFY(testsupport::callSlot(window, "on_rimageEdit_activated", QStringLiteral("Garden")));
    QVERIFY(house == before);
    QCOMPARE(previewButton()->styleSheet(), sheet);
    QCOMPARE(iconImage(previewButton()->icon()), roomPicture("Kitchen"));

    // The reset nobody calls clears and locks the fields without storing.
    QVERIFY(testsupport::callSlot(window, "resetWhenNoRoomSelection"));
    QVERIFY(nameEdit()->text().isEmpty());
    QVERIFY(pinEdit()->text().isEmpty());
    for (const char *name : { "rnameEdit", "rcolorEdit", "imageButton", "pinEdit", "secureCheck", "previewButton" })
        QVERIFY2(!findWidget<QWidget>(window, name)->isEnabled(), name);
    QVERIFY(house == before);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Cocina"));
}

void TestRoomEditor::noPanelLeftBehind()
{
    load({ makeRoom("Salón", { "Techo" }), makeRoom("Cocina"), makeRoom("Garaje") });
    // Pending deletions are processed before counting, so only live panels are counted.
    const auto roomPanels = [] {
        testsupport::flushDeferredDeletes();
        int count = 0;
        for (QWidget *w : QApplication::allWidgets())
            count += w->objectName() == QLatin1String("roomEditor");
        return count;
    };
    for (int round = 0; round < 40; ++round) {
        // Each round shows two different rooms, cycling through all three.
        selectRoom(round % 3);
        selectRoom((round + 1) % 3);
        // Odd rounds clear the selection; even rounds make Salón's device current. Either way no
        // room editor may remain.
        if (round % 2)
            tree->clearSelection();
        else
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        QCOMPARE(roomPanels(), 0);
    }
    selectRoom(2);
    // Showing a room again yields exactly one panel, filled from that room.
    QCOMPARE(roomPanels(), 1);
    QCOMPARE(nameEdit()->text(), QStringLiteral("Garaje"));
}

QTEST_MAIN(TestRoomEditor)
#include "tst_roomeditor.moc"
