// An installer's day, worked through the window only: rooms added, named,
// coloured, given PINs and pictures through the picker; devices of every
// type added and set up through the family and type combos and the panel's
// edits, bad values and refused keystrokes included; copy, duplicate, moves
// and deletions; export through the real save dialog, "&Nuevo", import
// through the real open dialog. Then the tree, every panel and every field
// must show what was typed, a second export must give the same bytes, and
// Python's plistlib must read every value where it was typed. The same house
// built in English must export byte for byte the same file.
#include "model/catalogue.h"
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace catalogue;
using testsupport::findWidget;

namespace {

// Translates a source text in the "Morvane" context, so a test can compare against what the window
// shows in either language. When no translator is installed, as on the Spanish day, Qt gives the
// source text back unchanged.
QString windowText(const char *source)
{
    return QCoreApplication::translate("Morvane", source);
}

// ---------------------------------------------------------------------------
// What the installer types. A step types `keys` into an edit of the device
// panel and expects the edit (and the record) to keep `kept`: a refused
// keystroke is one that does not reach it. A device then expects pairs in
// the saved file.

struct Keys
{
    // Looked up under the window by findWidget, so it must match the object name of a line edit on
    // the panel that is showing.
    const char *edit;  // object name of the edit
    QString keys;      // typed over the edit's text, key by key
    // Equals the typed text unless some keystrokes are refused. For example, "1x" typed into
    // d1bit1Edit keeps only "1".
    QString kept;      // what the edit shows afterwards
    // Checked by comparing the edit's style sheet with redSheet, both right after typing and again
    // when the panel is reopened later.
    bool red = false;  // out of range, marked and still saved
};

// One device as buildDevice builds it, as checkTheWindow finds it twice (before the export and
// after the import), and as checkWithPlistlib finds it in the saved file.
struct TypedDevice
{
    // Also indexes the catalogue's `types` table, whose family picks the entry chosen in the
    // family combo.
    DevType type;
    QString name;
    QList<Keys> keys;
    // Each pair is split at its first '=' and looked up by key, so the order of the pairs does not
    // matter. Pairs that were never typed hold what the panel keeps for that type without any
    // input.
    QStringList saved;          // "key=value" pairs the file must hold
    // Which box is ticked comes from checkBoxOf(type). checkTheWindow also expects an unticked box
    // for types that have one.
    bool check = false;         // tick the panel's check box
    // The text of a cell in the device picker's mm_imageTable; null means the picker is not
    // opened.
    const char *icon = nullptr; // chosen with the device-icon picker
};

// One room as buildRoom types it. checkTheWindow and checkWithPlistlib find it again by name,
// through FinalRoom::typedAs.
struct TypedRoom
{
    QString name;
    // Saved as the room's "color" value exactly as written here, while the combo is driven through
    // colourLabel and windowText.
    const char *colour;  // key; the combo shows its translated label
    QString pinKeys;
    // Compared with pinKeys it shows what the PIN edit refuses. "12a34" keeps "1234", so the
    // letter never reaches the edit.
    QString pin;         // what the PIN edit keeps
    // Ticks secureCheck, and is expected in the file as isSecure "1" (or "0" when false).
    bool secure;
    // The exact text of a cell in the room picker's imageTable, and the value expected under
    // "image" in the file.
    const char *picture;
    QList<TypedDevice> devices;
};

// Builds one step. A null `kept` (the default) means nothing is refused, so the edit is expected
// to show exactly what was typed.
Keys keys(const char *edit, const QString &typed, const QString &kept = QString(), bool red = false)
{
    return { edit, typed, kept.isNull() ? typed : kept, red };
}

// The three edits of a triple, one value each.
QList<Keys> triple(const char *group, const QString &main, const QString &middle, const QString &sub)
{
    // Edit names are the group plus a suffix. For example, "d1bit" gives d1bitMSBEdit, d1bit1Edit
    // and d1bitLSBEdit, which take the main, middle and sub values in that order.
    const QByteArray g(group);
    // Keys holds only a pointer to the name, so the names live in a static list that is never
    // cleared. Each call of installation() adds more names to it.
    static QList<QByteArray> names;  // the edits' names live as long as the test
    names << g + "MSBEdit" << g + "1Edit" << g + "LSBEdit";
    // The three names just appended are always the last three, whatever the list held before.
    const int n = int(names.size());
    return { keys(names[n - 3].constData(), main), keys(names[n - 2].constData(), middle),
             keys(names[n - 1].constData(), sub) };
}

// The order of the rooms and of the devices within them matters. finalHouse and workTheCommands
// reach them by index: 0 is the living room, 1 the kitchen, 2 the bedroom and 3 the entrance.
QList<TypedRoom> installation()
{
    QList<TypedRoom> rooms;

    // Typed PIN "12a34" keeps "1234". The room is secure, with the picture cell "Living Room".
    TypedRoom salon{ QString::fromUtf8("Salón"), "Blue", "12a34", "1234", true, "Living Room", {} };
    {
        TypedDevice light{ Light, QString::fromUtf8("Lámpara techo"), {}, {}, false, nullptr };
        // A main group of 16 is out of range: marked red, and saved as typed
        // (the file takes main groups up to 16). The "x" after the 1 is refused.
        light.keys = { keys("d1bitMSBEdit", "16", "16", true), keys("d1bit1Edit", "1x", "1"),
                       keys("d1bitLSBEdit", "10") };
        // The status triple saves as status_light. Traced through the saved pairs, switch is 16
        // (main, red), 1 (middle, with the "x" dropped) and 10 (sub), giving "16/1/10".
        light.keys += triple("dres1bit", "1", "1", "11");
        light.saved = { "type=light", "switch=16/1/10", "status_light=1/1/11" };
        // Triples in order d1bit, dres1bit, d8bit save as switch, position and status_dimmer. This
        // device is the "Foco" that workTheCommands moves one place down.
        TypedDevice dimmer{ Dimmer, "Foco", triple("d1bit", "1", "2", "1"), {}, false, nullptr };
        dimmer.keys += triple("dres1bit", "1", "2", "2");
        dimmer.keys += triple("d8bit", "1", "2", "3");
        dimmer.saved = { "type=dimmer", "switch=1/2/1", "position=1/2/2", "status_dimmer=1/2/3" };
        TypedDevice rgb{ Rgb, "Tira LED", {}, {}, false, nullptr };
        // Six groups, each with sub i+1, save in this order as r_position, g_position, b_position,
        // r_status, g_status and b_status. For example, camp5 is i=4, gets 1/3/5 and is saved as
        // g_status.
        const char *groups[] = { "d1bit", "dres1bit", "d8bit", "dres8bit", "camp5", "camp6" };
        for (int i = 0; i < 6; ++i)
            rgb.keys += triple(groups[i], "1", "3", QString::number(i + 1));
        // The camp7 and camp8 triples take 255/0/0 and 0/0/255, which the file holds as left_image
        // and right_image.
        rgb.keys += triple("camp7", "255", "0", "0");
        rgb.keys += triple("camp8", "0", "0", "255");
        rgb.saved = { "type=rgb", "r_position=1/3/1", "g_position=1/3/2", "b_position=1/3/3",
                      "r_status=1/3/4", "g_status=1/3/5", "b_status=1/3/6", "left_image=255/0/0",
                      "right_image=0/0/255" };
        // Device index 3 of the living room. It is copied into the entrance with the light, and
        // that copy is then deleted.
        TypedDevice watering{ BoolControl, QString::fromUtf8("Riego jardín"), triple("d1bit", "2", "0", "1"),
                              {}, false, nullptr };
        watering.keys += triple("dres1bit", "2", "0", "2");
        watering.saved = { "type=bool_control", "switch=2/0/1", "status_switch=2/0/2" };
        TypedDevice fan{ GenOneByte, "Ventilador", triple("d1bit", "3", "0", "1"), {}, false, nullptr };
        // The value and text edits are filled in the order LSB, 1, MSB across camp5 to camp8. So
        // camp5LSBEdit holds first_value, camp51Edit first_text, camp5MSBEdit second_value, and so
        // on up to camp8LSBEdit with fifth_text.
        fan.keys += { keys("camp5LSBEdit", "10"), keys("camp51Edit", "Lento"), keys("camp5MSBEdit", "20"),
                      keys("camp6LSBEdit", "Medio"), keys("camp61Edit", "30"),
                      keys("camp6MSBEdit", QString::fromUtf8("Rápido")), keys("camp7LSBEdit", "40"),
                      keys("camp71Edit", "Turbo"), keys("camp7MSBEdit", "50"),
                      keys("camp8LSBEdit", QString::fromUtf8("Máximo")) };
        // Texts such as "Rápido" and "Máximo" were typed through Installer::keys as Key_unknown
        // events, and must still reach the file unchanged.
        fan.saved = { "type=gen_onebyte", "generic_adr=3/0/1", "first_value=10", "first_text=Lento",
                      "second_value=20", "second_text=Medio", "third_value=30",
                      QString::fromUtf8("third_text=Rápido"), "fourth_value=40", "fourth_text=Turbo",
                      "fifth_value=50", QString::fromUtf8("fifth_text=Máximo") };
        TypedDevice blind{ Blind, "Persiana", triple("d1bit", "4", "0", "1"), {}, false, nullptr };
        blind.keys += triple("dres1bit", "4", "0", "2");
        blind.saved = { "type=blind", "stop=4/0/1", "direction=4/0/2" };
        // The third row writes the fourth triple and the fourth row the third.
        TypedDevice balcony{ RegBlind, QString::fromUtf8("Persiana balcón"), triple("d1bit", "4", "1", "1"),
                             {}, false, nullptr };
        balcony.keys += triple("dres1bit", "4", "1", "2");
        balcony.keys += triple("d8bit", "4", "1", "3");
        balcony.keys += triple("dres8bit", "4", "1", "4");
        // status_blind comes from the dres8bit triple (4/1/4) and position from d8bit (4/1/3).
        balcony.saved = { "type=reg_blind", "stop=4/1/1", "direction=4/1/2", "status_blind=4/1/4",
                          "position=4/1/3" };
        TypedDevice awning{ GradBlind, "Toldo", triple("d1bit", "4", "2", "1"), {}, false, nullptr };
        awning.keys += triple("dres1bit", "4", "2", "2");
        awning.saved = { "type=grad_blind", "open_dir=4/2/1", "close_dir=4/2/2" };
        // The living room's order. Index 0 (the light) and index 3 (the watering) are copied, and
        // index 1 (the dimmer) is moved down.
        salon.devices = { light, dimmer, rgb, watering, fan, blind, balcony, awning };
    }
    rooms << salon;

    // The PIN is typed empty, which typeInto clears with Delete. The edit stays empty, while
    // checkWithPlistlib expects its fixed value in the file for an empty PIN.
    TypedRoom kitchen{ "Cocina", "Orange", "", "", false, "Kitchen", {} };
    {
        TypedDevice clima{ ClimaOneBit, "Clima", {}, {}, false, nullptr };
        // Same six groups as the RGB strip. Subs 1 to 6 save as confort, standby, night, extremes,
        // block and status.
        const char *groups[] = { "d1bit", "dres1bit", "d8bit", "dres8bit", "camp5", "camp6" };
        for (int i = 0; i < 6; ++i)
            clima.keys += triple(groups[i], "5", "0", QString::number(i + 1));
        clima.saved = { "type=clima_control_onebit", "confort_dir=5/0/1", "standby_dir=5/0/2",
                        "night_dir=5/0/3", "extremes_dir=5/0/4", "block_dir=5/0/5", "status_dir=5/0/6" };
        TypedDevice air{ Clima, "Aire", triple("d1bit", "5", "1", "1"), {}, false, nullptr };
        air.keys += triple("dres1bit", "5", "1", "2");
        air.keys += triple("d8bit", "5", "1", "3");
        air.saved = { "type=clima_control", "mode_dir=5/1/1", "block_dir=5/1/2", "status_dir=5/1/3" };
        // check is true, so tempRangeCheck is ticked and the file must hold range_extended=YES.
        TypedDevice thermostat{ ContCelsius, "Termostato", triple("d1bit", "5", "2", "1"), {}, true, nullptr };
        thermostat.keys += triple("dres1bit", "5", "2", "2");
        thermostat.saved = { "type=cont_celsius", "status_celsius=5/2/1", "act_celsius=5/2/2",
                             "range_extended=YES" };
        TypedDevice jung{ ContCelsiusJung, "Termostato Jung", triple("d1bit", "5", "3", "1"), {}, false, nullptr };
        jung.keys += triple("dres1bit", "5", "3", "2");
        jung.keys += triple("d8bit", "5", "3", "3");
        jung.saved = { "type=cont_celsius_jung", "act_celsius=5/3/1", "status_celsius=5/3/2",
                       "setpoint_celsius=5/3/3" };
        kitchen.devices = { clima, air, thermostat, jung };
        // Five display types, each set up only through the d1bit triple and each saved under its
        // own status key.
        const struct { DevType type; const char *name; const char *key; const char *statusKey; } displays[] = {
            { VisuCelsius, "Temperatura", "visu_celsius", "status_celsius" },
            { VisuWind, "Anemómetro", "visu_wind", "status_wind" },
            { VisuLight, "Luminosidad", "visu_light", "status_light" },
            { VisuRain, "Lluvia", "visu_rain", "status_rain" },
            { VisuTwilight, "Crepuscular", "visu_twilight", "status_twilight" },
        };
        int n = 1;
        for (const auto &d : displays) {
            // Post-increment, so the first display gets sub "1" and the fifth gets "5".
            const QString sub = QString::number(n++);
            TypedDevice display{ d.type, QString::fromUtf8(d.name), triple("d1bit", "6", "0", sub), {}, false, nullptr };
            display.saved = { QStringLiteral("type=%1").arg(QLatin1String(d.key)),
                              QStringLiteral("%1=6/0/%2").arg(QLatin1String(d.statusKey), sub) };
            kitchen.devices << display;
        }
    }
    rooms << kitchen;

    // "0007" keeps its leading zeros, both in the edit and in the saved "pin" string.
    TypedRoom bedroom{ "Dormitorio", "Pink", "0007", "0007", true, "Double Bedroom", {} };
    {
        // onoffCheck is ticked here, giving general_val=1. The next device leaves it unticked and
        // saves general_val=0.
        TypedDevice off{ FcExit, "Apagar todo", triple("d1bit", "7", "0", "1"), {}, true, nullptr };
        off.saved = { "type=fc_exit", "general_off=7/0/1", "general_val=1" };
        TypedDevice lower{ FcBlind, "Bajar todas", triple("d1bit", "7", "0", "2"), {}, false, nullptr };
        lower.saved = { "type=fc_blind", "general_off=7/0/2", "general_val=0" };
        TypedDevice presence{ FcSim, QString::fromUtf8("Simulación"), triple("d1bit", "7", "0", "3"), {}, true, nullptr };
        presence.saved = { "type=fc_sim", "general_sim=7/0/3", "general_val=1" };
        TypedDevice scene{ KnxScene, "Escena cine", triple("d1bit", "7", "0", "4"), {}, false, nullptr };
        // This device's dres1bitMSBEdit carries a scene number rather than an address part; the 12
        // is saved as scene_num.
        scene.keys += keys("dres1bitMSBEdit", "12");
        scene.saved = { "type=knx_scene", "scene_dir=7/0/4", "scene_num=12" };
        TypedDevice alarm{ TechAlarm, QString::fromUtf8("Alarma inundación"), triple("d1bit", "7", "1", "1"),
                           {}, false, nullptr };
        alarm.saved = { "type=technical_alarm", "status_alarm=7/1/1" };
        // The icon "projector" is chosen in the device picker and saved as image. destinationPORT,
        // eject and forward are never typed.
        TypedDevice tv{ TvIrt, QString::fromUtf8("Televisión"), {}, {}, false, "projector" };
        tv.keys = { keys("mm_0Edit", "192.168.1.50"), keys("mm_6Edit", "POWER"), keys("mm_8Edit", "UNO") };
        tv.saved = { "type=television", "moduleTYPE=IRTrans", "image=projector", "destinationIP=192.168.1.50",
                     "destinationPORT=21000", "power=POWER", "one=UNO", "eject=eject", "forward=forward" };
        TypedDevice tv2{ TvGc, "Tele dormitorio", {}, {}, false, nullptr };
        // Only the address and one code are typed. image, port, LED and the untyped eject code are
        // what the file holds for this type.
        tv2.keys = { keys("mm_0Edit", "192.168.1.51"), keys("mm_6Edit", "sendir,1:1,1,38000,1,1,343,171") };
        tv2.saved = { "type=television", "moduleTYPE=Global Cache", "image=appletv",
                      "destinationIP=192.168.1.51", "destinationPORT=4998", "destinationLED=i",
                      "power=sendir,1:1,1,38000,1,1,343,171", "eject=sendir," };
        // The icon "musica2" comes from the picker. "CANAL+" typed into mm_8Edit lands as
        // channelUP, and remote is never typed.
        TypedDevice music{ MmIrt, QString::fromUtf8("Música"), { keys("mm_8Edit", "CANAL+") }, {}, false, "musica2" };
        music.saved = { "type=multimedia", "moduleTYPE=IRTrans", "image=musica2", "channelUP=CANAL+",
                        "remote=Nombre del mando" };
        // Only the port is typed, through mm_1Edit. destinationExternalPORT stays untyped.
        TypedDevice video{ MmGc, QString::fromUtf8("Vídeo"), { keys("mm_1Edit", "4999") }, {}, false, nullptr };
        video.saved = { "type=multimedia", "moduleTYPE=Global Cache", "destinationPORT=4999",
                        "destinationExternalPORT=4998" };
        bedroom.devices = { off, lower, presence, scene, alarm, tv, tv2, music, video };
    }
    rooms << bedroom;

    TypedRoom entrance{ "Entrada", "Green", "", "", false, "Garden", {} };
    {
        // Address through camp71Edit and port through camp8MSBEdit, the same edits the intercoms
        // and cameras below use.
        TypedDevice tkm{ Tkm, "Portero calle", { keys("camp71Edit", "192.168.2.10"), keys("camp8MSBEdit", "5100") },
                         {}, false, nullptr };
        tkm.saved = { "type=tkm", "destinationIP=192.168.2.10", "destinationPORT=5100" };
        TypedDevice gate{ MobotixKnx, QString::fromUtf8("Portero jardín"),
                          { keys("camp71Edit", "192.168.2.11"), keys("camp8MSBEdit", "83"),
                            keys("camp81Edit", "usuario"), keys("camp8LSBEdit", "cl&ve<1>") },
                          {}, false, nullptr };
        gate.keys += triple("d1bit", "8", "0", "1");
        gate.saved = { "type=generic_intercom", "subtype=mobotix-knx", "destinationIP=192.168.2.11",
                       "externalPORT=83", "username=usuario", "password=cl&ve<1>", "open_door=8/0/1" };
        // Left with its defaults: the password comes from the setting.
        TypedDevice garage{ AxisKnx, "Portero garaje", triple("d1bit", "8", "0", "2"), {}, false, nullptr };
        garage.saved = { "type=generic_intercom", "subtype=axis-knx", "destinationIP=192.168.1.70",
                         "externalPORT=82", "username=admin", "password=5826", "open_door=8/0/2" };
        // Only the user name is typed. The address, port and password in the file are what the
        // panel holds untyped.
        TypedDevice camera{ Mobotix, QString::fromUtf8("Cámara entrada"), { keys("camp81Edit", "vigilante") },
                            {}, false, nullptr };
        camera.saved = { "type=ip_camera", "subtype=mobotix", "destinationIP=192.168.1.60",
                         "externalPORT=81", "username=vigilante", "password=5826" };
        // Only the address is typed. The saved pairs check no user name or password for this
        // camera.
        TypedDevice patio{ Axis, QString::fromUtf8("Cámara patio"), { keys("camp71Edit", "192.168.2.20") },
                           {}, false, nullptr };
        patio.saved = { "type=ip_camera", "subtype=axis", "destinationIP=192.168.2.20", "externalPORT=81" };
        entrance.devices = { tkm, gate, garage, camera, patio };
    }
    rooms << entrance;
    return rooms;
}

// Finds the first device with that name across all rooms, so device names must be unique in
// installation(). The copied "Lámpara techo" in the entrance finds the living-room original, whose
// settings it carries. The pointer is valid only as long as `rooms` lives.
const TypedDevice *typedDevice(const QList<TypedRoom> &rooms, const QString &name)
{
    for (const TypedRoom &room : rooms) {
        for (const TypedDevice &device : room.devices) {
            if (device.name == name)
                return &device;
        }
    }
    return nullptr;
}

// The house as it stands after the commands of the day, room by room.
struct FinalRoom
{
    QString name;
    // Lets "Cocina bis", which is not typed by hand, be checked against the kitchen's colour, PIN,
    // picture and devices.
    QString typedAs;  // the typed room whose settings it carries
    QStringList devices;
};

// Builds the expected house after workTheCommands. The bedroom moves above the kitchen, the
// entrance ends with the copied light, the duplicate kitchen comes last, and the store room is
// gone.
QList<FinalRoom> finalHouse(const QList<TypedRoom> &rooms)
{
    const auto names = [](const TypedRoom &room) {
        QStringList list;
        for (const TypedDevice &d : room.devices)
            list << d.name;
        return list;
    };
    QStringList salon = names(rooms[0]);
    // Swaps index 1 ("Foco") with index 2 (the RGB strip), matching one press of downButton.
    salon.move(1, 2);  // "Foco" went one down
    QStringList entrance = names(rooms[3]);
    entrance << QString::fromUtf8("Lámpara techo");  // copied in; the copied "Riego jardín" was deleted
    // Five rooms in tree order. typedAs matches name except for the duplicate, which carries the
    // kitchen's settings.
    return { { rooms[0].name, rooms[0].name, salon },
             { rooms[2].name, rooms[2].name, names(rooms[2]) },  // moved up
             { rooms[1].name, rooms[1].name, names(rooms[1]) },
             { rooms[3].name, rooms[3].name, entrance },
             { QStringLiteral("Cocina bis"), rooms[1].name, names(rooms[1]) } };
}

// ---------------------------------------------------------------------------
// The installer's hands.

class Installer : public QObject
{
public:
    // Polls every 10 ms for modal dialogs. A message box or file dialog blocks the click that
    // opened it, but the timer still fires inside the dialog's own event loop and can answer it.
    explicit Installer(Morvane *window)
        : window(window)
    {
        connect(&poll, &QTimer::timeout, this, [this] { answerModal(); });
        poll.start(10);
    }

