// The device editor: the panel of every type, what its edits store and show,
// validation and marking as typed, flags, family and type changes with their
// defaults, and that rebuilding the panel leaves nothing behind.
#include "model/catalogue.h"
#include "model/project.h"
#include "model/settings.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace catalogue;

// Registers DevType with Qt's meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(catalogue::DevType)

namespace {

// These are the style sheets an address edit is expected to carry. Black marks a value in range,
// an empty field or text that is not a number; red marks an out-of-range number. For example, a
// main part of 15 is black and 16 is red, and a sub part of 255 is black and 256 is red. Edits
// holding free text carry no style at all.
const QString black = QStringLiteral("QLineEdit {color: black;}");
const QString red = QStringLiteral("QLineEdit {color: red; border-color: red; background-color: rgb(255,225,225);}");

// A triple row as the form shows it: edits by name, labels by their text in quotes.
QString triple(const QString &group, bool colours = false)
{
    // For "d1bit" this gives "d1bitMSBEdit '/' d1bit1Edit '/' d1bitLSBEdit", in the form's order
    // of MSB, middle, LSB. With colours, each of the three edits is followed by its ' R', ' G' or
    // ' B' label instead of a slash.
    const QString middle = group + QLatin1String("1Edit");
    return colours ? QStringLiteral("%1MSBEdit ' R' %2 ' G' %1LSBEdit ' B'").arg(group, middle)
                   : QStringLiteral("%1MSBEdit '/' %2 '/' %1LSBEdit").arg(group, middle);
}

// The labels of the multimedia rows by index.
const QStringList televisionLabels = {
    "IP Privada destino:", "Puerto Privado destino:", "Puerto Público destino:", "LED destino:",
    "Mando a distancia:", "Expulsar:", "Encender:", "AV:", "Uno:", "Dos:", "Tres:", "Cuatro:", "Cinco:",
    "Seis:", "Siete:", "Ocho:", "Nueve:", "Cero:", "Subir canal:", "Bajar canal:", "Silencio:",
    "Subir volumen:", "Bajar volumen:", "Guía:", "Teletexto:", "Información:", "Menú:", "Aceptar:",
    "Arriba:", "Abajo:", "Izquierda:", "Derecha:", "Rojo:", "Azul:", "Verde:", "Amarillo:",
    "Saltar Derecha:", "Saltar Izquierda:", "Play:", "Grabar:", "Pausa:", "Stop:", "Atrás:", "Adelante:",
};
// There are 26 labels covering mm[0] to mm[25], where the television list's 44 cover mm[0] to
// mm[43].
const QStringList multimediaLabels = {
    "IP Privada destino:", "Puerto Privado destino:", "Puerto Público destino:", "LED destino:",
    "Mando a distancia:", "Expulsar:", "Encender:", "AV:", "Subir canal:", "Bajar canal:", "Silencio:",
    "Subir volumen:", "Bajar volumen:", "Aceptar:", "Arriba:", "Abajo:", "Izquierda:", "Derecha:",
    "Saltar Derecha:", "Saltar Izquierda:", "Play:", "Grabar:", "Pausa:", "Stop:", "Atrás:", "Adelante:",
};

// Builds the formRows output expected for a gateway type: the icon row, then "label|mm_<i>Edit"
// with i the label's index. With globalCache, indices 3 and 4 are left out, so the 26 multimedia
// labels give 1 + 24 rows, which typeChange counts.
QStringList gatewayRows(const QStringList &labels, bool globalCache)
{
    QStringList rows{ QStringLiteral("|icon row") };
    for (int i = 0; i < labels.size(); ++i) {
        if (!(globalCache && (i == 3 || i == 4)))
            rows << QStringLiteral("%1|mm_%2Edit").arg(labels.at(i)).arg(i);
    }
    return rows;
}

// IRTrans key commands of a television, mm[5] .. mm[43].
const QStringList televisionCommands = {
    "eject", "on/off", "av", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero",
    "chUP", "chDOWN", "mute", "volUP", "volDOWN", "guide", "txt", "info", "menu", "ok", "up", "down",
    "left", "right", "red", "blue", "green", "yellow", "skipR", "skipL", "play", "rec", "pause", "stop",
    "backward", "forward",
};
// ... and of a general multimedia device, mm[5] .. mm[25].
const QStringList multimediaCommands = {
    "eject", "on/off", "av", "chUP", "chDOWN", "mute", "volUP", "volDOWN", "ok", "up", "down", "left",
    "right", "skipR", "skipL", "play", "rec", "pause", "stop", "backward", "forward",
};

// Every text field of a device with a value of its own: address parts 1..24
// in declared order, "mm<i>" in the multimedia fields.
dev_type distinctDevice(DevType type)
{
    dev_type device;
    device.name = QStringLiteral("Equipo");
    device.type = typeName(type);
    // The family comes from the type's catalogue entry, so type and family agree unless a test
    // breaks the pair, as typeResetRule does.
    device.family = familyName(types[type].family);
    device.icon = QStringLiteral("dvd");
    int n = 0;
    // Only names starting with "d" or "camp" are counted, which gives each such field a number no
    // other field holds. An edit bound to the wrong field therefore shows the wrong number.
    for (const auto &member : testsupport::namedMembers()) {
        if (member.name.startsWith(QLatin1String("d")) || member.name.startsWith(QLatin1String("camp")))
            device.*member.member = QString::number(++n);
    }
    // Multimedia values run from "mm0" to "mm43", so an edit showing one of them names its own
    // index.
    for (int i = 0; i < 44; ++i)
        device.mm[i] = QStringLiteral("mm%1").arg(i);
    return device;
}

} // namespace

// load puts the given devices into the first room, and select makes one current, which builds its
// panel. device(j) returns a reference into house, so each check reads what the editor's handlers
// stored.
class TestDeviceEditor : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsOfEveryType_data();
    void rowsOfEveryType();
    void panelWidgets();
    void typeComboByFamily_data();
    void typeComboByFamily();
    void typeResetRule();

    void typedInputs_data();
    void typedInputs();
    void addressesReachTheFile();
    void acceptedKeystrokeKeepsTheCursor();
    void refreshMarking_data();
    void refreshMarking();
    void flags_data();
    void flags();
    void nameEdit();

    void familyChange();
    void choosingTheShownFamilyChangesNothing();
    void typeChange();
    void defaults_data();
    void defaults();
    void passwordFromTheSetting();
    void gatewayTypeChangeKeepsUnusedFields();
    void wheelOverAClosedComboChangesNothing_data();
    void wheelOverAClosedComboChangesNothing();
    void openedListAndKeyboardStillChoose();
    void focusStaysOnTheComboThatChose_data();
    void focusStaysOnTheComboThatChose();
    void rowOperationsShowTheirWidgets_data();
    void rowOperationsShowTheirWidgets();
    void longTextsShowAndKeepWhole_data();
    void longTextsShowAndKeepWhole();

    void handlersNeedASelectedDevice();
    void rebuildsLeaveNoWidgets();
    void englishInterface();

private:
    void load(const QList<dev_type> &devices);
    void select(int device);
    void choose(const char *combo, const QString &text);
    void activate();
    QStringList hiddenInForm() const;
    // A family choice rebuilds the panel, so fetch the edit again after one rather than keep an
    // old pointer.
    QLineEdit *edit(const QString &name) const { return testsupport::findWidget<QLineEdit>(window, name); }
    QStringList formRows() const;
    dev_type &device(int j = 0) const { return house[0].devices[j]; }

};

void TestDeviceEditor::initTestCase()
{
    // Runs once before every test, ahead of every settings::setDefaultPassword call in this file.
    testsupport::useTemporarySettings();
}

void TestDeviceEditor::init()
{
    // Reset before each test because passwordFromTheSetting changes the default. The camera and
    // door phone rows of defaults expect this value in camp8LSB.
    settings::setDefaultPassword(QStringLiteral("5826"));
    openWindow(Showing::Hidden);
    // The window is sized before it is shown, so layouts settle at 1280 by 800. At that size the
    // television panel needs a scroll bar and the other types fit, which the wheel test relies on.
    window->resize(1280, 800);
    window->show();
}

void TestDeviceEditor::cleanup()
{
    closeWindow();
}

void TestDeviceEditor::load(const QList<dev_type> &devices)
{
    room_type room = testsupport::makeRoom(QStringLiteral("Salón"));
    room.devices = devices;
    // Both counters equal the number of devices. The second room, Cocina with one device, is the
    // one focusStaysOnTheComboThatChose expects in the outline.
    room.numDev = room.devNameCounter = int(devices.size());
    testsupport::loadHouse(window, { room, testsupport::makeRoom(QStringLiteral("Cocina"), { "Techo" }) });
}

void TestDeviceEditor::select(int device)
{
    // Sets the current item without a click. Delivering posted events and flushing deferred
    // deletes lets the rebuilt panel settle and the old one be destroyed before any check runs.
    tree->setCurrentItem(tree->topLevelItem(0)->child(device));
    QCoreApplication::sendPostedEvents();
    testsupport::flushDeferredDeletes();
}

