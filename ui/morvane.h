#pragma once

#include "model/model.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QScrollArea;
class QTextDocument;
class QTreeWidget;
class QVBoxLayout;
class Ui_Morvane;

// The editor's single window. Every handler is a slot named after the widget
// and signal it serves; the project model lives outside, in model/project.h.
class Morvane : public QMainWindow
{
    Q_OBJECT

public:
    explicit Morvane(QWidget *parent = nullptr);
    ~Morvane() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_newhouseButton_clicked();
    void on_modifyhouseButton_clicked();
    void on_infoButton_clicked();
    void on_addroomButton_clicked();
    void on_delroomButton_clicked();
    void on_adddevButton_clicked();
    void on_deldevButton_clicked();
    void on_previewButton_clicked();
    void on_houseTree_itemSelectionChanged();
    void on_rnameEdit_textEdited(QString text);
    void on_rcolorEdit_activated(QString text);
    void on_rimageEdit_activated(QString text);
    void on_dnameEdit_textEdited(QString text);
    void on_dtypeEdit_activated(QString text);
    void on_dtypefamilyEdit_activated(QString text);
    void on_d1bitMSBEdit_textEdited(QString text);
    void on_d1bit1Edit_textEdited(QString text);
    void on_d1bitLSBEdit_textEdited(QString text);
    void on_d8bitMSBEdit_textEdited(QString text);
    void on_d8bit1Edit_textEdited(QString text);
    void on_d8bitLSBEdit_textEdited(QString text);
    void on_dres1bitMSBEdit_textEdited(QString text);
    void on_dres1bit1Edit_textEdited(QString text);
    void on_dres1bitLSBEdit_textEdited(QString text);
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
    void on_makefileButton_clicked();
    void on_resetButton_clicked();
    void on_mainmenuButton_clicked();
    void createInterface();
    void cleanInterface();
    void openFile();
    void deleteAll();
    void createMainMenu();
    void createRoomEditLayout();
    void createDeviceEditLayout();
    void createTreeInterface();
    void cleanMainMenu();
    void createAdvancedButtonsLayout();
    void resetWhenNoRoomSelection();
    void resetWhenNoDevSelection();
    void refreshDeviceEditFields();
    void refreshRoomEditFields();
    void roomIconsPreview();
    void devIconsPreview();
    QList<dev_type> addDevices(QXmlStreamReader &reader);
    void writePlistDependingonType(QXmlStreamWriter &writer, dev_type device);
    void refreshRoomTree();
    QString createPlistFile();
    void generateLogPreview(QString fileName);
    void encryptPlist(QString fileName);
    void decryptPlist();
    void createXtraButtonsLayout();
    void on_collapseButton_clicked();
    void on_expandButton_clicked();
    void on_copyButton_clicked();
    void on_copytoRoomButton_clicked();
    void on_roomList_itemSelectionChanged();
    QString selectPlistDevType(QString display);
    QString selectFamilyDevType(QString display);
    QString selectDevType(QString key);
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
    void on_upButton_clicked();
    void on_downButton_clicked();
    void on_onoffCheck_stateChanged(int state);
    void on_tempRangeCheck_stateChanged(int state);
    void refresh_numDev();
    void on_intwebEdit_textEdited(QString text);
    void on_multimedia_iconEdit_activated(QString text);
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
    void on_pinEdit_textEdited(QString text);
    void on_secureCheck_stateChanged(int state);
    void on_imageTable_itemSelectionChanged();
    void on_imageButton_clicked();
    void on_saveimageButton_clicked();
    void on_mm_imageTable_itemSelectionChanged();
    void on_mm_imageButton_clicked();
    void on_mm_saveimageButton_clicked();
    void on_intwebEditButton_clicked();
    void on_newintweb_returnPressed();
    void on_newintweb_textChanged(QString text);
    void cleanInfo();
    void on_treeHeader_clicked();
    void on_saveNameButton_clicked();
    void on_projectNameEdit_textEdited(QString text);
    void on_replicateRoomButton_clicked();
    void inicialitzaMultim(dev_type *device);

private:
    // Detail-area protocol: the panel that panelMode names leaves the layout
    // and is released once control is back in the event loop, since a
    // replacement may start inside a signal of one of its own widgets.
    QWidget *shownPanel() const;
    void retireShownPanel();
    void setMoveButtons(int index, int count);
    void showInformationForNoSingleItem(int selectedCount);

    // Dialogs and message boxes are placed against the central widget.
    void placeDialog(QDialog *dialog) const;
    void placeMessageBox(QMessageBox &box) const;
    void prepareDialog(QDialog *dialog) const;
    // A failed save or import: a warning naming the file, with the reason.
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

    // Room editor panel
    QGroupBox *roomEditor = nullptr;
    QLineEdit *rnameEdit = nullptr;
    QComboBox *rcolorEdit = nullptr;
    QPushButton *imageButton = nullptr;
    QLineEdit *pinEdit = nullptr;
    QCheckBox *secureCheck = nullptr;
    QPushButton *previewButton = nullptr;

    // Device editor panel
    QScrollArea *deviceEditor = nullptr;
    QLineEdit *dnameEdit = nullptr;
    QComboBox *dtypefamilyEdit = nullptr;
    QComboBox *dtypeEdit = nullptr;
    QLineEdit *d1bitMSBEdit = nullptr, *d1bit1Edit = nullptr, *d1bitLSBEdit = nullptr;
    QLineEdit *d8bitMSBEdit = nullptr, *d8bit1Edit = nullptr, *d8bitLSBEdit = nullptr;
    QLineEdit *dres1bitMSBEdit = nullptr, *dres1bit1Edit = nullptr, *dres1bitLSBEdit = nullptr;
    QLineEdit *dres8bitMSBEdit = nullptr, *dres8bit1Edit = nullptr, *dres8bitLSBEdit = nullptr;

    // Text preview document, built by the preview writer
    QTextDocument *previewDocument = nullptr;
};