    Morvane *window;
    // Filled by the helpers and by the timer instead of failing on the spot. The test reads it
    // with QVERIFY2 at points of its own choosing.
    QStringList problems;  // what went wrong with the modal dialogs

    template <typename T> T *widget(const char *name) { return findWidget<T>(window, QLatin1String(name)); }

    QTreeWidget *tree() { return widget<QTreeWidget>("houseTree"); }

    // Lets the window finish what a click started: released panels go,
    // the new one is laid out and painted.
    static void settle()
    {
        // Deferred deletes are flushed both before and after processing events. Panels released by
        // the click, and any released while events run, are then gone before the next lookup by
        // object name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void click(QWidget *w, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, modifiers);
        settle();
    }

    void press(const char *button) { click(widget<QPushButton>(button)); }

    // A check box without text is ticked on its indicator.
    void tick(const char *name)
    {
        // The indicator rectangle comes from the box's own style and geometry, so the click lands
        // on the box wherever the style draws it.
        QCheckBox *box = widget<QCheckBox>(name);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
        settle();
    }

    void clickItem(QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers = {})
    {
        // A missing item is recorded rather than dereferenced, so a wrong index shows up as a
        // problem instead of a crash.
        if (!item) {
            problems << QStringLiteral("no tree item to click");
            return;
        }
        QTreeWidget *t = tree();
        // Scrolls first, because visualItemRect gives viewport coordinates. An item scrolled out
        // of view would otherwise be clicked outside the viewport.
        t->scrollToItem(item);
        const QRect rect = t->visualItemRect(item);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, modifiers, rect.center());
        settle();
    }