// A user's choice: the combo shows the item and says which was activated.
void TestDeviceEditor::choose(const char *name, const QString &text)
{
    auto *combo = testsupport::findWidget<QComboBox>(window, name);
    const int index = combo->findText(text);
    // A missing text fails the test and returns from choose only; the caller continues.
    QVERIFY2(index >= 0, qPrintable(text));
    // setCurrentIndex alone emits no activation. The two emits below make the handlers that listen
    // for activation run as they would after a user's choice.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(text);
    QCoreApplication::sendPostedEvents();
    testsupport::flushDeferredDeletes();
}

// The window as the user has it: shown, laid out and holding the keyboard.
void TestDeviceEditor::activate()
{
    QApplication::setActiveWindow(window);
    // Keyboard focus and key events reach the combos only in the active window, so this waits
    // until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCoreApplication::sendPostedEvents();
}

// The widgets of the form's rows that the user cannot see.
QStringList TestDeviceEditor::hiddenInForm() const
{
    // Starts from the form layout inside deviceFrame. If there is no form, the loop below ends at
    // once and the list stays empty.
    auto *form = testsupport::findWidget<QFrame>(window, "deviceFrame")->findChild<QFormLayout *>();
    QStringList hidden;
    // A std::function rather than a plain auto lambda, so the lambda can call itself on nested
    // layouts such as a triple's row.
    const std::function<void(QLayoutItem *)> look = [&](QLayoutItem *item) {
        if (QWidget *w = item->widget()) {
            auto *label = qobject_cast<QLabel *>(w);
            // Only widgets that are not visible are listed. Unnamed labels appear by their quoted
            // text and other widgets by object name, the same naming formRows uses.
            if (!w->isVisible())
                hidden << (label && w->objectName().isEmpty() ? QStringLiteral("'%1'").arg(label->text())
                                                               : w->objectName());
        } else if (QLayout *layout = item->layout()) {
            for (int i = 0; i < layout->count(); ++i)
                look(layout->itemAt(i));
        }
    };
    for (int i = 0; form && i < form->count(); ++i)
        look(form->itemAt(i));
    return hidden;
}

// The rows below name, family and type: "label|field", a triple by its edits
// and separators, the icon row as "|icon row".
QStringList TestDeviceEditor::formRows() const
{
    auto *form = testsupport::findWidget<QFrame>(window, "deviceFrame")->findChild<QFormLayout *>();
    QStringList rows;
    if (!form)
        return rows;
    // Names one cell. A widget gives its object name; a nested layout gives its parts joined with
    // spaces, with unnamed labels quoted, exactly the strings triple builds. A missing cell gives
    // an empty string.
    const auto describe = [](QLayoutItem *item) {
        if (!item)
            return QString();
        if (QWidget *w = item->widget())
            return w->objectName();
        QStringList parts;
        QLayout *layout = item->layout();
        for (int i = 0; i < layout->count(); ++i) {
            QWidget *w = layout->itemAt(i)->widget();
            if (auto *label = qobject_cast<QLabel *>(w); label && label->objectName().isEmpty())
                parts << QStringLiteral("'%1'").arg(label->text());
            else if (w)
                parts << w->objectName();
        }
        return parts.join(' ');
    };
    // Rows 0 to 2 hold name, family and type, so the listing starts at row 3.
    for (int r = 3; r < form->rowCount(); ++r) {
        // A spanning row has no label. The icon layout is recognised by its object name and
        // reported as "|icon row" whatever it contains.
        if (QLayoutItem *span = form->itemAt(r, QFormLayout::SpanningRole)) {
            rows << (span->layout() && span->layout()->objectName() == QLatin1String("mmIconLayout")
                         ? QStringLiteral("|icon row")
                         : QStringLiteral("|") + describe(span));
            continue;
        }
        auto *label = form->itemAt(r, QFormLayout::LabelRole)
                          ? qobject_cast<QLabel *>(form->itemAt(r, QFormLayout::LabelRole)->widget())
                          : nullptr;
        // A row without a label widget begins with a bare "|".
        rows << (label ? label->text() : QString()) + '|' + describe(form->itemAt(r, QFormLayout::FieldRole));
    }
    return rows;
}

void TestDeviceEditor::rowsOfEveryType_data()
{
    // There is one row per catalogue type, named by types[t].name. swapsPosition marks the type
    // whose position and resend rows write each other's fields.
    QTest::addColumn<DevType>("type");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("swapsPosition");

    // These are the expected strings of the four address triples that most types start with.
    const QString d1 = triple("d1bit"), dr1 = triple("dres1bit"), d8 = triple("d8bit"), dr8 = triple("dres8bit");
    const auto add = [](DevType t, const QStringList &rows, bool swaps = false) {
        QTest::addRow("%s", types[t].name) << t << rows << swaps;
    };
    add(Light, { "On / Off 1bit:|" + d1, "Reenvío estado 1bit:|" + dr1 });
    add(Dimmer, { "On / Off 1bit:|" + d1, "Valor 8bits:|" + dr1, "Reenvío valor 8bits:|" + d8 });
    add(Rgb, { "Valor Rojo 8 bits:\t|" + d1, "Valor Verde 8 bits:\t|" + dr1, "Valor Azul 8 bits:\t|" + d8,
               "Reenvío valor Rojo 8 bits:\t|" + dr8, "Reenvío valor Verde 8 bits:\t|" + triple("camp5"),
               "Reenvío valor Azul 8 bits:\t|" + triple("camp6"),
               "Valor predefinido 1:\t|" + triple("camp7", true), "Valor predefinido 2:\t|" + triple("camp8", true) });
    add(BoolControl, { "On / Off 1 bit:|" + d1, "Reenvío estado 1 bit:|" + dr1 });
    // This type has no triples. Single edits alternate between a value and its text, walking camp5
    // to camp8 in the order LSB, middle, MSB.
    add(GenOneByte, { "Dirección de grupo 1byte:|" + d1, "Primer valor a enviar (0-255):|camp5LSBEdit",
                      "Texto primer valor:|camp51Edit", "Segundo valor a enviar (0-255):|camp5MSBEdit",
                      "Texto segundo valor:   |camp6LSBEdit", "Tercer valor a enviar (0-255):|camp61Edit",
                      "Texto tercer valor:|camp6MSBEdit", "Cuarto valor a enviar (0-255):|camp7LSBEdit",
                      "Texto cuarto valor:|camp71Edit", "Quinto valor a enviar (0-255):|camp7MSBEdit",
                      "Texto quinto valor:|camp8LSBEdit" });
    add(Blind, { "Accionamiento corto 1bit:|" + d1, "Accionamiento largo 1bit:|" + dr1 });
    // RegBlind is the only row here with swapsPosition set. Its "Posición" row shows d8bit edits
    // that store into dres8bit, and the resend row does the reverse.
    add(RegBlind, { "Accionamiento corto 1bit:  |" + d1, "Accionamiento largo 1bit:  |" + dr1,
                    "Posición 8bits:|" + d8, "Reenvío posición 8bits:|" + dr8 }, true);
    add(GradBlind, { "Dirección de grupo\nsubir persianas/abrir lamas:|" + d1,
                     "Dirección de grupo\nbajar persianas/cerrar lamas:|" + dr1 });
    add(ClimaOneBit, { "Modo confort 1b:|" + d1, "Modo standby 1b:|" + dr1, "Modo noche 1b:|" + d8,
                       "Protección extremos 1b:|" + dr8, "Bloqueo controlador 1b:|" + triple("camp5"),
                       "Estado controlador 8b:|" + triple("camp6") });
    add(Clima, { "Selección del modo KNX 8bits:|" + d1, "Bloqueo del controlador 1bit:|" + dr1,
                 "Estado del controlador 8bits:|" + d8 });
    add(ContCelsius, { "Salida modificación de \nconsigna 16b:|" + d1, "Entrada modificación de \nconsigna 16b:|" + dr1,
                       "Augmentar el rango de \ntemperatura hasta los 70ºC:|tempRangeCheck" });
    add(ContCelsiusJung, { "Entrada modificación consigna 8b:|" + d1, "Temperatura de consigna 16b:|" + dr1,
                           "Reenvío modificación consigna 8b:|" + d8 });
    add(VisuCelsius, { "Temperatura 16b:|" + d1 });
    add(VisuWind, { "Viento 16b:|" + d1 });
    add(VisuLight, { "Luminosidad 16b:|" + d1 });
    add(VisuRain, { "Lluvia 1b:|" + d1 });
    add(VisuTwilight, { "Crepuscular 16b:|" + d1 });
    // The three central function types share one layout: a triple and the on/off box.
    for (DevType t : { FcExit, FcBlind, FcSim })
        add(t, { "Función central 1bit:|" + d1, "Envío de valor 1:|onoffCheck" });
    // The scene number is the MSB edit of dres1bit on its own. panelWidgets checks that the other
    // two parts of that triple are disabled.
    add(KnxScene, { "Dirección escena 8bits|" + d1, "Número de escena 8bits|dres1bitMSBEdit" });
    add(TvIrt, gatewayRows(televisionLabels, false));
    add(TvGc, gatewayRows(televisionLabels, true));
    add(MmIrt, gatewayRows(multimediaLabels, false));
    add(MmGc, gatewayRows(multimediaLabels, true));
    add(TechAlarm, { "Estado alarma 14 bytes:|" + d1 });
    // The door phone type shows address and port alone. The camera list adds user and password,
    // and the two KNX kinds add the d1bit triple after those.
    add(Tkm, { "IP  privada destino:|camp71Edit", "Puerto público destino:|camp8MSBEdit" });
    const QStringList camera = { "IP  privada destino:|camp71Edit", "Puerto público destino:|camp8MSBEdit",
                                 "Nombre de usuario:|camp81Edit", "Contraseña:|camp8LSBEdit" };
    add(MobotixKnx, camera + QStringList{ "Accionamiento KNX:|" + d1 });
    add(AxisKnx, camera + QStringList{ "Accionamiento KNX:|" + d1 });
    add(Mobotix, camera);
    add(Axis, camera);
}

