#pragma once

#include "model/model.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialog;
class QFormLayout;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMessageBox;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class Ui_Morvane;
struct DevicePanelPlan;
struct PickerKind;

namespace devicefields {
enum FieldId : int;
}
namespace typerows {
struct Row;
}

// The widgets of the panels and dialogs that come and go. Each group is
// reset as a whole when its panel leaves the detail area (retireShownPanel),
// so no member points into a released panel. The dialogs' members are
// guarded pointers: a dialog releases itself when it closes.

// The room editor (ui/roomeditor.cpp).
struct RoomEditorWidgets
{
    QGroupBox *roomEditor = nullptr;
    QHBoxLayout *roomEditorLayout = nullptr;
    QFormLayout *roomFormLayout = nullptr;
    QLineEdit *rnameEdit = nullptr;
    QComboBox *rcolorEdit = nullptr;
    QPushButton *imageButton = nullptr;
    QLineEdit *pinEdit = nullptr;
    QCheckBox *secureCheck = nullptr;
    QPushButton *previewButton = nullptr;
};

// The device editor (ui/device/).
struct DeviceEditorWidgets
{
    QScrollArea *deviceEditor = nullptr;
    QFrame *deviceFrame = nullptr;
    QFormLayout *deviceFormLayout = nullptr;
    QLineEdit *dnameEdit = nullptr;
    QComboBox *dtypefamilyEdit = nullptr;
    QComboBox *dtypeEdit = nullptr;
    QPushButton *mm_imageButton = nullptr;
    QLabel *mmIconLabel = nullptr;
    QHBoxLayout *mmIconLayout = nullptr;
    QLineEdit *mm_0Edit = nullptr;
    QLineEdit *mm_1Edit = nullptr;
    QLineEdit *mm_2Edit = nullptr;
    QLineEdit *mm_3Edit = nullptr;
    QLineEdit *mm_4Edit = nullptr;
    QLineEdit *mm_5Edit = nullptr;
    QLineEdit *mm_6Edit = nullptr;
    QLineEdit *mm_7Edit = nullptr;
    QLineEdit *mm_8Edit = nullptr;
    QLineEdit *mm_9Edit = nullptr;
    QLineEdit *mm_10Edit = nullptr;
    QLineEdit *mm_11Edit = nullptr;
    QLineEdit *mm_12Edit = nullptr;
    QLineEdit *mm_13Edit = nullptr;
    QLineEdit *mm_14Edit = nullptr;
    QLineEdit *mm_15Edit = nullptr;
    QLineEdit *mm_16Edit = nullptr;
    QLineEdit *mm_17Edit = nullptr;
    QLineEdit *mm_18Edit = nullptr;
    QLineEdit *mm_19Edit = nullptr;
    QLineEdit *mm_20Edit = nullptr;
    QLineEdit *mm_21Edit = nullptr;
    QLineEdit *mm_22Edit = nullptr;
    QLineEdit *mm_23Edit = nullptr;
    QLineEdit *mm_24Edit = nullptr;
    QLineEdit *mm_25Edit = nullptr;
    QLineEdit *mm_26Edit = nullptr;
    QLineEdit *mm_27Edit = nullptr;
    QLineEdit *mm_28Edit = nullptr;
    QLineEdit *mm_29Edit = nullptr;
    QLineEdit *mm_30Edit = nullptr;
    QLineEdit *mm_31Edit = nullptr;
    QLineEdit *mm_32Edit = nullptr;
    QLineEdit *mm_33Edit = nullptr;
    QLineEdit *mm_34Edit = nullptr;
    QLineEdit *mm_35Edit = nullptr;
    QLineEdit *mm_36Edit = nullptr;
    QLineEdit *mm_37Edit = nullptr;
    QLineEdit *mm_38Edit = nullptr;
    QLineEdit *mm_39Edit = nullptr;
    QLineEdit *mm_40Edit = nullptr;
    QLineEdit *mm_41Edit = nullptr;
    QLineEdit *mm_42Edit = nullptr;
    QLineEdit *mm_43Edit = nullptr;
    QLineEdit *d1bitMSBEdit = nullptr, *d1bit1Edit = nullptr, *d1bitLSBEdit = nullptr;
    QLineEdit *dres1bitMSBEdit = nullptr, *dres1bit1Edit = nullptr, *dres1bitLSBEdit = nullptr;
    QLineEdit *d8bitMSBEdit = nullptr, *d8bit1Edit = nullptr, *d8bitLSBEdit = nullptr;
    QLineEdit *dres8bitMSBEdit = nullptr, *dres8bit1Edit = nullptr, *dres8bitLSBEdit = nullptr;
    QLineEdit *camp5MSBEdit = nullptr, *camp51Edit = nullptr, *camp5LSBEdit = nullptr;
    QLineEdit *camp6MSBEdit = nullptr, *camp61Edit = nullptr, *camp6LSBEdit = nullptr;
    QLineEdit *camp7MSBEdit = nullptr, *camp71Edit = nullptr, *camp7LSBEdit = nullptr;
    QLineEdit *camp8MSBEdit = nullptr, *camp81Edit = nullptr, *camp8LSBEdit = nullptr;
    QHBoxLayout *d1bitLayout = nullptr;
    QHBoxLayout *dres1bitLayout = nullptr;
    QHBoxLayout *d8bitLayout = nullptr;
    QHBoxLayout *dres8bitLayout = nullptr;
    QHBoxLayout *camp5Layout = nullptr;
    QHBoxLayout *camp6Layout = nullptr;
    QHBoxLayout *camp7Layout = nullptr;
    QHBoxLayout *camp8Layout = nullptr;
    QCheckBox *onoffCheck = nullptr;
    QCheckBox *tempRangeCheck = nullptr;
    QLabel *row1Label = nullptr;
    QLabel *row2Label = nullptr;
    QLabel *row3Label = nullptr;
    QLabel *row4Label = nullptr;
    QLabel *row5Label = nullptr;
    QLabel *row6Label = nullptr;
    QLabel *row7Label = nullptr;
    QLabel *row8Label = nullptr;
    QLabel *row9Label = nullptr;
    QLabel *row10Label = nullptr;
    QLabel *row11Label = nullptr;
};

