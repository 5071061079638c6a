/*
 * Builds the main window and manages the panel in its detail column. The constructor registers the
 * resources and runs the hand-written form, then createInterface stacks the top bar, header strip,
 * the row of tree, options and detail columns, and the bottom bar. nameWidgets dereferences every
 * widget it lists, so it must follow createInterface. panelMode says which panel (information,
 * room editor or device editor) sits in detailLayout; shownPanel reads it, and retireShownPanel
 * takes that panel out and clears the pointers that led to it. Warnings and questions go through
 * showMessageBox, which forces plain text and positions the box against the central widget before
 * running it through seams.
 */
#include "morvane.h"

#include "editwidgets.h"
#include "model/project.h"
#include "placement.h"
#include "resources.h"
#include "seams.h"
#include "mainform.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

// The macro is kept in a plain function at global scope; Q_INIT_RESOURCE cannot be used inside a
// namespace.
static void initMorvaneResources()
{
    // The images live in the static window library; make sure its resource
    // table is registered whoever links it.
    Q_INIT_RESOURCE(resources);
}

// The order of these calls matters: createInterface styles and fills ui->centralWidget, which
// setupUi creates.
Morvane::Morvane(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_Morvane)
{
    // Registered before setupUi, which already loads the window icon through resources::picture.
    initMorvaneResources();
    ui->setupUi(this);
    createInterface();
    nameWidgets();
    // The window starts with the keyboard in the tree. Left to Qt, it would
    // go to the first button, "&Nuevo", whose focus the top bar's style
    // hides: a Space after an import by its mnemonic would offer to clear
    // the house just read.
    houseTree->setFocus(Qt::OtherFocusReason);
}

// Ui_Morvane is not a QObject and has no parent, so it is deleted here; the widgets are owned by
// their Qt parents.
Morvane::~Morvane()
{
    delete ui;
}