// Builds the panel of each type: its rows and labels; each edit shows the
// stored value of its field and writes what is typed into that field alone.
void TestDeviceEditor::rowsOfEveryType()
{
    QFETCH(DevType, type);
    QFETCH(QStringList, rows);
    QFETCH(bool, swapsPosition);

    // distinctDevice gives every field its own value, so each check below reveals which field an
    // edit shows and which it writes.
    load({ distinctDevice(type) });
    select(0);
    QCOMPARE(formRows(), rows);

    // Turns an edit's name into the field it should back. It chops "Edit", swaps the d8bit and
    // dres8bit prefixes for a swapping type, and drops a multimedia name's underscore. For
    // example, "mm_7Edit" gives "mm7", and on RegBlind "d8bitMSBEdit" gives "dres8bitMSB".
    const auto fieldOf = [swapsPosition](QString edit) {
        edit.chop(4);
        if (swapsPosition && edit.startsWith(QLatin1String("d8bit")))
            return edit.replace(0, 5, QStringLiteral("dres8bit"));
        if (swapsPosition && edit.startsWith(QLatin1String("dres8bit")))
            return edit.replace(0, 8, QStringLiteral("d8bit"));
        return edit.startsWith(QLatin1String("mm_")) ? edit.remove('_') : edit;
    };
    auto *frame = testsupport::findWidget<QFrame>(window, "deviceFrame");
    const QList<QLineEdit *> edits = frame->findChildren<QLineEdit *>();
    for (QLineEdit *e : edits) {
        // The name edit sits above the type rows and is covered by nameEdit. Edits that are not
        // visible belong to no row of this type.
        if (e->objectName() == QLatin1String("dnameEdit") || !e->isVisible())
            continue;
        const QString field = fieldOf(e->objectName());
        // A copy taken before typing, so the loops below can prove the keystroke changed only the
        // one field.
        const dev_type before = device();
        QCOMPARE(e->text(), testsupport::fieldNamed(device(), field));

        e->setFocus();
        // Moving to the end without selecting appends the "7", so a stored "5" becomes "57". The
        // stored field must then match the edit, whatever colour that gives.
        e->end(false);
        QTest::keyClicks(e, "7");
        QCOMPARE(testsupport::fieldNamed(device(), field), e->text());
        // Every other named field, and below it every other multimedia entry, must still equal the
        // copy.
        for (const auto &member : testsupport::namedMembers()) {
            if (member.name != field)
                QVERIFY2(before.*member.member == device().*member.member,
                         qPrintable(e->objectName() + " changed " + member.name));
        }
        for (int i = 0; i < 45; ++i) {
            if (field != QStringLiteral("mm%1").arg(i))
                QVERIFY2(before.mm[i] == device().mm[i], qPrintable(e->objectName() + " changed mm" + QString::number(i)));
        }
    }
    // What the panel does not show is nowhere to be seen.
    for (QWidget *w : QApplication::allWidgets()) {
        // Widgets a type does not place stay outside the window. A named edit whose top-level
        // window is another must therefore not be visible as a loose window.
        if (!w->objectName().isEmpty() && w->window() != window && w->objectName().endsWith("Edit"))
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
    // The camera kinds and their KNX variants echo the password edit in password mode.
    if (type == MobotixKnx || type == Mobotix || type == Axis || type == AxisKnx)
        QCOMPARE(edit("camp8LSBEdit")->echoMode(), QLineEdit::Password);
}

void TestDeviceEditor::panelWidgets()
{
    load({ distinctDevice(KnxScene) });
    select(0);
    // The panel is a scroll area over deviceFrame that resizes the frame to fit and takes no focus
    // itself.
    auto *panel = testsupport::findWidget<QScrollArea>(window, "deviceEditor");
    auto *frame = testsupport::findWidget<QFrame>(window, "deviceFrame");
    QCOMPARE(panel->widget(), frame);
    QVERIFY(panel->widgetResizable());
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    QVERIFY(frame->windowFlags() & Qt::SubWindow);
    QCOMPARE(testsupport::findWidget<QLabel>(window, "detailHeaderLabel")->text(),
             QStringLiteral("Detalles del dispositivo"));

    // The fixed rows with their mnemonics; the three fields enabled once placed.
    auto *form = frame->findChild<QFormLayout *>();
    QVERIFY(form);
    QStringList labels;
    for (int r = 0; r < 3; ++r)
        labels << qobject_cast<QLabel *>(form->itemAt(r, QFormLayout::LabelRole)->widget())->text();
    // The labels are compared with their '&' mnemonics, tab and padding included.
    QCOMPARE(labels, (QStringList{ "N&ombre del dispositivo:\t              ", "&Familia de dispositivos",
                                   "&Tipo de dispositivo:" }));
    for (const char *name : { "dnameEdit", "dtypefamilyEdit", "dtypeEdit" })
        QVERIFY(testsupport::findWidget<QWidget>(window, name)->isEnabled());
    auto *family = testsupport::findWidget<QComboBox>(window, "dtypefamilyEdit");
    // There are ten families, and a scene device belongs to "Controles generales".
    QCOMPARE(family->count(), 10);
    QCOMPARE(family->currentText(), QStringLiteral("Controles generales"));
    QCOMPARE(family->size(), QSize(200, 30));

    // The scene number stands alone, left-aligned; its row's other parts are off.
    QCOMPARE(form->verticalSpacing(), 15);
    // Widgets a type does not show are not in the window; find them anywhere.
    const auto anywhere = [](const QString &name) -> QWidget * {
        // Searches every widget in the application, since the parts a type leaves out are not
        // under the window.
        for (QWidget *w : QApplication::allWidgets()) {
            if (w->objectName() == name)
                return w;
        }
        return nullptr;
    };
    // On a scene device the middle and sub parts of the dres1bit triple exist but are disabled,
    // and the sub part is hidden. The MSB part alone holds the number and is at most 40 wide.
    QVERIFY(anywhere("dres1bit1Edit") && !anywhere("dres1bit1Edit")->isEnabled());
    QVERIFY(anywhere("dres1bitLSBEdit") && !anywhere("dres1bitLSBEdit")->isEnabled());
    QVERIFY(!anywhere("dres1bitLSBEdit")->isVisible());
    QCOMPARE(edit("dres1bitMSBEdit")->maximumWidth(), 40);
    QCOMPARE(edit("d1bitMSBEdit")->alignment(), Qt::AlignRight);

    // Value edits stand alone, up to 200 wide for texts and settings.
    load({ distinctDevice(GenOneByte) });
    select(0);
    // On GenOneByte the value texts are up to 200 wide and the values up to 40.
    QCOMPARE(edit("camp51Edit")->maximumWidth(), 200);
    QCOMPARE(edit("camp5LSBEdit")->maximumWidth(), 40);

    load({ distinctDevice(TvIrt) });
    select(0);
    // Gateway types add an image button and a 60 by 60 icon label. The label shows the resource
    // for the device's icon name, scaled to keep its aspect ratio.
    QCOMPARE(testsupport::findWidget<QPushButton>(window, "mm_imageButton")->text(),
             QStringLiteral("Seleccione una imagen..."));
    QCOMPARE(edit("mm_0Edit")->maximumSize(), QSize(200, 25));
    auto *icon = testsupport::findWidget<QLabel>(window, "mmIconLabel");
    QCOMPARE(icon->size(), QSize(60, 60));
    QCOMPARE(icon->pixmap().toImage(),
             QPixmap(":/new/resources/Fonts/dvd.png").scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    // Once the icon name is emptied, a refresh leaves the label without a pixmap.
    device().icon.clear();
    testsupport::callSlot(window, "refreshDeviceEditFields");
    QVERIFY(icon->pixmap().isNull());
}

// Families with pictured types show 180 by 45 icons in a 50-high combo. The camera and alarm
// families keep a 1 by 15 icon size and a 30-high combo. Each family has its own maximum width, as
// listed.
void TestDeviceEditor::typeComboByFamily_data()
{
    QTest::addColumn<DevType>("type");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<int>("height");
    QTest::addRow("Luces") << Light << QStringList{ "Luz simple", "Luz regulable", "Luz RGB" } << QSize(180, 45) << 300 << 50;
    QTest::addRow("Controles generales") << KnxScene
        << QStringList{ "Apagado general", "Bajar persianas", "Simulador presencia", "Escena KNX" }
        << QSize(180, 45) << 335 << 50;
    QTest::addRow("Controles climáticos") << Clima
        << QStringList{ "Control clima (con 1 bit)", "Control clima", "Control temperatura", "Control temperatura termostato Jung" }
        << QSize(180, 45) << 425 << 50;
    QTest::addRow("Cámaras IP") << Axis << QStringList{ "Mobotix", "Axis" } << QSize(1, 15) << 200 << 30;
    QTest::addRow("Alarmas") << TechAlarm << QStringList{ "Alarma técnica" } << QSize(1, 15) << 200 << 30;
}

void TestDeviceEditor::typeComboByFamily()
{
    QFETCH(DevType, type);
    QFETCH(QStringList, items);
    load({ distinctDevice(type) });
    select(0);
    auto *combo = testsupport::findWidget<QComboBox>(window, "dtypeEdit");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(combo->currentText(), typeName(type));
    QTEST(combo->iconSize(), "iconSize");
    QTEST(combo->maximumWidth(), "maximumWidth");
    QTEST(combo->height(), "height");
    // The type combo's style sheet keeps its text black, whatever colour an address edit has.
    QCOMPARE(combo->styleSheet(), QStringLiteral("* {color: black;}"));
    // The first item carries an icon even at an icon size of 1 by 15.
    QVERIFY(!combo->itemIcon(0).isNull());
}

// A light stored under the blinds family takes that family's first type when selected, and the
// type combo shows that type.
void TestDeviceEditor::typeResetRule()
{
    dev_type wrongType = distinctDevice(Light);
    wrongType.family = familyName(Blinds);
    dev_type noFamily = distinctDevice(Light);
    noFamily.family.clear();
    load({ wrongType, noFamily });

    select(0);
    QCOMPARE(device(0).type, QStringLiteral("Persiana simple"));
    QCOMPARE(testsupport::findWidget<QComboBox>(window, "dtypeEdit")->currentText(), QStringLiteral("Persiana simple"));

    // A device without a family ends up with an empty type, an empty type combo, no family chosen
    // and no rows below the fixed three. Its name still shows.
    select(1);
    QCOMPARE(device(1).type, QString());
    QCOMPARE(testsupport::findWidget<QComboBox>(window, "dtypeEdit")->count(), 0);
    QCOMPARE(testsupport::findWidget<QComboBox>(window, "dtypefamilyEdit")->currentIndex(), -1);
    QCOMPARE(testsupport::oneLine(formRows()), QString());
    QCOMPARE(edit("dnameEdit")->text(), QStringLiteral("Equipo"));
}

void TestDeviceEditor::typedInputs_data()
{
    QTest::addColumn<DevType>("type");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("stored");   // before typing
    QTest::addColumn<bool>("atStart");     // type in front of the text
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("style");

    const auto row = [](const char *name, DevType t, const char *edit, const char *stored, bool atStart,
                        const char *keys, const char *shown, const char *field, const char *value,
                        const QString &style) {
        QTest::addRow("%s", name) << t << edit << stored << atStart << keys << shown << field << value << style;
    };
    // The MSB part accepts up to 15 in black and shows 16 in red; the sub part accepts up to 255.
    // An out-of-range number is still stored and only marked red.
    row("main 15 black", Light, "d1bitMSBEdit", "", false, "15", "15", "d1bitMSB", "15", black);
    row("main 16 red", Light, "d1bitMSBEdit", "", false, "16", "16", "d1bitMSB", "16", red);
    row("middle 16 red", Light, "dres1bit1Edit", "", false, "16", "16", "dres1bit1", "16", red);
    row("sub 255 black", Light, "d1bitLSBEdit", "", false, "255", "255", "d1bitLSB", "255", black);
    row("sub 256 red", Light, "d1bitLSBEdit", "", false, "256", "256", "d1bitLSB", "256", red);
    row("999 red", Dimmer, "d8bitLSBEdit", "", false, "999", "999", "d8bitLSB", "999", red);
    // A key that would make a fourth character is refused: "100" plus "0" stays "100", and "001"
    // plus "5" stays "001". A refused key leaves the stored text and the colour as they were.
    row("fourth digit refused", Light, "d1bitLSBEdit", "100", false, "0", "100", "d1bitLSB", "100", black);
    row("leading zeros kept", Light, "d1bitMSBEdit", "", false, "007", "007", "d1bitMSB", "007", black);
    row("four characters refused", Light, "d1bitMSBEdit", "001", false, "5", "001", "d1bitMSB", "001", black);
    // A minus is accepted only in front of digits. "-99" is accepted, a lone "-" is refused, and
    // "-100" would be four characters.
    row("minus in front", Light, "d1bitMSBEdit", "99", true, "-", "-99", "d1bitMSB", "-99", black);
    row("lone minus refused", Light, "d1bitMSBEdit", "", false, "-", "", "d1bitMSB", "", black);
    row("-100 refused", Light, "d1bitMSBEdit", "100", true, "-", "100", "d1bitMSB", "100", red);
    // A plus, and blanks before or after the digits, are accepted and stored as typed, in black.
    row("plus in front", Light, "d1bitMSBEdit", "5", true, "+", "+5", "d1bitMSB", "+5", black);
    row("blank in front", Light, "d1bitMSBEdit", "5", true, " ", " 5", "d1bitMSB", " 5", black);
    row("blank after", Light, "d1bitMSBEdit", "5", false, " ", "5 ", "d1bitMSB", "5 ", black);
    row("letter refused", Light, "d1bitMSBEdit", "", false, "a", "", "d1bitMSB", "", black);
    row("1a refused", Light, "d1bitMSBEdit", "1", false, "a", "1", "d1bitMSB", "1", black);
    // In "0x1" only the digit is accepted, so "0" becomes "01". Likewise ".5" typed after "1"
    // gives "15".
    row("0x1 refused", Light, "d1bitMSBEdit", "0", false, "x1", "01", "d1bitMSB", "01", black);
    row("1.5 refused", Light, "d1bitMSBEdit", "1", false, ".5", "15", "d1bitMSB", "15", black);
    row("refused keeps red", Light, "d1bitMSBEdit", "20", false, "x", "20", "d1bitMSB", "20", red);
    // Two backspaces empty "20", and the empty edit turns black.
    row("emptied turns black", Light, "d1bitMSBEdit", "20", false, "\b\b", "", "d1bitMSB", "", black);
    // The range of dres1bitMSB depends on the type: 200 is black as a scene number but red on a
    // light.
    row("scene number 200 black", KnxScene, "dres1bitMSBEdit", "", false, "200", "200", "dres1bitMSB", "200", black);
    row("scene number 256 red", KnxScene, "dres1bitMSBEdit", "", false, "256", "256", "dres1bitMSB", "256", red);
    row("200 red outside a scene", Light, "dres1bitMSBEdit", "", false, "200", "200", "dres1bitMSB", "200", red);
    row("generic value 200 black", GenOneByte, "camp5MSBEdit", "", false, "200", "200", "camp5MSB", "200", black);
    row("generic third value 200", GenOneByte, "camp61Edit", "", false, "200", "200", "camp61", "200", black);
    // Free-text edits get an empty style sheet: value texts, network addresses, ports, user names,
    // passwords and multimedia codes.
    row("generic text", GenOneByte, "camp51Edit", "", false, "Abierto 1000", "Abierto 1000", "camp51", "Abierto 1000", QString());
    row("generic fifth text", GenOneByte, "camp8LSBEdit", "", false, "Cerrado", "Cerrado", "camp8LSB", "Cerrado", QString());
    row("rgb preset 200 black", Rgb, "camp7MSBEdit", "", false, "200", "200", "camp7MSB", "200", black);
    row("rgb preset green 200", Rgb, "camp81Edit", "", false, "200", "200", "camp81", "200", black);
    row("rgb 256 red", Rgb, "camp8LSBEdit", "", false, "256", "256", "camp8LSB", "256", red);
    row("climate camp5 16 red", ClimaOneBit, "camp5MSBEdit", "", false, "16", "16", "camp5MSB", "16", red);
    row("door phone address", Tkm, "camp71Edit", "", false, "192.168.1.70", "192.168.1.70", "camp71", "192.168.1.70", QString());
    row("door phone port", Tkm, "camp8MSBEdit", "", false, "510000", "510000", "camp8MSB", "510000", QString());
    row("knx door phone user", MobotixKnx, "camp81Edit", "", false, "instalador", "instalador", "camp81", "instalador", QString());
    row("camera password", Axis, "camp8LSBEdit", "", false, "s3cr3t!", "s3cr3t!", "camp8LSB", "s3cr3t!", QString());
    // On a KNX door phone the d1bit triple is checked as an address, so 99 in the MSB part is red.
    row("knx door phone address typed", AxisKnx, "d1bitMSBEdit", "", false, "99", "99", "d1bitMSB", "99", red);
    row("multimedia free text", TvIrt, "mm_7Edit", "", false, "sendir,1:1,9999", "sendir,1:1,9999", "mm7", "sendir,1:1,9999", QString());
    // On RegBlind the position row's edit stores into dres8bit, and the resend row's edit into
    // d8bit.
    row("position row writes dres8bit", RegBlind, "d8bitMSBEdit", "", false, "20", "20", "dres8bitMSB", "20", red);
    row("resend row writes d8bit", RegBlind, "dres8bitLSBEdit", "", false, "300", "300", "d8bitLSB", "300", red);
}

void TestDeviceEditor::typedInputs()
{
    QFETCH(DevType, type);
    QFETCH(QString, stored);
    QFETCH(bool, atStart);
    QFETCH(QString, keys);
    QFETCH(QString, field);

    // Every field except name, type and family is emptied, along with every mm entry, so the edit
    // starts from the row's stored text alone.
    dev_type d = distinctDevice(type);
    for (const auto &member : testsupport::namedMembers()) {
        if (member.name != QLatin1String("name") && member.name != QLatin1String("type") && member.name != QLatin1String("family"))
            (d.*member.member).clear();
    }
    for (QString &mm : d.mm)
        mm.clear();
    testsupport::fieldNamed(d, field) = stored;
    load({ d });
    select(0);

    QFETCH(QString, edit);
    QLineEdit *e = this->edit(edit);
    e->setFocus();
    // Keys go in front of the text for rows such as the leading minus, and after it otherwise.
    if (atStart)
        e->home(false);
    else
        e->end(false);
    QTest::keyClicks(e, keys);
    // Checks the shown text, the stored field and the style, in that order.
    QTEST(e->text(), "shown");
    QTEST(testsupport::fieldNamed(device(), field), "value");
    QTEST(e->styleSheet(), "style");
}

// What is typed is what the file keeps.
void TestDeviceEditor::addressesReachTheFile()
{
    load({ distinctDevice(Light) });
    select(0);
    for (const char *name : { "d1bitMSBEdit", "d1bit1Edit", "d1bitLSBEdit" }) {
        // Selecting everything first makes the typed text replace the distinct value.
        edit(name)->selectAll();
        // The sixth character tells the parts apart. The 'M' of d1bitMSBEdit gets "1", the '1' of
        // d1bit1Edit gets "02", and d1bitLSBEdit gets "250".
        QTest::keyClicks(edit(name), name[5] == 'M' ? "1" : name[5] == '1' ? "02" : "250");
    }
    // The saved "switch" value joins the three parts with slashes, MSB first, and keeps the
    // leading zero of "02".
    QCOMPARE(testsupport::savedHouse().deviceValue(0, 0, "switch"), QStringLiteral("1/02/250"));
}

// An accepted keystroke leaves the edit as the user has it; a refused one
// brings the stored text back.
void TestDeviceEditor::acceptedKeystrokeKeepsTheCursor()
{
    dev_type camera = distinctDevice(Mobotix);
    camera.camp71 = QStringLiteral("192.168.1.60");
    dev_type light = distinctDevice(Light);
    light.d1bitLSB = QStringLiteral("12");
    load({ camera, light });

    select(0);
    QLineEdit *address = edit("camp71Edit");
    address->setFocus();
    // With the cursor at 10, the inserted "23" lands before the last two characters. The cursor
    // stays right after it, at 12, rather than jumping to the end.
    address->setCursorPosition(10);
    QTest::keyClicks(address, "23");
    QCOMPARE(address->text(), QStringLiteral("192.168.1.2360"));
    QCOMPARE(address->cursorPosition(), 12);
    QCOMPARE(device(0).camp71, QStringLiteral("192.168.1.2360"));

    select(1);
    QLineEdit *sub = edit("d1bitLSBEdit");
    sub->setFocus();
    sub->setCursorPosition(1);
    // "12" with the cursor at 1 becomes "132" with the cursor at 2. Undo being available shows the
    // edit kept its own history rather than having its text reset.
    QTest::keyClicks(sub, "3");
    QCOMPARE(sub->text(), QStringLiteral("132"));
    QCOMPARE(sub->cursorPosition(), 2);
    QVERIFY(sub->isUndoAvailable());
    // A "4" at position 2 would give the four characters "1342". It is refused, and "132" stays
    // both shown and stored.
    QTest::keyClicks(sub, "4");
    QCOMPARE(sub->text(), QStringLiteral("132"));
    QCOMPARE(device(1).d1bitLSB, QStringLiteral("132"));
}

void TestDeviceEditor::refreshMarking_data()
{
    QTest::addColumn<DevType>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("style");
    QTest::addRow("main 16") << Light << "d1bitMSB" << "16" << "d1bitMSBEdit" << red;
    QTest::addRow("main 15") << Light << "d1bitMSB" << "15" << "d1bitMSBEdit" << black;
    // Marking on load treats a negative value, text that is not a number and an empty field as
    // black. A number above the part's range turns red, as it does when typed.
    QTest::addRow("negative") << Light << "d1bitMSB" << "-3" << "d1bitMSBEdit" << black;
    QTest::addRow("not a number") << Light << "d1bitMSB" << "abc" << "d1bitMSBEdit" << black;
    QTest::addRow("empty") << Light << "d1bitMSB" << "" << "d1bitMSBEdit" << black;
    QTest::addRow("sub 256") << Light << "d1bitLSB" << "256" << "d1bitLSBEdit" << red;
    QTest::addRow("sub 255") << Light << "d1bitLSB" << "255" << "d1bitLSBEdit" << black;
    QTest::addRow("scene number 200") << KnxScene << "dres1bitMSB" << "200" << "dres1bitMSBEdit" << black;
    QTest::addRow("200 outside a scene") << Light << "dres1bitMSB" << "200" << "dres1bitMSBEdit" << red;
    QTest::addRow("rgb preset 200") << Rgb << "camp7MSB" << "200" << "camp7MSBEdit" << black;
    QTest::addRow("rgb red address 200") << Rgb << "d1bitMSB" << "200" << "d1bitMSBEdit" << red;
    QTest::addRow("climate camp6 sub 300") << ClimaOneBit << "camp6LSB" << "300" << "camp6LSBEdit" << red;
    QTest::addRow("generic value 300") << GenOneByte << "camp7MSB" << "300" << "camp7MSBEdit" << red;
    // camp6MSB is a value text on GenOneByte, so even "999" gets no style.
    QTest::addRow("generic text") << GenOneByte << "camp6MSB" << "999" << "camp6MSBEdit" << QString();
    QTest::addRow("knx door phone address") << AxisKnx << "d1bitMSB" << "99" << "d1bitMSBEdit" << red;
    QTest::addRow("door phone port") << Tkm << "camp8MSB" << "51000" << "camp8MSBEdit" << QString();
    // The edit column names the widget that shows the field. On RegBlind the position row's d8bit
    // edit shows dres8bit, and the resend row's edit shows d8bit.
    QTest::addRow("position row shows dres8bit") << RegBlind << "dres8bitMSB" << "20" << "d8bitMSBEdit" << red;
    QTest::addRow("resend row shows d8bit") << RegBlind << "d8bitMSB" << "20" << "dres8bitMSBEdit" << red;
}

void TestDeviceEditor::refreshMarking()
{
    QFETCH(DevType, type);
    QFETCH(QString, field);
    QFETCH(QString, value);
    dev_type d = distinctDevice(type);
    testsupport::fieldNamed(d, field) = value;
    load({ d });
    select(0);
    QFETCH(QString, edit);
    QCOMPARE(this->edit(edit)->text(), value);
    QTEST(this->edit(edit)->styleSheet(), "style");
    // Refreshing again gives the same panel.
    testsupport::callSlot(window, "refreshDeviceEditFields");
    QTEST(this->edit(edit)->styleSheet(), "style");
}

void TestDeviceEditor::flags_data()
{
    QTest::addColumn<DevType>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("after");
    // Each flag type gets an empty, a "0" and a "1" field. Empty and "0" show unchecked and are
    // normalised to "0" on selection; "1" shows checked.
    for (DevType t : { FcExit, FcBlind, FcSim, ContCelsius }) {
        QTest::addRow("%s empty", types[t].name) << t << "" << false << "0";
        QTest::addRow("%s 0", types[t].name) << t << "0" << false << "0";
        QTest::addRow("%s 1", types[t].name) << t << "1" << true << "1";
    }
    // The other stored values tried here, "YES", "2" and " 0", all show checked and become "1".
    QTest::addRow("YES") << FcExit << "YES" << true << "1";
    QTest::addRow("2") << ContCelsius << "2" << true << "1";
    QTest::addRow("blank and 0") << FcSim << " 0" << true << "1";
}

void TestDeviceEditor::flags()
{
    QFETCH(DevType, type);
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    QFETCH(QString, after);
    const bool range = type == ContCelsius;
    // ContCelsius keeps its range flag in d8bitMSB, and the central function types keep their
    // on/off flag in dres1bitMSB. A pointer to member picks the field to read.
    QString dev_type::*flag = range ? &dev_type::d8bitMSB : &dev_type::dres1bitMSB;
    dev_type d = distinctDevice(type);
    d.*flag = stored;
    load({ d });
    select(0);
    auto *box = testsupport::findWidget<QCheckBox>(window, range ? "tempRangeCheck" : "onoffCheck");
    QCOMPARE(box->isChecked(), checked);
    // Selecting the device has already rewritten the field in normal form, as the "after" column
    // states.
    QCOMPARE(device().*flag, after);
    QCOMPARE(box->text(), QString());

    // Two clicks flip the flag and then restore it.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(device().*flag, checked ? QStringLiteral("0") : QStringLiteral("1"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(device().*flag, checked ? QStringLiteral("1") : QStringLiteral("0"));
    // The saved file writes the range flag as "YES" or "NO" under "range_extended", and the on/off
    // flag as stored under "general_val".
    const QString written = range ? (device().*flag == QLatin1String("1") ? "YES" : "NO") : device().*flag;
    QCOMPARE(testsupport::savedHouse().deviceValue(0, 0, range ? "range_extended" : "general_val"), written);
}

void TestDeviceEditor::nameEdit()
{
    load({ distinctDevice(Light), distinctDevice(Dimmer) });
    select(1);
    QLineEdit *name = edit("dnameEdit");
    name->selectAll();
    // Each keystroke updates the device's name and its tree item at once.
    QTest::keyClicks(name, "Foco jardin");
    QCOMPARE(device(1).name, QStringLiteral("Foco jardin"));
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QStringLiteral("Foco jardin"));
    name->selectAll();
    // An empty name is accepted and reaches the tree too, and model and tree must still agree.
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(device(1).name, QString());
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QString());
    QCOMPARE(testsupport::modelAndTreeMismatch(tree), QString());
}