    QTreeWidgetItem *room(int r) { return tree()->topLevelItem(r); }
    // Returns null when room r does not exist, which clickItem then records as a problem.
    QTreeWidgetItem *device(int r, int j) { return room(r) ? room(r)->child(j) : nullptr; }

    // Key by key. A letter such as "é" comes as a key event that carries
    // the letter but names no key of the ASCII set, as a Spanish keyboard
    // sends it.
    static void keys(QWidget *w, const QString &text)
    {
        for (const QChar c : text) {
            // ASCII goes through keyClick(char), which maps the character to its key.
            if (c.unicode() < 0x80) {
                QTest::keyClick(w, char(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // Over the text the edit holds: select it all, then type key by key.
    void typeInto(QLineEdit *edit, const QString &text)
    {
        // The click gives the edit focus. Ctrl+A then selects everything, so the first key typed
        // replaces the old text.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // With nothing to type, no keystroke would remove the selection, so Delete clears it. The
        // kitchen's empty PIN takes this path.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        keys(edit, text);
        settle();
    }

    void type(const char *edit, const QString &text) { typeInto(widget<QLineEdit>(edit), text); }

    // Opens the combo's list, walks to the item with the arrow keys and takes it.
    void choose(const char *comboName, const QString &text)
    {
        QComboBox *combo = widget<QComboBox>(comboName);
        // An exact, case-sensitive match. A missing entry is recorded and nothing is clicked, so
        // the combo keeps its current item.
        const int target = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (target < 0) {
            problems << QStringLiteral("%1 offers no \"%2\"").arg(QLatin1String(comboName), text);
            return;
        }
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView *view = combo->view();
        // The popup opens on the combo's current row, and one arrow key moves one row. For
        // example, from row 0 to a target of 3 takes three Down presses before Return.
        int row = view->currentIndex().row();
        while (row < target) {
            QTest::keyClick(view, Qt::Key_Down);
            ++row;
        }
        while (row > target) {
            QTest::keyClick(view, Qt::Key_Up);
            --row;
        }
        QTest::keyClick(view, Qt::Key_Return);
        settle();
    }

    // Answers to the modal dialogs the next clicks open, in order.
    void expectMessageBox(const char *button) { answers << Answer{ button, QString() }; }
    void expectFileDialog(const QString &path) { answers << Answer{ nullptr, path }; }

    // The dialog a click opened without blocking (pickers, copy, project name).
    QDialog *openDialog(const char *name)
    {
        // Only checks the active modal widget by object name. A missing or different dialog is
        // recorded and null is returned, which callers skip over.
        settle();
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String(name)) {
            problems << QStringLiteral("no %1 open").arg(QLatin1String(name));
            return nullptr;
        }
        return dialog;
    }

    // Double-clicks the cell that holds the text in a picker.
    void pickCell(QTableWidget *table, const QString &text)
    {
        // Takes the first cell whose text matches exactly, and double-clicks at its centre.
        const QList<QTableWidgetItem *> found = table->findItems(text, Qt::MatchExactly);
        if (found.isEmpty()) {
            problems << QStringLiteral("no picture %1").arg(text);
            return;
        }
        const QPoint at = table->visualItemRect(found.first()).center();
        // A double click is a click and then a second press.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        settle();
    }

    // True once answerModal has taken every queued answer. Checked right after a press, since a
    // blocking dialog keeps the press from returning until it is answered.
    bool allAnswered() const { return answers.isEmpty(); }

private:
    struct Answer
    {
        const char *button;  // a message box's button (source text), or
        QString path;        // the file name typed into a file dialog
    };

    void answerModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // `answered` keeps one dialog from being answered twice while its queued action has not
        // yet closed it. As a QPointer it turns null once that dialog is destroyed, so a later
        // dialog is not mistaken for it.
        if (!modal || modal == answered)
            return;
        auto *box = qobject_cast<QMessageBox *>(modal);
        auto *files = qobject_cast<QFileDialog *>(modal);
        if (!box && !files)
            return;  // a dialog of the window the test works itself
        answered = modal;
        // Recorded and escaped so that a dialog nobody expected does not leave the test hanging.
        if (answers.isEmpty()) {
            problems << QStringLiteral("an unexpected %1").arg(QLatin1String(modal->metaObject()->className()));
            QTimer::singleShot(0, modal, [modal] { QTest::keyClick(modal, Qt::Key_Escape); });
            return;
        }
        const Answer answer = answers.takeFirst();
        // Buttons are compared with the translated source text. The click is queued with a
        // zero-delay single shot, so it runs after this timer slot returns, inside the box's loop.
        if (box && answer.button) {
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == windowText(answer.button)) {
                    QTimer::singleShot(0, b, [b] { b->click(); });
                    return;
                }
            }
            // The box is rejected so the test can go on, and the missing button stays in
            // `problems`.
            problems << QStringLiteral("no button %1 in \"%2\"").arg(windowText(answer.button), box->text());
            QTimer::singleShot(0, box, [box] { box->reject(); });
        } else if (files && !answer.button) {
            const QString path = answer.path;
            // Types the path into the dialog's child named fileNameEdit, over its current text,
            // and Return accepts the dialog.
            QTimer::singleShot(0, files, [files, path] {
                auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                keys(edit, path);
                QTest::keyClick(edit, Qt::Key_Return);
            });
        } else {
            // A queued answer of the other kind: a path for a message box, or a button for a file
            // dialog.
            problems << QStringLiteral("the wrong kind of dialog: %1").arg(QLatin1String(modal->metaObject()->className()));
            QTimer::singleShot(0, modal, [modal] { QTest::keyClick(modal, Qt::Key_Escape); });
        }
    }

    QTimer poll;
    QPointer<QWidget> answered;
    QList<Answer> answers;
};

// Maps a colour key to the Spanish source label, which windowText then turns into the combo's
// label in the installed language. An unknown key gives nullptr.
const char *colourLabel(const char *key)
{
    static const QHash<QByteArray, const char *> labels = {
        { "Red", "Rojo" }, { "Orange", "Naranja" }, { "Yellow", "Amarillo" }, { "Green", "Verde" },
        { "Blue", "Azul" }, { "Pink", "Rosa" }, { "Gray", "Gris" },
    };
    return labels.value(key);
}

// The panel check box each type uses. Null for every type not named here, and checkTheWindow only
// inspects a box when one is returned.
const char *checkBoxOf(DevType type)
{
    if (type == ContCelsius)
        return "tempRangeCheck";
    if (type == FcExit || type == FcBlind || type == FcSim)
        return "onoffCheck";
    return nullptr;
}

// Compared as an exact string with the edit's style sheet. Any other sheet, including an empty
// one, counts as not red.
const QString redSheet = QStringLiteral("QLineEdit {color: red; border-color: red; background-color: rgb(255,225,225);}");

} // namespace