void Morvane::createInterface()
{
    // Same text as the form's retranslateUi, so the title does not change when createInterface
    // runs.
    setWindowTitle(tr("Morvane Dedoreve 2.1.1"));
    // The id selector puts the texture on the central widget alone; the * rule sets the font and
    // black text for every widget below it.
    ui->centralWidget->setStyleSheet(QStringLiteral(
        "QWidget#centralWidget {background-image: %1;} "
        "* {font-family: \"Arial\"; font-size: 12px; color: black;} QPushButton {color: black;} "
        "QComboBox{color:black;} QTreeWidget{color: black;} QLineEdit{color: black;} "
        "QLabel{color: black;}").arg(resources::url(resources::texture)));
    // The zero margins set at the end of createInterface replace these, since the later call wins.
    ui->centralWidget->setContentsMargins(10, 10, 10, 10);

    createTreeInterface();

    // Made before cleanInfo, which sets this label's text.
    detailHeaderLabel = new QLabel(tr("Detalles de la habitación"));
    // Builds infoGroupBox with a hint chosen by numRooms; it is added to detailLayout further
    // down.
    cleanInfo();

    createAdvancedButtonsLayout();
    createXtraButtonsLayout();

    // Integrator row. The edit is connected before its first text is set, so
    // intWeb holds that text from the start.
    intwebLabel = new QLabel(tr("Página Web del Integrador:"));
    intwebLabel->setStyleSheet(QStringLiteral("QLabel {color: black; background-color: transparent;}"));
    intwebEdit = editwidgets::newTextEdit();
    intwebEdit->setAlignment(Qt::AlignLeft);
    intwebEdit->setFixedWidth(250);
    // Connected to textChanged, not textEdited, so every setText (this one and the one after an
    // import) also updates intWeb.
    connect(intwebEdit, &QLineEdit::textChanged, this, &Morvane::on_intwebEdit_textEdited);
    intwebEdit->setText(QStringLiteral("Morvane"));
    intwebLayout = new QHBoxLayout;
    intwebLayout->addWidget(intwebLabel, 0, Qt::AlignCenter);
    intwebLayout->addWidget(intwebEdit, 0, Qt::AlignRight | Qt::AlignVCenter);
    intwebLayout->setSpacing(25);
    intwebLayout->setContentsMargins(0, 0, 20, 0);

    // Must match the widget placed in detailLayout just below, since shownPanel and
    // retireShownPanel trust it.
    panelMode = InformationPanel;
    detailLayout = new QVBoxLayout;
    detailLayout->addWidget(infoGroupBox);

    // Options panel
    optionsFrame = new QFrame;
    optionsFrame->setFixedWidth(174);
    optionsFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    optionsFrame->setContentsMargins(0, 0, 0, 0);
    optionsFrame->setStyleSheet(QStringLiteral(
        "QFrame {border: 0px solid black; background-color: rgb(230,230,230);} "
        "QLabel {background: transparent;}"));
    // Each heading is 174 pixels wide, the options frame's fixed width, so it spans the whole
    // column.
    auto sectionLabel = [this](const QString &text) {
        auto *label = new QLabel(text);
        label->setFixedSize(174, 25);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("QLabel {background-image: %1; "
                                            "background-position: bottom center; color: rgb(230,230,230);}")
                                 .arg(resources::url(QStringLiteral("separador_fosc.png"))));
        return label;
    };
    optionsLayout = new QVBoxLayout;
    optionsLayout->setSpacing(7);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addWidget(sectionLabel(tr("Diagrama")), 0, Qt::AlignTop);
    // Every gap between groups has factor 5 and the last has 50, so spare height mostly goes below
    // the device buttons. For example, with 80 spare pixels and factors summing to 80, each gap
    // gets about 5 pixels and the bottom about 50.
    optionsLayout->addStretch(5);
    optionsLayout->addLayout(xtraButtonsLayout);
    optionsLayout->addStretch(5);
    optionsLayout->addWidget(sectionLabel(tr("Estancias")));
    optionsLayout->addStretch(5);
    optionsLayout->addLayout(roomButtonsLayout);
    optionsLayout->addStretch(5);
    optionsLayout->addWidget(sectionLabel(tr("Dispositivos")));
    optionsLayout->addStretch(5);
    optionsLayout->addLayout(deviceButtonsLayout);
    optionsLayout->addStretch(50);
    optionsFrame->setLayout(optionsLayout);

    // Left to right: tree, options column, detail column. The detail column is last, so swapping
    // its panel does not move the other two.
    mainLayout = new QHBoxLayout;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(treeLayout);
    mainLayout->addWidget(optionsFrame);
    mainLayout->addLayout(detailLayout);

    // The three bars: a fixed height and a picture behind, nothing else.
    const auto bar = [](int height, const QString &picture, const QString &placement) {
        auto *frame = new QFrame;
        frame->setMinimumHeight(height);
        frame->setMaximumHeight(height);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->setStyleSheet(QStringLiteral("QFrame {border: transparent; border-radius: 0px; padding: 0px; "
                                            "background-image: %1;%2} QLabel {background: transparent;}")
                                 .arg(resources::url(picture), placement));
        return frame;
    };
    // The top bar and the header strip share this picture; the strip shows its bottom left part.
    const QString upperBar = QStringLiteral("barra superior.png");

    // Top bar
    topBarFrame = bar(60, upperBar, QString());
    topBarLayout = new QHBoxLayout;
    topBarLayout->setContentsMargins(5, 0, 5, 0);
    topBarLayout->setSpacing(20);
    topBarLayout->addLayout(advancedButtonsLayout);
    // The buttons keep to the left and the integrator row to the right of the top bar.
    topBarLayout->setAlignment(advancedButtonsLayout, Qt::AlignLeft | Qt::AlignVCenter);
    topBarLayout->addLayout(intwebLayout);
    topBarLayout->setAlignment(intwebLayout, Qt::AlignRight | Qt::AlignVCenter);
    topBarFrame->setLayout(topBarLayout);

    // Bottom bar
    bottomBarFrame = bar(25, QStringLiteral("barra inferior.png"), QString());
    bottomBarLayout = new QHBoxLayout;
    bottomBarLayout->setContentsMargins(0, 0, 15, 0);
    bottomBarLayout->setSpacing(5);
    bottomBarLayout->addLayout(deviceCountLayout);
    bottomBarLayout->setAlignment(deviceCountLayout, Qt::AlignLeft | Qt::AlignVCenter);
    auto *versionLabel = new QLabel(tr("Morvane Dedoreve 2.1.1"));
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setStyleSheet(QStringLiteral("QLabel { font: bold;}"));
    bottomBarLayout->addWidget(versionLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    bottomBarFrame->setLayout(bottomBarLayout);

    // Header strip
    headerFrame = bar(25, upperBar, QStringLiteral(" background-position: bottom left;"));
    auto *headerLayout = new QHBoxLayout;
    headerLayout->setContentsMargins(0, 0, 0, 0);
    diagramHeaderLabel = new QLabel(tr("Diagrama de la instalación"));
    diagramHeaderLabel->setFixedWidth(277);
    optionsHeaderLabel = new QLabel(tr("Opciones"));
    optionsHeaderLabel->setFixedWidth(155);
    // The text is centred in each label; the labels themselves fill their
    // cells, so the fixed widths put each heading over its own column.
    for (QLabel *label : { diagramHeaderLabel, optionsHeaderLabel, detailHeaderLabel }) {
        label->setAlignment(Qt::AlignCenter);
        headerLayout->addWidget(label);
    }
    headerFrame->setLayout(headerLayout);

    centralLayout = new QVBoxLayout;
    centralLayout->setSpacing(0);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(topBarFrame);
    centralLayout->addWidget(headerFrame);
    centralLayout->addLayout(mainLayout);
    centralLayout->addWidget(bottomBarFrame);
    // The final margins are zero, replacing the 10 pixels set at the start.
    ui->centralWidget->setContentsMargins(0, 0, 0, 0);
    ui->centralWidget->setLayout(centralLayout);
}