void TestDeviceEditor::familyChange()
{
    dev_type dimmer = distinctDevice(Dimmer);
    load({ dimmer });
    select(0);
    // The QPointer turns null when the old panel is destroyed, which proves that a family choice
    // rebuilds the panel.
    QPointer<QWidget> before = testsupport::findWidget<QWidget>(window, "deviceEditor");

    choose("dtypefamilyEdit", "Persianas");
    QVERIFY(before.isNull());
    QCOMPARE(device().family, QStringLiteral("Persianas"));
    // The new family's first type is taken, and the icon is kept.
    QCOMPARE(device().type, QStringLiteral("Persiana simple"));
    QCOMPARE(device().icon, QStringLiteral("dvd"));
    // The 24 address fields, at positions 4 to 27 of namedMembers, are all emptied. Of the
    // multimedia fields only mm[0] is emptied, so "mm1" stays.
    for (int id = 0; id < 24; ++id)
        QVERIFY2(device().*testsupport::namedMembers().at(4 + id).member == QString(),
                 qPrintable(testsupport::namedMembers().at(4 + id).name));
    QCOMPARE(device().mm[0], QString());
    QCOMPARE(device().mm[1], QStringLiteral("mm1"));
    QCOMPARE(testsupport::findWidget<QComboBox>(window, "dtypeEdit")->currentText(), QStringLiteral("Persiana simple"));
    QCOMPARE(edit("d1bitMSBEdit")->text(), QString());
    // The emptied edit is black.
    QCOMPARE(edit("d1bitMSBEdit")->styleSheet(), black);
    for (const char *name : { "dtypefamilyEdit", "dtypeEdit", "dnameEdit" })
        QVERIFY(testsupport::findWidget<QWidget>(window, name)->isEnabled());
    // panelMode ends at 0, and exactly one deviceEditor exists once the old one is gone.
    QCOMPARE(panelMode, 0);
    QCOMPARE(window->findChildren<QScrollArea *>("deviceEditor").size(), 1);

    // Back to its family: the first type of Luces, not the dimmer it was.
    choose("dtypefamilyEdit", "Luces");
    QCOMPARE(device().type, QStringLiteral("Luz simple"));
    // The panel has two rows, as for a light in rowsOfEveryType.
    QCOMPARE(formRows().size(), 2);
}