// Runs the whole day once per language row, then compares the two exported files.
class TestAcceptance : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void anInstallersDay_data();
    void anInstallersDay();
    void bothLanguagesSaveTheSameFile();

private:
    void buildRoom(Installer &user, int r, const TypedRoom &room);
    void buildDevice(Installer &user, int r, int j, const TypedDevice &device);
    void workTheCommands(Installer &user, const QList<TypedRoom> &rooms);
    void checkTheWindow(Installer &user, const QList<TypedRoom> &rooms);
    void checkWithPlistlib(const QString &path, const QList<TypedRoom> &rooms);
    void exportTo(Installer &user, const QString &path);

    // Holds every file exported during the run; each day writes names suffixed with its language.
    QTemporaryDir dir;
    // Filled only at the very end of a day, after all its checks, so bothLanguagesSaveTheSameFile
    // fails if either day stopped early.
    QMap<QString, QByteArray> exported;  // by language
};

void TestAcceptance::initTestCase()
{
    // Done once, before either day opens its window.
    testsupport::useTemporarySettings();
    QVERIFY(dir.isValid());
}

// No init(): a day opens its window once its language is installed, so that
// the window is built under it. The fixture closes it with the dialogs it left.
void TestAcceptance::cleanup()
{
    closeWindow();
}