// Each button takes its picture from the image name, e.g. "save" gives save.png and, while
// pressed, save_pressed.png; the text sits at the bottom of the 45 x 40 button and the picture at
// the top.
void Morvane::createAdvancedButtonsLayout()
{
    auto projectButton = [](const QString &text, const char *image) {
        auto *button = new QPushButton(text);
        button->setFixedSize(45, 40);
        const QString name = QLatin1String(image);
        button->setStyleSheet(QStringLiteral("QPushButton {text-align: bottom center; border: transparent; "
                                             "color: black; background-image: %1; background-repeat: no-repeat; "
                                             "background-position: top center;} "
                                             "QPushButton:pressed {background-image: %2;}")
                                  .arg(resources::url(name + QLatin1String(".png")),
                                       resources::url(name + QLatin1String("_pressed.png"))));
        return button;
    };
    mainmenuButton = projectButton(tr("&Nuevo"), "new");
    modifyhouseButton = projectButton(tr("I&mportar"), "open");
    makefileButton = projectButton(tr("&Exportar"), "save");
    infoButton = projectButton(tr("&Info"), "info");
    // Connected explicitly because setupUi connects nothing by name.
    connect(mainmenuButton, &QPushButton::clicked, this, &Morvane::on_mainmenuButton_clicked);
    connect(modifyhouseButton, &QPushButton::clicked, this, &Morvane::on_modifyhouseButton_clicked);
    connect(makefileButton, &QPushButton::clicked, this, &Morvane::on_makefileButton_clicked);
    connect(infoButton, &QPushButton::clicked, this, &Morvane::on_infoButton_clicked);

    advancedButtonsLayout = new QHBoxLayout;
    advancedButtonsLayout->setContentsMargins(20, 10, 0, 6);
    advancedButtonsLayout->setSpacing(15);
    for (QPushButton *button : { mainmenuButton, modifyhouseButton, makefileButton, infoButton })
        advancedButtonsLayout->addWidget(button, 0, Qt::AlignCenter);
}