void TestDeviceEditor::choosingTheShownFamilyChangesNothing()
{
    dev_type camera = distinctDevice(Mobotix);
    camera.camp71 = QStringLiteral("10.0.0.9");
    load({ camera });
    select(0);
    QPointer<QWidget> panel = testsupport::findWidget<QWidget>(window, "deviceEditor");
    const dev_type before = device();

    choose("dtypefamilyEdit", "Cámaras IP");
    choose("dtypeEdit", "Mobotix");
    // Choosing the family and type already shown keeps the same panel, the same device record and
    // the typed address.
    QVERIFY(!panel.isNull());
    QVERIFY(device() == before);
    QCOMPARE(edit("camp71Edit")->text(), QStringLiteral("10.0.0.9"));
}

void TestDeviceEditor::typeChange()
{
    load({ distinctDevice(TvIrt) });
    select(0);
    choose("dtypeEdit", "Multimedia - Global Caché");
    // A type change within the multimedia family keeps the family, sets a new icon and empties the
    // address fields.
    QCOMPARE(device().type, QStringLiteral("Multimedia - Global Caché"));
    QCOMPARE(device().family, QStringLiteral("Controles multimedia"));
    QCOMPARE(device().icon, QStringLiteral("appletv"));
    QCOMPARE(device().d1bitMSB, QString());
    // The icon row plus the 26 multimedia labels, less the LED and remote rows, gives 25 rows.
    QCOMPARE(formRows().size(), 1 + 24);

    // From a gateway to a light: the remote's fields stay, unseen.
    choose("dtypefamilyEdit", "Luces");
    // The family change empties mm[0], and mm[43], beyond the multimedia keys, keeps its distinct
    // value. mm[25], the last multimedia key, still holds the "sendir," default set by MmGc.
    QCOMPARE(device().type, QStringLiteral("Luz simple"));
    QCOMPARE(device().mm[0], QString());
    QCOMPARE(device().mm[43], QStringLiteral("mm43"));
    QCOMPARE(device().mm[25], QStringLiteral("sendir,"));
    choose("dtypeEdit", "Luz RGB");
    // A type change between lights keeps the icon, and the RGB panel has eight rows.
    QCOMPARE(device().icon, QStringLiteral("appletv"));
    QCOMPARE(formRows().size(), 8);
}