void TestAcceptance::anInstallersDay_data()
{
    // Spanish runs first, with no translator; English installs one before opening the window.
    QTest::addColumn<bool>("english");
    QTest::addRow("Spanish") << false;
    QTest::addRow("English") << true;
}

// r is the index the new room must take. The test expects it appended at the end and made current,
// so the room panel shows it.
void TestAcceptance::buildRoom(Installer &user, int r, const TypedRoom &room)
{
    user.press("addroomButton");
    QCOMPARE(user.tree()->topLevelItemCount(), r + 1);
    QCOMPARE(user.tree()->currentItem(), user.room(r));
    user.type("rnameEdit", room.name);
    user.choose("rcolorEdit", windowText(colourLabel(room.colour)));
    user.type("pinEdit", room.pinKeys);
    // The PIN edit keeps only what it accepts; for the living room, "1234" of the typed "12a34".
    QCOMPARE(user.widget<QLineEdit>("pinEdit")->text(), room.pin);
    if (room.secure)
        user.tick("secureCheck");
    QCOMPARE(user.widget<QCheckBox>("secureCheck")->isChecked(), room.secure);
    user.press("imageButton");
    // The picker opens without blocking. A double click on the cell must choose the picture and
    // close it.
    if (QDialog *picker = user.openDialog("imageDialog")) {
        user.pickCell(findWidget<QTableWidget>(picker, QStringLiteral("imageTable")), QLatin1String(room.picture));
        QVERIFY2(!QApplication::activeModalWidget(), "the picker stays open");
    }
    QCOMPARE(user.room(r)->text(0), room.name);
}