// Up and down start disabled; nothing in this builder enables them.
void Morvane::createXtraButtonsLayout()
{
    expandButton = new QPushButton(tr("Des&plegar todo"));
    expandButton->setMinimumSize(130, 25);
    collapseButton = new QPushButton(tr("Encoger &todo"));
    collapseButton->setMinimumSize(130, 25);
    upButton = new QPushButton(tr("&Subir"));
    upButton->setMinimumSize(10, 25);
    upButton->setEnabled(false);
    downButton = new QPushButton(tr("&Bajar"));
    downButton->setMinimumSize(10, 25);
    downButton->setEnabled(false);
    connect(expandButton, &QPushButton::clicked, this, &Morvane::on_expandButton_clicked);
    connect(collapseButton, &QPushButton::clicked, this, &Morvane::on_collapseButton_clicked);
    connect(upButton, &QPushButton::clicked, this, &Morvane::on_upButton_clicked);
    connect(downButton, &QPushButton::clicked, this, &Morvane::on_downButton_clicked);

    upDownLayout = new QHBoxLayout;
    upDownLayout->setContentsMargins(0, 0, 0, 0);
    upDownLayout->setSpacing(10);
    upDownLayout->setSizeConstraint(QLayout::SetMaximumSize);
    upDownLayout->addWidget(upButton, 0, Qt::AlignLeft);
    upDownLayout->addWidget(downButton, 0, Qt::AlignRight);

    xtraButtonsLayout = new QVBoxLayout;
    xtraButtonsLayout->setContentsMargins(20, 0, 20, 0);
    xtraButtonsLayout->addWidget(expandButton);
    xtraButtonsLayout->addWidget(collapseButton);
    xtraButtonsLayout->addLayout(upDownLayout);
}

// Makes a new information panel and overwrites infoGroupBox with it; placing it in detailLayout is
// left to the caller. With numRooms at zero the hint asks for rooms to be added, otherwise it asks
// for a selection.
void Morvane::cleanInfo()
{
    detailHeaderLabel->setText(tr("Detalles"));
    auto *hint = new QLabel(numRooms != 0
                                ? tr("Seleccione una habitación o dispositivo para ver sus características")
                                : tr("Pulse el botón Añadir para agregar habitacions y dispositivos"));
    hint->setObjectName(QStringLiteral("infoHintLabel"));
    hint->setStyleSheet(QStringLiteral(
        "QLabel {border: 1px solid rgba(175,175,175,100); border-radius: 5px; margin: 5px; padding: 15px}"));
    auto *layout = new QHBoxLayout;
    layout->addWidget(hint, 0, Qt::AlignCenter);

    infoGroupBox = new QGroupBox;
    infoGroupBox->setObjectName(QStringLiteral("infoGroupBox"));
    infoGroupBox->setLayout(layout);
    infoGroupBox->setMinimumWidth(540);
    infoGroupBox->setMaximumWidth(850);
    infoGroupBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    infoGroupBox->setStyleSheet(resources::detailPanelStyleSheet());
}

// Despite its name, this runs on textChanged, so programmatic changes reach intWeb as well.
void Morvane::on_intwebEdit_textEdited(QString text)
{
    intWeb = text;
}

void Morvane::on_intwebEditButton_clicked()
{
}

void Morvane::on_newintweb_returnPressed()
{
}

// Keeps intWeb equal to the text, as the integrator edit's handler does.
void Morvane::on_newintweb_textChanged(QString text)
{
    intWeb = text;
}

// Any panelMode without a panel gives nullptr, which retireShownPanel takes as nothing to retire.
QWidget *Morvane::shownPanel() const
{
    switch (panelMode) {
    case DeviceEditorPanel:
        return deviceEditor;
    case RoomEditorPanel:
        return roomEditor;
    case InformationPanel:
        return infoGroupBox;
    default:
        return nullptr;
    }
}