void TestDeviceEditor::defaults_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("mm");       // mm[0] .. as expected, "" = as before
    QTest::addColumn<QStringList>("network");  // camp71, camp8MSB, camp81, camp8LSB

    // These are the first five multimedia entries of each gateway kind: address, two equal ports,
    // "i" and the remote's name. The two kinds differ only in the port.
    const QStringList irTrans = { "192.168.1.101", "21000", "21000", "i", "Nombre del mando" };
    const QStringList globalCache = { "192.168.1.101", "4998", "4998", "i", "Nombre del mando" };
    // The network fields are empty because reaching a multimedia type from a light goes through a
    // family change that empties them.
    const QStringList none = { "", "", "", "" };
    // keys(commands, 0) returns the named commands; a nonzero count returns that many "sendir,"
    // entries instead.
    const auto keys = [](const QStringList &commands, int count) {
        return count ? QStringList(QList<QString>(count, QStringLiteral("sendir,"))) : commands;
    };
    QTest::addRow("Televisión - IRTrans") << "Controles multimedia" << "Televisión - IRTrans"
                                          << irTrans + keys(televisionCommands, 0) << none;
    QTest::addRow("Televisión - Global Caché") << "Controles multimedia" << "Televisión - Global Caché"
                                               << globalCache + keys({}, 39) << none;
    // The family's first type, a television, came first: its keys from menu on stay.
    const QStringList televisionTail = televisionCommands.mid(21);
    // For MmIrt this works out as 5 gateway entries, 21 multimedia keys for mm[5] to mm[25], then
    // televisionCommands from index 21, "menu", for mm[26] to mm[43]: 44 entries in all.
    QTest::addRow("Multimedia - IRTrans") << "Controles multimedia" << "Multimedia - IRTrans"
                                          << irTrans + keys(multimediaCommands, 0) + televisionTail << none;
    QTest::addRow("Multimedia - Global Caché") << "Controles multimedia" << "Multimedia - Global Caché"
                                               << globalCache + keys({}, 21) + televisionTail << none;
    // Door phone and camera types leave the mm column empty, so every mm entry except mm[0] keeps
    // its distinct value.
    QTest::addRow("Videoportero TKM") << "Videoporteros" << "Videoportero TKM" << QStringList()
                                      << QStringList{ "192.168.1.201", "51000", "", "" };
    QTest::addRow("Videoportero KNX - Mobotix") << "Videoporteros" << "Videoportero KNX - Mobotix" << QStringList()
                                                << QStringList{ "192.168.1.70", "82", "admin", "5826" };
    QTest::addRow("Videoportero KNX - Axis") << "Videoporteros" << "Videoportero KNX - Axis" << QStringList()
                                             << QStringList{ "192.168.1.70", "82", "admin", "5826" };
    QTest::addRow("Mobotix") << "Cámaras IP" << "Mobotix" << QStringList()
                             << QStringList{ "192.168.1.60", "81", "admin", "5826" };
    QTest::addRow("Axis") << "Cámaras IP" << "Axis" << QStringList()
                          << QStringList{ "192.168.1.60", "81", "admin", "5826" };
}

// Every default of the nine network types, reached through the combos from a
// light whose fields all hold something else; the panel shows them.
void TestDeviceEditor::defaults()
{
    QFETCH(QString, family);
    QFETCH(QString, type);
    QFETCH(QStringList, mm);
    QFETCH(QStringList, network);
    dev_type light = distinctDevice(Light);
    // The user field starts non-empty, so the check shows what the change of family and type
    // leaves there.
    light.camp81 = QStringLiteral("otro");
    load({ light });
    select(0);
    choose("dtypefamilyEdit", family);
    // The family choice takes its first type; a second choice is needed only when that first type
    // is not the target.
    if (device().type != type)
        choose("dtypeEdit", type);
    QCOMPARE(device().type, type);

    for (int i = 0; i < 44; ++i) {
        // Indices past the mm column keep "mm<i>", except mm[0], which the family change emptied.
        const QString expected = i < mm.size() ? mm.at(i) : i == 0 ? QString() : QStringLiteral("mm%1").arg(i);
        QCOMPARE(device().mm[i], expected);
    }
    QCOMPARE(device().camp71, network.at(0));
    QCOMPARE(device().camp8MSB, network.at(1));
    // The TKM door phone gets no user and no password: both stay emptied.
    QCOMPARE(device().camp81, network.at(2));
    QVERIFY2(device().camp8LSB == network.at(3), "password");
    // Gateway types show the defaults in mm_0 and mm_5. The other types show the address and must
    // also save it.
    if (!mm.isEmpty()) {
        QCOMPARE(edit("mm_0Edit")->text(), mm.at(0));
        QCOMPARE(edit("mm_5Edit")->text(), mm.at(5));
    } else {
        QCOMPARE(edit("camp71Edit")->text(), network.at(0));
        QCOMPARE(testsupport::savedHouse().rooms.value(0).devices.value(0).camp71, network.at(0));
    }
}