// Adds device j at the end of room r, turns it into the wanted type and fills its edits. j must
// equal the room's current child count.
void TestAcceptance::buildDevice(Installer &user, int r, int j, const TypedDevice &device)
{
    // "Añadi&r" with the room selected: a new simple light at its end.
    user.clickItem(user.room(r));
    user.press("adddevButton");
    QCOMPARE(user.room(r)->childCount(), j + 1);
    user.clickItem(user.device(r, j));
    // Every new device starts as a simple light, whatever the room.
    QCOMPARE(user.widget<QComboBox>("dtypeEdit")->currentText(), typeName(Light));

    user.choose("dtypefamilyEdit", familyName(types[device.type].family));
    // Choosing the family may already land on the wanted type; only then is the type combo left
    // alone.
    if (user.widget<QComboBox>("dtypeEdit")->currentText() != typeName(device.type))
        user.choose("dtypeEdit", typeName(device.type));
    QCOMPARE(user.widget<QComboBox>("dtypeEdit")->currentText(), typeName(device.type));
    user.type("dnameEdit", device.name);
    // The tree item follows the name edit as it is typed.
    QCOMPARE(user.device(r, j)->text(0), device.name);

    for (const Keys &k : device.keys) {
        user.type(k.edit, k.keys);
        QLineEdit *edit = user.widget<QLineEdit>(k.edit);
        QVERIFY2(edit->text() == k.kept, qPrintable(QStringLiteral("%1 shows \"%2\", not \"%3\"")
                                                         .arg(QLatin1String(k.edit), edit->text(), k.kept)));
        // Checked right after the keystrokes, so an out-of-range value must be marked at once.
        QCOMPARE(edit->styleSheet() == redSheet, k.red);
    }
    if (device.check) {
        user.tick(checkBoxOf(device.type));
        QVERIFY(user.widget<QCheckBox>(checkBoxOf(device.type))->isChecked());
    }
    if (device.icon) {
        user.press("mm_imageButton");
        if (QDialog *picker = user.openDialog("mm_imageDialog"))
            user.pickCell(findWidget<QTableWidget>(picker, QStringLiteral("mm_imageTable")), QLatin1String(device.icon));
    }
}

// Works on the house built by buildRoom and buildDevice, and relies on its indexes. finalHouse
// describes the result.
void TestAcceptance::workTheCommands(Installer &user, const QList<TypedRoom> &rooms)
{
    // A store room with a device, soon deleted again.
    user.press("addroomButton");
    user.type("rnameEdit", QStringLiteral("Trastero"));
    user.press("adddevButton");
    QCOMPARE(user.room(4)->childCount(), 1);

    // Two devices of the living room copied into the entrance.
    user.clickItem(user.device(0, 0));
    // Ctrl keeps the first selection and adds the watering to it.
    user.clickItem(user.device(0, 3), Qt::ControlModifier);
    QCOMPARE(user.tree()->selectedItems().size(), 2);
    user.press("copyButton");
    if (QDialog *copy = user.openDialog("copyDialog")) {
        auto *list = findWidget<QListWidget>(copy, QStringLiteral("roomList"));
        // Five rooms, including the store room. Row 3 is the entrance.
        QCOMPARE(list->count(), 5);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        user.click(findWidget<QPushButton>(copy, QStringLiteral("copytoRoomButton")));
    }
    // Both copies are appended after the entrance's own devices.
    QCOMPARE(user.room(3)->childCount(), rooms[3].devices.size() + 2);

    // The kitchen duplicated and the copy renamed.
    user.clickItem(user.room(1));
    user.press("replicateRoomButton");
    // The duplicate is appended at index 5, after the store room, and becomes current, so the name
    // edit renames the copy.
    QCOMPARE(user.tree()->topLevelItemCount(), 6);
    QCOMPARE(user.tree()->currentItem(), user.room(5));
    user.type("rnameEdit", QStringLiteral("Cocina bis"));

    // The bedroom one up, the dimmer one down.
    user.clickItem(user.room(2));
    user.press("upButton");
    // One press of upButton swaps the bedroom (index 2) with the kitchen (index 1).
    QCOMPARE(user.room(1)->text(0), rooms[2].name);
    user.clickItem(user.device(0, 1));
    user.press("downButton");
    QCOMPARE(user.device(0, 2)->text(0), rooms[0].devices[1].name);
    QCOMPARE(user.tree()->currentItem(), user.device(0, 2));

    // The copied watering deleted, then the store room.
    user.clickItem(user.device(3, rooms[3].devices.size() + 1));
    QCOMPARE(user.tree()->currentItem()->text(0), rooms[0].devices[3].name);
    user.press("deldevButton");
    // The store room is still at index 4. After it is deleted the duplicate moves to 4, giving the
    // order finalHouse expects.
    user.clickItem(user.room(4));
    QCOMPARE(user.room(4)->text(0), QStringLiteral("Trastero"));
    user.press("delroomButton");
    QCOMPARE(user.tree()->topLevelItemCount(), 5);
}