// Takes the current panel out of the detail column. panelMode is left unchanged; the caller sets
// it for the panel that replaces this one.
void Morvane::retireShownPanel()
{
    QWidget *panel = shownPanel();
    if (!panel)
        return;
    // A command given from inside the panel (a mnemonic, a click on a list)
    // takes the keyboard's widget with it, and Qt would hand the keyboard to
    // the window's next widget, the top bar's "&Nuevo", where the next Space
    // offers to clear the house. The keyboard goes on in the tree, on its
    // current item. The window's own focus widget is the one asked: while a
    // dialog of the command is up, the application's is the dialog's.
    QWidget *focused = focusWidget();
    // Checked before the panel is hidden, since hiding it would already move the focus away.
    if (focused && panel->isAncestorOf(focused))
        houseTree->setFocus(Qt::OtherFocusReason);
    detailLayout->removeWidget(panel);
    panel->hide();
    // Deleted later rather than now: the command that retires the panel may still be running in
    // one of its widgets' slots. Hiding it first makes it vanish at once.
    panel->deleteLater();
    // Nothing may reach into the retired panel from here on.
    switch (panelMode) {
    case DeviceEditorPanel:
        // devicePanel() returns a reference, so this resets the stored widget pointers and not a
        // copy.
        devicePanel() = DeviceEditorWidgets();
        break;
    case RoomEditorPanel:
        roomPanel() = RoomEditorWidgets();
        break;
    case InformationPanel:
        infoGroupBox = nullptr;
        break;
    }
}

// A warning with one accepting button; reason goes in the informative text below the main one.
void Morvane::showWarning(const QString &text, const QString &reason)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.setInformativeText(reason);
    box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
    showMessageBox(box);
}

void Morvane::prepareDialog(QDialog *dialog) const
{
    // A custom hint with only the title bar leaves the dialog without close, minimise or maximise
    // buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowIcon(QIcon(resources::picture(resources::logo)));
    dialog->setModal(true);
}

// Uses the dialog's current size, so the dialog must be laid out and sized before this call.
void Morvane::placeDialog(QDialog *dialog) const
{
    const QWidget *central = ui->centralWidget;
    dialog->move(placement::dialogPosition(central->mapToGlobal(QPoint(0, 0)),
                                           central->frameGeometry().size(), dialog->size()));
}

QAbstractButton *Morvane::showMessageBox(QMessageBox &box) const
{
    // The box's own format would cover its text alone (and unwrap the
    // informative text): each label is told, the informative text's too,
    // which no call of the box reaches.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // The position is worked out from the box's size before it runs.
    const QWidget *central = ui->centralWidget;
    box.move(placement::messageBoxPosition(central->mapToGlobal(QPoint(0, 0)),
                                           central->frameGeometry().size(), box.size()));
    // Returns the button that was pressed, which callers compare with the button pointers they
    // added, as the import confirmation does.
    return seams::runMessageBox(box);
}

// Every pointer in this list must already exist, since each is dereferenced when its name is set.
void Morvane::nameWidgets()
{
    // Object names let tests find the widgets. They are given after the
    // form's connectSlotsByName has run, so nothing is connected twice.
    const std::pair<QObject *, const char *> named[] = {
        { mainmenuButton, "mainmenuButton" },       { modifyhouseButton, "modifyhouseButton" },
        { makefileButton, "makefileButton" },       { infoButton, "infoButton" },
        { intwebLabel, "intwebLabel" },             { intwebEdit, "intwebEdit" },
        { topBarFrame, "topBarFrame" },             { headerFrame, "headerFrame" },
        { bottomBarFrame, "bottomBarFrame" },       { optionsFrame, "optionsFrame" },
        { diagramHeaderLabel, "diagramHeaderLabel" }, { optionsHeaderLabel, "optionsHeaderLabel" },
        { detailHeaderLabel, "detailHeaderLabel" }, { expandButton, "expandButton" },
        { collapseButton, "collapseButton" },       { upButton, "upButton" },
        { downButton, "downButton" },               { houseTree, "houseTree" },
        { addroomButton, "addroomButton" },         { delroomButton, "delroomButton" },
        { replicateRoomButton, "replicateRoomButton" }, { adddevButton, "adddevButton" },
        { deldevButton, "deldevButton" },           { copyButton, "copyButton" },
        { deviceCountLabel, "deviceCountLabel" },
    };
    // The pairs are unpacked in place; each name is a literal, so QLatin1String needs no copy of
    // its own.
    for (const auto &[object, name] : named)
        object->setObjectName(QLatin1String(name));
}