void TestDeviceEditor::passwordFromTheSetting()
{
    // The setting is changed here, so the new type's password must come from the setting as it
    // stands at the type change.
    settings::setDefaultPassword(QStringLiteral("1357"));
    dev_type camera = distinctDevice(Axis);
    camera.camp8LSB = QStringLiteral("propia");
    dev_type other = distinctDevice(Light);
    load({ camera, other });
    select(1);
    choose("dtypefamilyEdit", "Videoporteros");
    choose("dtypeEdit", "Videoportero KNX - Axis");
    // Checked with QVERIFY, which prints no values when it fails.
    QVERIFY(device(1).camp8LSB == QLatin1String("1357"));
    QLineEdit *password = edit("camp8LSBEdit");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Password echo makes the displayed text differ from the real one.
    QVERIFY(password->displayText() != password->text());
    QCOMPARE(testsupport::savedHouse().rooms.value(0).devices.value(1).camp8LSB, QStringLiteral("1357"));
    // A device that already holds a password keeps it.
    QVERIFY(device(0).camp8LSB == QLatin1String("propia"));
}

void TestDeviceEditor::gatewayTypeChangeKeepsUnusedFields()
{
    load({ distinctDevice(TvIrt), distinctDevice(MmIrt) });
    select(0);
    choose("dtypeEdit", "Multimedia - IRTrans");
    // The 21 keys of MmIrt overwrite mm[5] to mm[25], and mm[26] onward keep their distinct
    // values.
    for (int i = 5; i < 26; ++i)
        QCOMPARE(device(0).mm[i], multimediaCommands.at(i - 5));
    for (int i = 26; i < 44; ++i)
        QCOMPARE(device(0).mm[i], QStringLiteral("mm%1").arg(i));

    select(1);
    choose("dtypeEdit", "Televisión - IRTrans");
    // Back on a television, all 39 keys from mm[5] to mm[43] are set.
    for (int i = 5; i < 44; ++i)
        QCOMPARE(device(1).mm[i], televisionCommands.at(i - 5));
    // The Global Caché television shows neither LED nor remote, yet holds them.
    choose("dtypeEdit", "Televisión - Global Caché");
    // mm[3] keeps "i" even though TvGc hides its row, and mm_5 shows that type's "sendir," key.
    QCOMPARE(device(1).mm[3], QStringLiteral("i"));
    QVERIFY(!formRows().contains("LED destino:|mm_3Edit"));
    QVERIFY(!formRows().contains("Mando a distancia:|mm_4Edit"));
    QCOMPARE(edit("mm_5Edit")->text(), QStringLiteral("sendir,"));
}

// A wheel turned over the closed family or type combo scrolls the panel and
// chooses nothing, whether the combo lacks the keyboard focus or has it (a
// click opened its list and Escape closed it, or Tab reached it): the house
// saves as before. Each sequence meets a neighbour to choose in at least one
// direction.
void TestDeviceEditor::wheelOverAClosedComboChangesNothing_data()
{
    QTest::addColumn<DevType>("type");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("reach");  // "none", "click" or "tab"
    QTest::addRow("television type") << TvIrt << "dtypeEdit" << "none";
    QTest::addRow("television family") << TvIrt << "dtypefamilyEdit" << "none";
    QTest::addRow("camera type") << Mobotix << "dtypeEdit" << "none";
    QTest::addRow("camera family") << Mobotix << "dtypefamilyEdit" << "none";
    QTest::addRow("television type, clicked") << TvIrt << "dtypeEdit" << "click";
    QTest::addRow("door phone type, clicked") << MobotixKnx << "dtypeEdit" << "click";
    QTest::addRow("door phone family, clicked") << MobotixKnx << "dtypefamilyEdit" << "click";
    QTest::addRow("television family, tab") << TvIrt << "dtypefamilyEdit" << "tab";
    QTest::addRow("camera type, tab") << Axis << "dtypeEdit" << "tab";
}

void TestDeviceEditor::wheelOverAClosedComboChangesNothing()
{
    QFETCH(DevType, type);
    QFETCH(QString, combo);
    QFETCH(QString, reach);
    load({ distinctDevice(type) });
    select(0);
    activate();
    // The tree takes the focus first, so in the "none" rows the combo does not have it.
    tree->setFocus();
    // The saved house before any wheel turn, compared at the end.
    const QList<room_type> before = testsupport::savedHouse().rooms;
    QPointer<QScrollArea> panel = testsupport::findWidget<QScrollArea>(window, "deviceEditor");
    QPointer<QComboBox> box = testsupport::findWidget<QComboBox>(window, combo);
    QScrollBar *scroll = panel->verticalScrollBar();
    // The television's 44 rows are taller than the window; the others fit.
    const bool scrolls = type == TvIrt;
    // Only the television panel has a scroll range; for the other types every turn leaves the
    // value at 0.
    QCOMPARE(scroll->maximum() > 0, scrolls);

    if (reach == QLatin1String("click"))
        testsupport::clickOpenAndEscape(box);
    else if (reach == QLatin1String("tab"))
        testsupport::tabTo(edit("dnameEdit"), box);
    const bool focused = reach != QLatin1String("none");
    QCOMPARE(box->hasFocus(), focused);

    struct Turn { int angle; bool scrolledDown; };
    // Turning up at the top stays at 0, turning down scrolls only when the panel can scroll, and
    // turning up again returns to 0. A positive angle turns the wheel up. If a turn rebuilt the
    // panel, the QPointers would turn null.
    for (const Turn turn : { Turn{ 120, false }, Turn{ -120, scrolls }, Turn{ 120, false } }) {
        testsupport::turnWheelOver(box, turn.angle);
        testsupport::flushDeferredDeletes();
        QVERIFY2(panel && box, "a wheel turn rebuilt the panel");
        QCOMPARE(box->hasFocus(), focused);
        QCOMPARE(scroll->value() > 0, turn.scrolledDown);
    }
    // Neither the device's type nor the saved house may have changed.
    QCOMPARE(device().type, typeName(type));
    QCOMPARE(testsupport::outline(testsupport::savedHouse().rooms), testsupport::outline(before));
    QVERIFY(testsupport::savedHouse().rooms.value(0).devices.value(0) == before.value(0).devices.value(0));
}

// What the wheel no longer does, a choice still does: from the opened list,
// and with the keys while the combo has the focus.
void TestDeviceEditor::openedListAndKeyboardStillChoose()
{
    load({ distinctDevice(TvIrt) });
    select(0);
    activate();
    const auto savedType = [] { return testsupport::savedHouse().rooms.value(0).devices.value(0).type; };

    auto *types = testsupport::findWidget<QComboBox>(window, "dtypeEdit");
    types->showPopup();
    QAbstractItemView *list = types->view();
    // The popup appears asynchronously, so the check retries until it shows.
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(1, 0));
    // Return on row 1 chooses the family's second type, TvGc, and the choice is saved.
    QTest::keyClick(list, Qt::Key_Return);
    testsupport::flushDeferredDeletes();
    QCOMPARE(savedType(), QStringLiteral("Televisión - Global Caché"));

    // After the rebuild the focus sits on the new type combo, so Key_Up chooses the first type
    // again.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("dtypeEdit"));
    QTest::keyClick(focused, Qt::Key_Up);
    testsupport::flushDeferredDeletes();
    QCOMPARE(savedType(), QStringLiteral("Televisión - IRTrans"));

    QWidget *families = testsupport::findWidget<QComboBox>(window, "dtypefamilyEdit");
    families->setFocus();
    // Key_Down on the family combo moves to the next family, whose first type is "Alarma técnica".
    QTest::keyClick(families, Qt::Key_Down);
    testsupport::flushDeferredDeletes();
    QCOMPARE(savedType(), QStringLiteral("Alarma técnica"));
}

// A choice rebuilds the panel; the keyboard stays on the combo that chose,
// so that the next key press reaches no button of the top bar ("&Nuevo"
// would offer to clear the house).
void TestDeviceEditor::focusStaysOnTheComboThatChose_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("type");  // the device's type after one key down
    QTest::addRow("family") << "dtypefamilyEdit" << "Alarma técnica";
    QTest::addRow("type") << "dtypeEdit" << "Televisión - Global Caché";
}

void TestDeviceEditor::focusStaysOnTheComboThatChose()
{
    QFETCH(QString, combo);
    QFETCH(QString, type);
    load({ distinctDevice(TvIrt) });
    select(0);
    activate();
    QWidget *chooser = testsupport::findWidget<QComboBox>(window, combo);
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down);
    testsupport::flushDeferredDeletes();
    QCOMPARE(device().type, type);

    // The focus widget must be the combo of that name in the rebuilt panel, looked up afresh.
    auto *focused = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused, testsupport::findWidget<QComboBox>(window, combo));
    // boxes gathers the texts of message boxes shown meanwhile. Space on the focused combo opens
    // its list, which is closed again here. No box text and an unchanged outline show that the key
    // reached no other button.
    testsupport::MessageBoxAnswers boxes;
    QTest::keyClick(focused, Qt::Key_Space);
    focused->hidePopup();
    QCOMPARE(testsupport::oneLine(boxes.texts()), QString());
    QCOMPARE(testsupport::outline(house), QStringList({ "Salón: Equipo", "Cocina: Techo" }));
}