// The save dialog blocks the press until answerModal types the path. By the time press returns,
// the answer must be taken and the file written.
void TestAcceptance::exportTo(Installer &user, const QString &path)
{
    user.expectFileDialog(path);
    user.press("makefileButton");
    QVERIFY2(user.allAnswered(), "the save dialog did not open");
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

// Every room and device panel shows what was typed.
void TestAcceptance::checkTheWindow(Installer &user, const QList<TypedRoom> &rooms)
{
    const QList<FinalRoom> expected = finalHouse(rooms);
    QCOMPARE(user.tree()->topLevelItemCount(), expected.size());
    // Expands all rooms so that device items have rectangles clickItem can hit.
    user.press("expandButton");
    int total = 0;
    for (int r = 0; r < expected.size(); ++r) {
        const FinalRoom &want = expected[r];
        const TypedRoom *typed = nullptr;
        // Finds the typed room by typedAs. "Cocina bis" resolves to the kitchen.
        for (const TypedRoom &room : rooms) {
            if (room.name == want.typedAs)
                typed = &room;
        }
        QVERIFY(typed);
        QCOMPARE(user.room(r)->text(0), want.name);
        QStringList shown;
        for (int j = 0; j < user.room(r)->childCount(); ++j)
            shown << user.device(r, j)->text(0);
        QCOMPARE(shown, want.devices);
        // Sums the expected devices for the count label checked at the end.
        total += int(want.devices.size());

        user.clickItem(user.room(r));
        QCOMPARE(user.widget<QLineEdit>("rnameEdit")->text(), want.name);
        QCOMPARE(user.widget<QComboBox>("rcolorEdit")->currentText(), windowText(colourLabel(typed->colour)));
        QCOMPARE(user.widget<QLineEdit>("pinEdit")->text(), typed->pin);
        QCOMPARE(user.widget<QCheckBox>("secureCheck")->isChecked(), typed->secure);

        for (int j = 0; j < want.devices.size(); ++j) {
            const TypedDevice *device = typedDevice(rooms, want.devices[j]);
            QVERIFY(device);
            user.clickItem(user.device(r, j));
            QCOMPARE(user.widget<QLineEdit>("dnameEdit")->text(), device->name);
            QCOMPARE(user.widget<QComboBox>("dtypefamilyEdit")->currentText(),
                     familyName(types[device->type].family));
            QCOMPARE(user.widget<QComboBox>("dtypeEdit")->currentText(), typeName(device->type));
            // The same steps as when typing, now read back from a freshly opened panel, red marks
            // included.
            for (const Keys &k : device->keys) {
                QLineEdit *edit = user.widget<QLineEdit>(k.edit);
                QVERIFY2(edit->text() == k.kept,
                         qPrintable(QStringLiteral("%1 of %2 shows \"%3\", not \"%4\"")
                                        .arg(QLatin1String(k.edit), device->name, edit->text(), k.kept)));
                QCOMPARE(edit->styleSheet() == redSheet, k.red);
            }
            if (const char *box = checkBoxOf(device->type))
                QCOMPARE(user.widget<QCheckBox>(box)->isChecked(), device->check);
            // For these four types the password edit must hide its text.
            if (device->type == MobotixKnx || device->type == AxisKnx || device->type == Mobotix
                || device->type == Axis)
                QCOMPARE(user.widget<QLineEdit>("camp8LSBEdit")->echoMode(), QLineEdit::Password);
        }
    }
    // Singular or plural source text, translated, with the total filled in. In the final house
    // that is 8 + 9 + 9 + 6 + 9.
    const QString count = total == 1 ? windowText("%1 dispositivo") : windowText("%1 dispositivos");
    QCOMPARE(user.widget<QLabel>("deviceCountLabel")->text(), count.arg(total));
}

// Python's plistlib reads the file, and every value stands where it was typed.
void TestAcceptance::checkWithPlistlib(const QString &path, const QList<TypedRoom> &rooms)
{
    // Without python3 on the path the check fails rather than being skipped.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!python.isEmpty(), "python3 is needed to read the file with plistlib");
    QProcess process;
    // MORVANE_CHECK_PLIST names the script. With --json it prints the plist as a JSON array on
    // standard output.
    process.start(python, { QStringLiteral(MORVANE_CHECK_PLIST), QStringLiteral("--json"), path });
    QVERIFY(process.waitForFinished(60000));
    // A non-zero exit fails the test and shows the script's error output.
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonArray document = QJsonDocument::fromJson(process.readAllStandardOutput()).array();

    const QList<FinalRoom> expected = finalHouse(rooms);
    // One entry per room plus a final entry holding config_version.
    QCOMPARE(document.size(), expected.size() + 1);
    QCOMPARE(document.last().toObject().value(QLatin1String("config_version")).toString(), QStringLiteral("2.1.1"));
    for (int r = 0; r < expected.size(); ++r) {
        const QJsonObject room = document[r].toObject();
        const TypedRoom *typed = nullptr;
        for (const TypedRoom &t : rooms) {
            if (t.name == expected[r].typedAs)
                typed = &t;
        }
        QVERIFY(typed);
        QCOMPARE(room.value(QLatin1String("name")).toString(), expected[r].name);
        QCOMPARE(room.value(QLatin1String("color")).toString(), QLatin1String(typed->colour));
        QCOMPARE(room.value(QLatin1String("image")).toString(), QLatin1String(typed->picture));
        // An empty typed PIN is expected as this fixed value in the file; any other PIN is
        // expected as typed.
        QCOMPARE(room.value(QLatin1String("pin")).toString(), typed->pin.isEmpty() ? QStringLiteral("7391") : typed->pin);
        QCOMPARE(room.value(QLatin1String("isSecure")).toString(), typed->secure ? QStringLiteral("1") : QStringLiteral("0"));
        const QJsonArray devices = room.value(QLatin1String("deviceList")).toArray();
        QCOMPARE(devices.size(), expected[r].devices.size());
        for (int j = 0; j < devices.size(); ++j) {
            const QJsonObject saved = devices[j].toObject();
            const TypedDevice *device = typedDevice(rooms, expected[r].devices[j]);
            QVERIFY(device);
            QCOMPARE(saved.value(QLatin1String("name")).toString(), device->name);
            for (const QString &pair : device->saved) {
                // Split at the first '=' only, so a value keeps everything after it. For example,
                // "power=sendir,1:1,1,38000,1,1,343,171" gives key "power" and the whole code as
                // value.
                const QString key = pair.section(u'=', 0, 0);
                const QString value = pair.section(u'=', 1);
                // Values are compared as strings, since toString gives an empty string for a
                // non-string JSON value.
                QVERIFY2(saved.value(key).toString() == value,
                         qPrintable(QStringLiteral("%1 of %2 is \"%3\", not \"%4\"")
                                        .arg(key, device->name, saved.value(key).toString(), value)));
            }
        }
    }
}

void TestAcceptance::anInstallersDay()
{
    QFETCH(bool, english);
    // English installs its translator before the window opens, so the window is built in English.
    // Spanish shows the source texts.
    QTranslator *translator = english ? testsupport::installEnglish() : nullptr;
    QVERIFY(!english || translator);
    // Removes and deletes the translator on every way out, early returns and failed checks
    // included.
    const auto uninstall = qScopeGuard([translator] {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
    const QString language = english ? QStringLiteral("en") : QStringLiteral("es");

    QVERIFY(openWindow());
    Installer user(window);
    const QList<TypedRoom> rooms = installation();

    // The project's name, through a double click on the tree's header.
    QHeaderView *header = user.tree()->header();
    // The middle of the header's first section, where the project name is shown.
    const QPoint onTheName(header->sectionSize(0) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onTheName);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, onTheName);
    if (QDialog *named = user.openDialog("projectNameDialog")) {
        user.typeInto(findWidget<QLineEdit>(named, QStringLiteral("projectNameEdit")), QStringLiteral("Casa Pérez"));
        user.click(findWidget<QPushButton>(named, QStringLiteral("saveNameButton")));
    }
    QCOMPARE(user.tree()->headerItem()->text(0), QStringLiteral("Casa Pérez"));

    for (int r = 0; r < rooms.size(); ++r) {
        buildRoom(user, r, rooms[r]);
        // Stops adding devices once a check has failed, since later indexes would no longer match.
        for (int j = 0; j < rooms[r].devices.size() && !QTest::currentTestFailed(); ++j)
            buildDevice(user, r, j, rooms[r].devices[j]);
        QVERIFY2(user.problems.isEmpty(), qPrintable(user.problems.join(u'\n')));
        // Returns early, so `exported` gets no entry for this language and the comparison test
        // reports it.
        if (QTest::currentTestFailed())
            return;
    }
    workTheCommands(user, rooms);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(user.problems.isEmpty(), qPrintable(user.problems.join(u'\n')));
    // An empty string is expected, meaning the tree and the model agree.
    QCOMPARE(testsupport::modelAndTreeMismatch(user.tree()), QString());
    checkTheWindow(user, rooms);

    const QString first = dir.filePath(QStringLiteral("casa-%1.cfg").arg(language));
    exportTo(user, first);
    // After an export the header shows the file name without its extension, e.g. "casa-es" for
    // casa-es.cfg.
    QCOMPARE(user.tree()->headerItem()->text(0), QStringLiteral("casa-%1").arg(language));
    const QByteArray bytes = testsupport::readFile(first);
    checkWithPlistlib(first, rooms);

    // A second export of the same house gives the same bytes.
    const QString second = dir.filePath(QStringLiteral("otra-%1.cfg").arg(language));
    exportTo(user, second);
    QCOMPARE(testsupport::readFile(second), bytes);

    // "&Nuevo" empties the house; the project-name dialog that follows is cancelled.
    user.expectMessageBox("Nuevo");
    user.press("mainmenuButton");
    if (QDialog *named = user.openDialog("projectNameDialog"))
        user.click(findWidget<QPushButton>(named, QStringLiteral("cancelNameButton")));
    QCOMPARE(user.tree()->topLevelItemCount(), 0);
    // Zero uses the plural source text.
    QCOMPARE(user.widget<QLabel>("deviceCountLabel")->text(), windowText("%1 dispositivos").arg(0));

    // Import through the confirmation and the open dialog.
    user.expectMessageBox("Importar");
    user.expectFileDialog(first);
    user.press("modifyhouseButton");
    QVERIFY2(user.allAnswered(), "the import did not ask as expected");
    QVERIFY2(user.problems.isEmpty(), qPrintable(user.problems.join(u'\n')));
    user.press("expandButton");
    checkTheWindow(user, rooms);

    // What was read back saves the same file again.
    const QString third = dir.filePath(QStringLiteral("leida-%1.cfg").arg(language));
    exportTo(user, third);
    // The imported house must save the same bytes as the house that was typed.
    QCOMPARE(testsupport::readFile(third), bytes);
    QVERIFY2(user.problems.isEmpty(), qPrintable(user.problems.join(u'\n')));
    // Reached only when the whole day passed.
    exported.insert(language, bytes);
}

// The file never depends on the interface language: the same house, with the
// same names typed, saves the same bytes in English.
void TestAcceptance::bothLanguagesSaveTheSameFile()
{
    // Depends on both rows of anInstallersDay having run before it, in the same process.
    QVERIFY2(exported.contains(QStringLiteral("es")) && exported.contains(QStringLiteral("en")),
             "both days must have run");
    QCOMPARE(exported.value(QStringLiteral("en")), exported.value(QStringLiteral("es")));
}

// Provides main() with a QApplication, which the widgets and modal dialogs here need.
QTEST_MAIN(TestAcceptance)
#include "tst_acceptance.moc"