// The copy-devices dialog (ui/copydialog.cpp), valid while it is open.
struct CopyDialogWidgets
{
    QPointer<QDialog> copyDialog;
    QPointer<QVBoxLayout> copyDialogLayout;
    QPointer<QListWidget> roomList;
    QPointer<QPushButton> copytoRoomButton;
};

// The room-picture and device-icon pickers (ui/pickers.cpp), valid while open.
struct PickerWidgets
{
    QPointer<QTableWidget> imageTable;
    QPointer<QPushButton> saveimageButton;
    QPointer<QTableWidget> mm_imageTable;
    QPointer<QPushButton> mm_saveimageButton;
};

// The editor's single window. Every handler is a slot named after the widget
// and signal it serves; each slot is a short entry point into the file of its
// area. The project model lives outside, in model/project.h.
class Morvane : public QMainWindow,
                private RoomEditorWidgets,
                private DeviceEditorWidgets,
                private CopyDialogWidgets,
                private PickerWidgets
{
    Q_OBJECT

public:
    explicit Morvane(QWidget *parent = nullptr);
    ~Morvane() override;

protected slots:
    // Project commands (ui/projectcommands.cpp)
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Frame (ui/morvane.cpp)
    void createInterface();
    void createAdvancedButtonsLayout();
    void createXtraButtonsLayout();
    void cleanInfo();
    void on_intwebEdit_textEdited(QString text);
    void on_intwebEditButton_clicked();
    void on_newintweb_returnPressed();
    void on_newintweb_textChanged(QString text);

    // Project commands (ui/projectcommands.cpp)
    void on_mainmenuButton_clicked();
    void deleteAll();
    void on_treeHeader_clicked();
    void on_saveNameButton_clicked();
    void on_projectNameEdit_textEdited(QString text);
    void on_infoButton_clicked();
    void on_newhouseButton_clicked();
    void on_resetButton_clicked();
    void createMainMenu();
    void cleanMainMenu();
    void cleanInterface();
    void roomIconsPreview();

    // House tree and selection (ui/tree.cpp)
    void createTreeInterface();
    void on_houseTree_itemSelectionChanged();
    void refresh_numDev();
    void refreshRoomTree();
    void on_expandButton_clicked();
    void on_collapseButton_clicked();

    // Room commands (ui/roomcommands.cpp)
    void on_addroomButton_clicked();
    void on_delroomButton_clicked();
    void on_replicateRoomButton_clicked();

    // Moving rooms and devices (ui/moves.cpp)
    void on_upButton_clicked();
    void on_downButton_clicked();

    // Device-type catalogue (ui/catalogueslots.cpp)
    QString selectPlistDevType(QString display);
    QString selectFamilyDevType(QString display);
    QString selectDevType(QString key);

    // Device commands (ui/devicecommands.cpp)
    void on_adddevButton_clicked();
    void on_deldevButton_clicked();

    // Copy devices dialog (ui/copydialog.cpp)
    void on_copyButton_clicked();
    void on_copytoRoomButton_clicked();
    void on_roomList_itemSelectionChanged();

    // Room editor (ui/roomeditor.cpp)
    void createRoomEditLayout();
    void refreshRoomEditFields();
    void on_rnameEdit_textEdited(QString text);
    void on_rcolorEdit_activated(QString text);
    void on_rimageEdit_activated(QString text);
    void on_pinEdit_textEdited(QString text);
    void on_secureCheck_stateChanged(int state);
    void on_previewButton_clicked();
    void resetWhenNoRoomSelection();

    // Room-picture and device-icon pickers (ui/pickers.cpp)
    void on_imageButton_clicked();
    void on_imageTable_itemSelectionChanged();
    void on_saveimageButton_clicked();
    void on_mm_imageButton_clicked();
    void on_mm_imageTable_itemSelectionChanged();
    void on_mm_saveimageButton_clicked();

    // Device editor: the panel (ui/device/devicepanel.cpp)
    void createDeviceEditLayout();
    void devIconsPreview();

    // Device editor: rows by type (ui/device/devicerows.cpp)
    void controlDependingonType();
    void enableFirstEditLine();
    void enableSecondEditLine();
    void enableThirdEditLine();
    void enableFourthEditLine();
    void enableFifthEditLine();
    void disableFirstEditLine();
    void disableSecondEditLine();
    void disableThirdEditLine();
    void disableFourthEditLine();
    void resetWhenNoDevSelection();

    // Device editor: field handlers (ui/device/devicefieldslots.cpp)
    void on_dnameEdit_textEdited(QString text);
    void on_d1bitMSBEdit_textEdited(QString text);
    void on_d1bit1Edit_textEdited(QString text);
    void on_d1bitLSBEdit_textEdited(QString text);
    void on_dres1bitMSBEdit_textEdited(QString text);
    void on_dres1bit1Edit_textEdited(QString text);
    void on_dres1bitLSBEdit_textEdited(QString text);
    void on_d8bitMSBEdit_textEdited(QString text);
    void on_d8bit1Edit_textEdited(QString text);
    void on_d8bitLSBEdit_textEdited(QString text);
    void on_dres8bitMSBEdit_textEdited(QString text);
    void on_dres8bit1Edit_textEdited(QString text);
    void on_dres8bitLSBEdit_textEdited(QString text);
    void on_camp5MSBEdit_textEdited(QString text);
    void on_camp51Edit_textEdited(QString text);
    void on_camp5LSBEdit_textEdited(QString text);
    void on_camp6MSBEdit_textEdited(QString text);
    void on_camp61Edit_textEdited(QString text);
    void on_camp6LSBEdit_textEdited(QString text);
    void on_camp7MSBEdit_textEdited(QString text);
    void on_camp71Edit_textEdited(QString text);
    void on_camp7LSBEdit_textEdited(QString text);
    void on_camp8MSBEdit_textEdited(QString text);
    void on_camp81Edit_textEdited(QString text);
    void on_camp8LSBEdit_textEdited(QString text);
    void on_mm_0Edit_textEdited(QString text);
    void on_mm_1Edit_textEdited(QString text);
    void on_mm_2Edit_textEdited(QString text);
    void on_mm_3Edit_textEdited(QString text);
    void on_mm_4Edit_textEdited(QString text);
    void on_mm_5Edit_textEdited(QString text);
    void on_mm_6Edit_textEdited(QString text);
    void on_mm_7Edit_textEdited(QString text);
    void on_mm_8Edit_textEdited(QString text);
    void on_mm_9Edit_textEdited(QString text);
    void on_mm_10Edit_textEdited(QString text);
    void on_mm_11Edit_textEdited(QString text);
    void on_mm_12Edit_textEdited(QString text);
    void on_mm_13Edit_textEdited(QString text);
    void on_mm_14Edit_textEdited(QString text);
    void on_mm_15Edit_textEdited(QString text);
    void on_mm_16Edit_textEdited(QString text);
    void on_mm_17Edit_textEdited(QString text);
    void on_mm_18Edit_textEdited(QString text);
    void on_mm_19Edit_textEdited(QString text);
    void on_mm_20Edit_textEdited(QString text);
    void on_mm_21Edit_textEdited(QString text);
    void on_mm_22Edit_textEdited(QString text);
    void on_mm_23Edit_textEdited(QString text);
    void on_mm_24Edit_textEdited(QString text);
    void on_mm_25Edit_textEdited(QString text);
    void on_mm_26Edit_textEdited(QString text);
    void on_mm_27Edit_textEdited(QString text);
    void on_mm_28Edit_textEdited(QString text);
    void on_mm_29Edit_textEdited(QString text);
    void on_mm_30Edit_textEdited(QString text);
    void on_mm_31Edit_textEdited(QString text);
    void on_mm_32Edit_textEdited(QString text);
    void on_mm_33Edit_textEdited(QString text);
    void on_mm_34Edit_textEdited(QString text);
    void on_mm_35Edit_textEdited(QString text);
    void on_mm_36Edit_textEdited(QString text);
    void on_mm_37Edit_textEdited(QString text);
    void on_mm_38Edit_textEdited(QString text);
    void on_mm_39Edit_textEdited(QString text);
    void on_mm_40Edit_textEdited(QString text);
    void on_mm_41Edit_textEdited(QString text);
    void on_mm_42Edit_textEdited(QString text);
    void on_mm_43Edit_textEdited(QString text);
    void on_onoffCheck_stateChanged(int state);
    void on_tempRangeCheck_stateChanged(int state);
    void on_multimedia_iconEdit_activated(QString text);

    // Device editor: refresh (ui/device/devicerefresh.cpp)
    void refreshDeviceEditFields();

    // Device editor: family and type (ui/device/devicetype.cpp)
    void on_dtypefamilyEdit_activated(QString text);
    void on_dtypeEdit_activated(QString text);

    // Device editor: gateway, door-phone and camera defaults (ui/device/devicedefaults.cpp)
    void inicialitzaMultim(dev_type *device);

    // Export and text preview (ui/exportcommands.cpp)
    void on_makefileButton_clicked();
    QString createPlistFile();
    void writePlistDependingonType(QXmlStreamWriter &writer, dev_type device);
    void generateLogPreview(QString fileName);
    void encryptPlist(QString fileName);
    void decryptPlist();

    // Import (ui/importcommands.cpp)
    void on_modifyhouseButton_clicked();
    void openFile();
    QList<dev_type> addDevices(QXmlStreamReader &reader);

private:
    // Detail area (ui/morvane.cpp): the panel that panelMode names leaves the
    // layout and is released once control is back in the event loop, since a
    // replacement may start inside a signal of one of its own widgets; its
    // members are reset at once.
    QWidget *shownPanel() const;
    void retireShownPanel();
    // The panels' members as groups: reset together, and reached by the
    // tables of members in ui/device/panelmembers.h and by fieldEdits.
    RoomEditorWidgets &roomPanel() { return *this; }
    DeviceEditorWidgets &devicePanel() { return *this; }
    const DeviceEditorWidgets &devicePanel() const { return *this; }

    // Tree and selection (ui/tree.cpp)
    void setMoveButtons(int index, int count);
    void showInformationForNoSingleItem(int selectedCount);
    // What the selection handler does for one selected room: the room panel
    // (built when another panel is up) refreshed for it. Shown in passing,
    // as the tree's rebuild shows every room but the last, only what lasts
    // is done: the security box, whose state the next room's showing starts
    // from; the next room redraws the rest.
    enum class RoomShowing { InFull, InPassing };
    void showRoom(int roomIndex, RoomShowing showing);

    // Room editor and pickers (ui/roomeditor.cpp, ui/pickers.cpp)
    // The security box from the current room's flag; a flag shown unticked
    // becomes "0", and the box's handler runs on a change of state.
    void refreshSecureCheck();
    // The preview button shows the current room's colour as background and
    // its picture as icon; only the seven colour keys reach its style sheet.
    void showRoomPreview();
    void applyPreviewColour(const QString &key);
    void applyPreviewPicture(const QString &name);
    // Builds a fresh picker dialog, points the picker's members at it and
    // shows it; it releases itself on every way out.
    void openPicker(const PickerKind &kind);
    // The room pictures, for the current room, and the icons, for the current
    // device (ui/pickers.cpp).
    static const PickerKind roomPicker;
    static const PickerKind iconPicker;

    // Room and device commands, moves, copy (ui/roomcommands.cpp,
    // ui/devicecommands.cpp, ui/moves.cpp, ui/copydialog.cpp).
    // While one lives, the tree emits no signal and repaints nothing: a
    // command that changes the tree under it, in one call or in many, then
    // runs the selection handler itself, once, for the state it left.
    struct QuietTree
    {
        explicit QuietTree(QTreeWidget *tree);
        ~QuietTree();
        QuietTree(const QuietTree &) = delete;
        QuietTree &operator=(const QuietTree &) = delete;
        QTreeWidget *tree;
        bool signalsWereBlocked;
        bool updatesWereEnabled;
    };
    // Makes the item current (the only selected item) and runs the selection
    // handler for it, also when it already was the only selected item and the
    // tree therefore reports no change.
    void showAsCurrent(QTreeWidgetItem *item);
    // Room index of every top-level item that has a room in the model, so a
    // device item finds its room through its parent in one step.
    QHash<const QTreeWidgetItem *, int> roomIndexOfItems() const;
    // "&Subir" (-1) and "&Bajar" (+1).
    void moveCurrentItem(int step);

    // Device editor (ui/device/)
    void fillTypeCombo(const QString &family);
    void onDeviceNameEdited(const QString &text);
    // An edit of the panel changed; `edit` names the edit, not the field it
    // stands for (which can depend on the type).
    void onFieldEdited(devicefields::FieldId edit, const QString &text);
    // A flag check box changed; its field takes "1" or "0".
    void onFlagChanged(QString dev_type::*field, int state);
    // The device the panel edits, or nullptr when the selection names none.
    dev_type *shownDevice() const;
    // The same for the field handlers, which also want the device's tree item.
    dev_type *editedDevice(QTreeWidgetItem **item = nullptr) const;
    QLineEdit *panelEdit(devicefields::FieldId edit) const;
    // The panel's edits in FieldId order, each with the slot its textEdited
    // reaches (ui/device/devicepanel.cpp). The name, the edit's object name,
    // lets the build check the order against devicefields::fields.
    struct FieldEdit
    {
        const char *name;
        QLineEdit *DeviceEditorWidgets::*edit;
        void (Morvane::*slot)(QString);
    };
    static const FieldEdit fieldEdits[];
    // The builder's parts, in the order it runs them: the scroll area, frame
    // and form; the name, family and type rows; every edit, check box and
    // the icon row's widgets; the triple rows; the row labels. The type's
    // rows then go into the form (controlDependingonType).
    void createDevicePanelFrame();
    void createFixedDeviceRows();
    void createDeviceFieldWidgets(const DevicePanelPlan &plan);
    void createTripleRows(const DevicePanelPlan &plan);
    void createRowLabels(const DevicePanelPlan &plan);
    void connectDevicePanel();
    // Puts one row of the type's rows into the form.
    void placeRow(const typerows::Row &row);
    // The row operations by number: place the current type's rows of that
    // operation, or take that row's widgets out of the form.
    void enableEditLine(int operation);
    void disableEditLine(int operation);
    // Tab moves through the type's rows in the order they are shown.
    void chainTabOrder();
    // A family or type choice: the panel is rebuilt in place for the record,
    // its addresses emptied and its defaults given (a type change also puts
    // the icon back to the first); the keyboard focus goes to the new
    // panel's combo that chose.
    enum class PanelChoice { Family, Type };
    void replaceDevicePanel(PanelChoice choice);

    // Dialogs and message boxes are placed against the central widget (ui/morvane.cpp).
    void placeDialog(QDialog *dialog) const;
    // Every message box of the window is shown through here: its texts as
    // written (a file name, a reason or a name may hold what looks like
    // markup), placed by the fixed formula; the result is the button that
    // closed it, or nullptr.
    QAbstractButton *showMessageBox(QMessageBox &box) const;
    void prepareDialog(QDialog *dialog) const;
    // A failed save, import or page: a warning naming the file or the
    // address, with the reason.
    void showWarning(const QString &text, const QString &reason);

    void nameWidgets();

    Ui_Morvane *ui = nullptr;

    // Frame
    QVBoxLayout *centralLayout = nullptr;
    QFrame *topBarFrame = nullptr;
    QHBoxLayout *topBarLayout = nullptr;
    QHBoxLayout *advancedButtonsLayout = nullptr;
    QPushButton *mainmenuButton = nullptr;
    QPushButton *modifyhouseButton = nullptr;
    QPushButton *makefileButton = nullptr;
    QPushButton *infoButton = nullptr;
    QHBoxLayout *intwebLayout = nullptr;
    QLabel *intwebLabel = nullptr;
    QLineEdit *intwebEdit = nullptr;
    QFrame *headerFrame = nullptr;
    QLabel *diagramHeaderLabel = nullptr;
    QLabel *optionsHeaderLabel = nullptr;
    QLabel *detailHeaderLabel = nullptr;
    QHBoxLayout *mainLayout = nullptr;
    QFrame *optionsFrame = nullptr;
    QVBoxLayout *optionsLayout = nullptr;
    QVBoxLayout *xtraButtonsLayout = nullptr;
    QPushButton *expandButton = nullptr;
    QPushButton *collapseButton = nullptr;
    QHBoxLayout *upDownLayout = nullptr;
    QPushButton *upButton = nullptr;
    QPushButton *downButton = nullptr;
    QVBoxLayout *detailLayout = nullptr;
    QGroupBox *infoGroupBox = nullptr;
    QFrame *bottomBarFrame = nullptr;
    QHBoxLayout *bottomBarLayout = nullptr;

    // House tree column and its commands
    QTreeWidget *houseTree = nullptr;
    QPushButton *addroomButton = nullptr;
    QPushButton *delroomButton = nullptr;
    QPushButton *replicateRoomButton = nullptr;
    QPushButton *adddevButton = nullptr;
    QPushButton *deldevButton = nullptr;
    QPushButton *copyButton = nullptr;
    QVBoxLayout *roomButtonsLayout = nullptr;
    QVBoxLayout *deviceButtonsLayout = nullptr;
    QLabel *deviceCountLabel = nullptr;
    QHBoxLayout *deviceCountLayout = nullptr;
    QVBoxLayout *treeLayout = nullptr;

    // Project-name dialog, valid while it is open
    QPointer<QLineEdit> projectNameEdit;
    QPointer<QPushButton> saveNameButton;

    // Text preview document, built by the preview writer
    QTextDocument *previewDocument = nullptr;
};