// A row that a row operation takes out and puts back shows its widgets again.
void TestDeviceEditor::rowOperationsShowTheirWidgets_data()
{
    QTest::addColumn<DevType>("type");
    QTest::addColumn<QString>("line");
    QTest::addRow("triple row") << Dimmer << "First";
    QTest::addRow("second triple row") << Dimmer << "Second";
    QTest::addRow("third triple row") << Dimmer << "Third";
    QTest::addRow("fourth triple row") << RegBlind << "Fourth";
    QTest::addRow("on/off box") << FcExit << "Second";
    QTest::addRow("range box") << ContCelsius << "Third";
    QTest::addRow("scene number") << KnxScene << "Second";
    QTest::addRow("address alone") << Tkm << "First";
    QTest::addRow("password") << MobotixKnx << "Fourth";
    QTest::addRow("icon row") << TvIrt << "First";
}

void TestDeviceEditor::rowOperationsShowTheirWidgets()
{
    QFETCH(DevType, type);
    QFETCH(QString, line);
    load({ distinctDevice(type) });
    select(0);
    // Visibility checks mean something only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(testsupport::oneLine(hiddenInForm()), QString());
    QStringList rows = formRows();

    // The slots disable<Line>EditLine and enable<Line>EditLine, called by name, take a row out and
    // put it back.
    testsupport::callSlot(window, qPrintable(QStringLiteral("disable%1EditLine").arg(line)));
    QVERIFY(formRows().size() < rows.size());
    testsupport::callSlot(window, qPrintable(QStringLiteral("enable%1EditLine").arg(line)));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(testsupport::oneLine(hiddenInForm()), QString());
    QStringList now = formRows();
    // Both lists are sorted, so only which rows come back is checked, not their order.
    rows.sort();
    now.sort();
    QCOMPARE(now, rows);
}

// Texts longer than a line edit's default limit (32,767 characters), as a
// file may hold them: shown whole, and one more keystroke keeps them whole.
void TestDeviceEditor::longTextsShowAndKeepWhole_data()
{
    QTest::addColumn<DevType>("type");
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("field");  // a device field, or "room name", "web page"
    QTest::addRow("device name") << MobotixKnx << "dnameEdit" << "name";
    QTest::addRow("address") << MobotixKnx << "camp71Edit" << "camp71";
    QTest::addRow("user") << MobotixKnx << "camp81Edit" << "camp81";
    QTest::addRow("password") << MobotixKnx << "camp8LSBEdit" << "camp8LSB";
    QTest::addRow("remote code") << TvIrt << "mm_20Edit" << "mm20";
    QTest::addRow("value text") << GenOneByte << "camp51Edit" << "camp51";
    QTest::addRow("room name") << Light << "rnameEdit" << "room name";
    QTest::addRow("integrator page") << Light << "intwebEdit" << "web page";
}

void TestDeviceEditor::longTextsShowAndKeepWhole()
{
    QFETCH(DevType, type);
    QFETCH(QString, editName);
    QFETCH(QString, field);
    // The text is 40,000 characters, above the 32,767 default.
    const QString text = QStringLiteral("0123456789").repeated(4000);
    // "room name" and "web page" are not device fields. The room's name and intWeb are set
    // directly, and intWeb is also put into its edit.
    const bool room = field == u"room name";
    const bool page = field == u"web page";
    dev_type stored = distinctDevice(type);
    if (!room && !page)
        testsupport::fieldNamed(stored, field) = text;
    load({ stored });
    if (room)
        house[0].name = text;
    intWeb = page ? text : QString();
    testsupport::findWidget<QLineEdit>(window, "intwebEdit")->setText(intWeb);
    // The room's name shows when the room item is current; a device field shows when the device
    // is.
    if (room)
        tree->setCurrentItem(tree->topLevelItem(0));
    else
        select(0);
    // Reads the text back from wherever that edit stores it.
    const auto kept = [&]() -> QString {
        return room ? house[0].name : page ? intWeb : testsupport::fieldNamed(device(), field);
    };

    QLineEdit *shown = edit(editName);
    QCOMPARE(shown->text().size(), text.size());
    QCOMPARE(shown->text(), text);
    shown->setFocus();
    shown->end(false);
    // One more character at the end keeps all 40,001 characters.
    QTest::keyClick(shown, Qt::Key_A);
    QCOMPARE(kept().size(), text.size() + 1);
    QCOMPARE(kept(), text + QLatin1Char('a'));
}

// Out-of-range indices reach no record and no widget.
void TestDeviceEditor::handlersNeedASelectedDevice()
{
    load({ distinctDevice(Light) });
    select(0);
    const dev_type before = device();
    const QString shown = edit("d1bitMSBEdit")->text();
    // Device index 7 lies past the single device. Every handler called with it must leave the
    // record, the edit and the tree untouched.
    currentDevice = 7;
    for (const char *slot : { "on_d1bitMSBEdit_textEdited", "on_mm_3Edit_textEdited", "on_dnameEdit_textEdited",
                              "on_dtypefamilyEdit_activated", "on_dtypeEdit_activated" })
        testsupport::callSlot(window, slot, QStringLiteral("9"));
    testsupport::callSlot(window, "on_onoffCheck_stateChanged", 2);
    testsupport::callSlot(window, "refreshDeviceEditFields");
    // inicialitzaMultim also receives a null device pointer.
    testsupport::callSlot(window, "inicialitzaMultim", static_cast<dev_type *>(nullptr));
    // A room index of -1 covers the other out-of-range case.
    currentRoom = -1;
    testsupport::callSlot(window, "on_camp71Edit_textEdited", QStringLiteral("x"));
    QVERIFY(device() == before);
    QCOMPARE(edit("d1bitMSBEdit")->text(), shown);
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), before.name);
}

// Panels come and go: selections of devices and family and type choices,
// a thousand in turn, leave exactly the widgets there were.
void TestDeviceEditor::rebuildsLeaveNoWidgets()
{
    load({ distinctDevice(TvIrt), distinctDevice(Light), distinctDevice(MobotixKnx) });
    // Selecting two devices before counting creates any widgets made on first use, so the baseline
    // includes them.
    select(0);
    select(1);
    QCoreApplication::sendPostedEvents();
    testsupport::flushDeferredDeletes();
    const int widgets = int(QApplication::allWidgets().size());

    const QStringList families = { "Persianas", "Controles multimedia", "Luces", "Cámaras IP" };
    for (int i = 0; i < 1000; ++i) {
        // Each round has four steps: select a device, choose a family, select the next device,
        // choose a type counted back from the end of the combo. At i = 5 the family is
        // families[1], "Controles multimedia". At i = 7 the type is the item at count - 1 - (1 %
        // count).
        switch (i % 4) {
        case 0:
            select(i / 4 % 3);
            break;
        case 1:
            choose("dtypefamilyEdit", families.at(i / 4 % families.size()));
            break;
        case 2:
            select((i / 4 + 1) % 3);
            break;
        case 3: {
            auto *types = testsupport::findWidget<QComboBox>(window, "dtypeEdit");
            choose("dtypeEdit", types->itemText(types->count() - 1 - (i / 4) % types->count()));
            break;
        }
        }
    }
    select(1);
    QCoreApplication::sendPostedEvents();
    testsupport::flushDeferredDeletes();
    // After a final selection and flush, the application must hold as many widgets as before, with
    // a single deviceEditor.
    QCOMPARE(int(QApplication::allWidgets().size()), widgets);
    QCOMPARE(window->findChildren<QScrollArea *>("deviceEditor").size(), 1);
}

// Under the English translation the per-type rules follow the translated names.
void TestDeviceEditor::englishInterface()
{
    QTranslator *english = testsupport::installEnglish();
    QVERIFY(english);
    load({ distinctDevice(KnxScene), distinctDevice(RegBlind) });
    select(0);
    // The scene row keeps its edit under a translated label.
    QCOMPARE(formRows().value(1).section('|', 1), QStringLiteral("dres1bitMSBEdit"));
    QVERIFY(formRows().value(1).section('|', 0, 0) != QStringLiteral("Número de escena 8bits"));
    QLineEdit *scene = edit("dres1bitMSBEdit");
    QTest::keyClicks(scene, "0");  // the stored 4 becomes 40, a scene number
    // The scene number's range applies under the translated type name, so 40 stays black.
    QCOMPARE(scene->styleSheet(), black);
    select(1);
    QTest::keyClicks(edit("d8bitMSBEdit"), "9");
    // On RegBlind the position row still writes dres8bitMSB: the stored "10" becomes "109".
    QCOMPARE(device(1).dres8bitMSB, QStringLiteral("109"));
    // The translator is removed and deleted so the following tests run untranslated.
    QCoreApplication::removeTranslator(english);
    delete english;
}

QTEST_MAIN(TestDeviceEditor)
#include "tst_deviceeditor.moc"
