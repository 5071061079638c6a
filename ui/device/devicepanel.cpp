/*
 * Builds the device editor for the selected device: a scroll area holding a frame with a form
 * layout. createDeviceEditLayout runs the steps in a fixed order: first the frame, then the name,
 * family and type rows, then the field widgets, triple rows and row labels, all from a
 * DevicePanelPlan worked out from the device's type. Widgets that the type's rows do not use are
 * made under a separate spares widget, which is deleted when the scroll area is destroyed.
 * fieldEdits ties each FieldId to its edit member and its slot, and panelEdit looks edits up
 * through it.
 */
#include "ui/morvane.h"

#include "iconpreview.h"
#include "model/catalogue.h"
#include "model/devicefields.h"
#include "model/project.h"
#include "panelmembers.h"
#include "typerows.h"
#include "ui/editwidgets.h"
#include "ui/mainform.h"
#include "ui/resources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>

#include <array>
#include <iterator>
#include <string_view>

// The device panel, built anew for every selection of a device and every
// family or type choice; the refresh fills it afterwards.

using namespace devicefields;
using catalogue::TypeMask;
using typerows::Content;

namespace {

// Icons are kept once made, so that their pictures are read and scaled
// once per run, not once per panel.
const QIcon &familyItemIcon()
{
    // Made on the first call and never freed, so the reference stays valid for the whole run.
    static const QIcon *icon = [] {
        auto *i = new QIcon;
        i->addFile(resources::picture(resources::transparent), QSize(1, 15));
        return i;
    }();
    return *icon;
}

const QIcon &typeItemIcon(catalogue::DevType type)
{
    // One slot per type, filled on first request; a null icon marks a slot not yet loaded. type
    // must be below TypeCount.
    static QIcon *icons = new QIcon[catalogue::TypeCount];
    QIcon &icon = icons[type];
    if (icon.isNull())
        icon = QIcon(resources::picture(QLatin1String(catalogue::types[type].icon)));
    return icon;
}

// Which parts of the panel a type's rows place. The builder makes those
// widgets inside the frame and everything else aside, out of the panel's
// widget tree, so that only what is shown is laid out and styled.
struct Placement
{
    // Indexed by TripleId.
    bool triple[TripleCount] = {};
    // Indexed by FieldId, for every field before Icon.
    bool edit[Icon] = {};
    // Indexed by row label number. Rows with label 0 only write false into slot 0, and
    // createRowLabels starts at 1.
    bool rowLabel[panelmembers::RowLabelCount + 1] = {};
    bool onOff = false;
    bool tempRange = false;
    bool iconRow = false;
};

Placement placementOf(TypeMask types)
{
    Placement p;
    // Each row the type's mask yields turns on the widgets it needs. Flags of rows not yielded
    // stay false, which sends their widgets to the spares.
    typerows::forEachRow(types, [&p, types](const typerows::Row &row) {
        p.rowLabel[row.label] = row.label != 0;
        switch (row.content) {
        case Content::Triple: {
            const TripleId group = TripleId(row.field);
            p.triple[group] = true;
            // The main edit of a placed triple is always placed; the middle and sub edits only
            // when the type shows the whole triple.
            p.edit[addressPart(group, Part::Main)] = true;
            if (!typerows::showsMainEditOnly(group, types)) {
                p.edit[addressPart(group, Part::Middle)] = true;
                p.edit[addressPart(group, Part::Sub)] = true;
            }
            break;
        }
        case Content::Edit:
            p.edit[row.field] = true;
            break;
        case Content::OnOffCheck:
            p.onOff = true;
            break;
        case Content::TempRangeCheck:
            p.tempRange = true;
            break;
        case Content::IconRow:
            p.iconRow = true;
            break;
        case Content::Multimedia:
            // Only the multimedia indices that this row names are placed.
            typerows::forEachMultimediaField(row, [&p](int i) { p.edit[multimediaField(i)] = true; });
            break;
        }
    });
    return p;
}

// The edits of camp5 .. camp8 that hold texts and network settings when
// those groups are no triples: they may grow up to 200 wide.
constexpr auto wideValueEdits = [] {
    // Sized at compile time from the two tables, so every slot is filled: one text field per
    // generic value, then the network fields.
    std::array<FieldId, GenericValueCount + std::size(networkFields)> edits{};
    std::size_t n = 0;
    for (const ValueWithText &v : genericValues)
        edits[n++] = v.text;
    for (FieldId f : networkFields)
        edits[n++] = f;
    return edits;
}();

// Every separator gets a fixed 40 x 25 box, whether it shows a slash or a colour letter.
QLabel *separatorLabel(const QString &text, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedSize(40, 25);
    label->setAlignment(alignment);
    return label;
}

// The index of the first row whose edit is not the field of that index in
// devicefields::fields, or the number of rows when all are in place.
template <typename Edit, std::size_t N>
constexpr int firstEditOutOfPlace(const Edit (&edits)[N])
{
    // Compares names position by position. If position 3 differs, it returns 3, and the
    // static_assert in panelEdit fails at that row.
    for (std::size_t id = 0; id < N; ++id) {
        if (std::string_view(edits[id].name) != std::string_view(fields[id].edit))
            return int(id);
    }
    return int(N);
}

} // namespace

// What one build of the panel lays out, and where the widgets go that its
// type does not show: never visible, never styled by the panel, and released
// with it.
struct DevicePanelPlan
{
    // Zero when no device is shown, which places no type rows.
    TypeMask types = 0;
    Placement placed;
    QWidget *frame = nullptr;
    // Has no parent; the destroyed connection made in createDeviceEditLayout deletes it.
    QWidget *spares = nullptr;

    // Chooses the parent of a widget: the frame when its part is placed, otherwise the spares.
    QWidget *home(bool shown) const { return shown ? frame : spares; }
};

dev_type *Morvane::shownDevice() const
{
    // Null unless the current room and device indices name a device of the model.
    return currentDeviceValid() ? &house[currentRoom].devices[currentDevice] : nullptr;
}

// One row per edit: its object name, its member and its slot, all three
// spelt from the one name.
#define FIELD_EDIT(edit) { #edit, &DeviceEditorWidgets::edit, &Morvane::on_##edit##_textEdited }
// Indexed by FieldId, so the rows must follow the order of devicefields::fields; panelEdit checks
// the count and the order at compile time.
constexpr Morvane::FieldEdit Morvane::fieldEdits[] = {
    FIELD_EDIT(d1bitMSBEdit),
    FIELD_EDIT(d1bit1Edit),
    FIELD_EDIT(d1bitLSBEdit),
    FIELD_EDIT(dres1bitMSBEdit),
    FIELD_EDIT(dres1bit1Edit),
    FIELD_EDIT(dres1bitLSBEdit),
    FIELD_EDIT(d8bitMSBEdit),
    FIELD_EDIT(d8bit1Edit),
    FIELD_EDIT(d8bitLSBEdit),
    FIELD_EDIT(dres8bitMSBEdit),
    FIELD_EDIT(dres8bit1Edit),
    FIELD_EDIT(dres8bitLSBEdit),
    FIELD_EDIT(camp5MSBEdit),
    FIELD_EDIT(camp51Edit),
    FIELD_EDIT(camp5LSBEdit),
    FIELD_EDIT(camp6MSBEdit),
    FIELD_EDIT(camp61Edit),
    FIELD_EDIT(camp6LSBEdit),
    FIELD_EDIT(camp7MSBEdit),
    FIELD_EDIT(camp71Edit),
    FIELD_EDIT(camp7LSBEdit),
    FIELD_EDIT(camp8MSBEdit),
    FIELD_EDIT(camp81Edit),
    FIELD_EDIT(camp8LSBEdit),
    FIELD_EDIT(mm_0Edit),
    FIELD_EDIT(mm_1Edit),
    FIELD_EDIT(mm_2Edit),
    FIELD_EDIT(mm_3Edit),
    FIELD_EDIT(mm_4Edit),
    FIELD_EDIT(mm_5Edit),
    FIELD_EDIT(mm_6Edit),
    FIELD_EDIT(mm_7Edit),
    FIELD_EDIT(mm_8Edit),
    FIELD_EDIT(mm_9Edit),
    FIELD_EDIT(mm_10Edit),
    FIELD_EDIT(mm_11Edit),
    FIELD_EDIT(mm_12Edit),
    FIELD_EDIT(mm_13Edit),
    FIELD_EDIT(mm_14Edit),
    FIELD_EDIT(mm_15Edit),
    FIELD_EDIT(mm_16Edit),
    FIELD_EDIT(mm_17Edit),
    FIELD_EDIT(mm_18Edit),
    FIELD_EDIT(mm_19Edit),
    FIELD_EDIT(mm_20Edit),
    FIELD_EDIT(mm_21Edit),
    FIELD_EDIT(mm_22Edit),
    FIELD_EDIT(mm_23Edit),
    FIELD_EDIT(mm_24Edit),
    FIELD_EDIT(mm_25Edit),
    FIELD_EDIT(mm_26Edit),
    FIELD_EDIT(mm_27Edit),
    FIELD_EDIT(mm_28Edit),
    FIELD_EDIT(mm_29Edit),
    FIELD_EDIT(mm_30Edit),
    FIELD_EDIT(mm_31Edit),
    FIELD_EDIT(mm_32Edit),
    FIELD_EDIT(mm_33Edit),
    FIELD_EDIT(mm_34Edit),
    FIELD_EDIT(mm_35Edit),
    FIELD_EDIT(mm_36Edit),
    FIELD_EDIT(mm_37Edit),
    FIELD_EDIT(mm_38Edit),
    FIELD_EDIT(mm_39Edit),
    FIELD_EDIT(mm_40Edit),
    FIELD_EDIT(mm_41Edit),
    FIELD_EDIT(mm_42Edit),
    FIELD_EDIT(mm_43Edit),
};
#undef FIELD_EDIT

QLineEdit *Morvane::panelEdit(FieldId edit) const
{
    static_assert(std::size(fieldEdits) == Icon, "one edit for every field but the icon");
    // A row out of place would give an edit another field's slot.
    static_assert(firstEditOutOfPlace(fieldEdits) == Icon,
                  "fieldEdits lists the edits in the order of devicefields::fields");
    // Ids outside 0 .. Icon - 1, the icon included, have no edit.
    if (edit < 0 || edit >= Icon)
        return nullptr;
    // Reads the member through the member pointer of the current panel, so the result is whatever
    // the latest build stored there.
    return devicePanel().*fieldEdits[edit].edit;
}

void Morvane::createDeviceEditLayout()
{
    detailHeaderLabel->setText(tr("Detalles del dispositivo"));
    createDevicePanelFrame();
    createFixedDeviceRows();

    DevicePanelPlan plan;
    const dev_type *device = shownDevice();
    plan.types = device ? catalogue::typesNamed(device->type) : 0;
    plan.placed = placementOf(plan.types);
    plan.frame = deviceFrame;
    // Widgets the type hides are parented here, so they exist for panelEdit and the slots but
    // never join the frame's layout.
    plan.spares = new QWidget;
    // The spares have no parent, so they are deleted when deviceEditor is destroyed, together with
    // the panel.
    connect(deviceEditor, &QObject::destroyed, plan.spares, [spares = plan.spares] { delete spares; });

    createDeviceFieldWidgets(plan);
    createTripleRows(plan);
    createRowLabels(plan);

    // Called only once every widget of the panel has been made.
    controlDependingonType();
    // The tab order follows the form layout, which is complete only at this point.
    chainTabOrder();
    // Connections come last, after the type control and the tab order.
    connectDevicePanel();
}

void Morvane::createDevicePanelFrame()
{
    // Panel and frame first: every widget is then made with its final
    // parent, so nothing is moved between parents, and nothing is polished
    // before its style sheets are in place.
    deviceEditor = new QScrollArea(ui->centralWidget);
    deviceEditor->setObjectName(QStringLiteral("deviceEditor"));
    deviceEditor->setWidgetResizable(true);
    deviceEditor->setFocusPolicy(Qt::NoFocus);
    deviceEditor->setStyleSheet(QStringLiteral("QScrollArea {background-image: %1; border: 0px; color: black; "
                                               "background-repeat: no-repeat; background-position: top left; "
                                               "background-attachment: fixed;} QScrollArea QComboBox {color: black;}")
                                    .arg(resources::url(resources::texture)));
    deviceFrame = new QFrame(deviceEditor->viewport(), Qt::SubWindow);
    deviceFrame->setObjectName(QStringLiteral("deviceFrame"));
    deviceFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    deviceFrame->setStyleSheet(QStringLiteral(
        ".QFrame {background-color: transparent; border: 0px solid rgba(100,100,100,125); border-radius: 0px; "
        "margin-top: 0ex;} QLabel {color: rgb(175,175,175);}"));
    // With widgetResizable set, the frame is resized to fill the viewport.
    deviceEditor->setWidget(deviceFrame);
    deviceFormLayout = new QFormLayout(deviceFrame);
    deviceFormLayout->setObjectName(QStringLiteral("deviceFormLayout"));
    deviceFormLayout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    deviceFormLayout->setVerticalSpacing(15);
    deviceFormLayout->setContentsMargins(15, 15, 15, 15);
}

void Morvane::createFixedDeviceRows()
{
    dev_type *device = shownDevice();

    dnameEdit = editwidgets::newTextEdit(deviceFrame);
    dnameEdit->setObjectName(QStringLiteral("dnameEdit"));
    dnameEdit->setMaximumWidth(200);
    dnameEdit->setEnabled(false);

    dtypefamilyEdit = new editwidgets::ChoiceComboBox(deviceFrame);
    dtypefamilyEdit->setObjectName(QStringLiteral("dtypefamilyEdit"));
    dtypefamilyEdit->setMinimumHeight(30);
    dtypefamilyEdit->setMaximumHeight(30);
    dtypefamilyEdit->setFixedWidth(200);
    dtypefamilyEdit->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView {color: black;}"));
    dtypefamilyEdit->setIconSize(QSize(1, 15));
    // One entry per family, in Family order, so a row of the combo equals the Family value.
    for (int f = 0; f < catalogue::FamilyCount; ++f)
        dtypefamilyEdit->addItem(familyItemIcon(), catalogue::familyName(catalogue::Family(f)));

    dtypeEdit = new editwidgets::ChoiceComboBox(deviceFrame);
    dtypeEdit->setObjectName(QStringLiteral("dtypeEdit"));
    // The style sheet goes first: the icon size makes the combo's list,
    // which a later style sheet would have to polish again.
    dtypeEdit->setStyleSheet(QStringLiteral("* {color: black;}"));
    dtypeEdit->setIconSize(QSize(180, 45));
    dtypeEdit->setMinimumHeight(50);
    dtypeEdit->setMaximumHeight(50);
    dtypeEdit->setMaximumWidth(450);
    dtypefamilyEdit->setEnabled(false);
    dtypeEdit->setEnabled(false);
    // With no device, an empty family name matches no family, and fillTypeCombo clears the type
    // combo.
    fillTypeCombo(device ? device->family : QString());

    // A type that its family does not hold becomes the family's first.
    const int typeIndex = dtypeEdit->findText(device ? device->type : QString(),
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (typeIndex >= 0) {
        dtypeEdit->setCurrentIndex(typeIndex);
    } else if (device) {
        // Writes into the model: a type that the family's list does not hold is replaced in the
        // stored device, not only in the view.
        device->type = dtypeEdit->itemText(0);
    }

    deviceFormLayout->addRow(tr("N&ombre del dispositivo:\t              "), dnameEdit);
    deviceFormLayout->addRow(tr("&Familia de dispositivos"), dtypefamilyEdit);
    deviceFormLayout->addRow(tr("&Tipo de dispositivo:"), dtypeEdit);
}

void Morvane::createDeviceFieldWidgets(const DevicePanelPlan &plan)
{
    const Placement &placed = plan.placed;
    // Parented to the frame when the type has an icon row, otherwise to the spares.
    mm_imageButton = new QPushButton(tr("Seleccione una imagen..."), plan.home(placed.iconRow));
    mm_imageButton->setObjectName(QStringLiteral("mm_imageButton"));
    mm_imageButton->setFixedSize(165, 27);
    mm_imageButton->setStyleSheet(QStringLiteral("QPushButton {color: black; margin: 0px;}"));

    auto *iconCaption = new QLabel(tr("Icono dispositivo:"), plan.home(placed.iconRow));
    mmIconLabel = new QLabel(plan.home(placed.iconRow));
    mmIconLabel->setObjectName(QStringLiteral("mmIconLabel"));
    mmIconLabel->setPixmap(iconpreview::picture(QLatin1String(defaultIcon)));
    mmIconLabel->setFixedSize(60, 60);
    // The icon layout is made only for a placed icon row; otherwise the caption, button and
    // preview stay in the spares.
    if (placed.iconRow) {
        mmIconLayout = new QHBoxLayout;
        mmIconLayout->setObjectName(QStringLiteral("mmIconLayout"));
        mmIconLayout->addWidget(iconCaption);
        mmIconLayout->addSpacerItem(new QSpacerItem(112, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
        mmIconLayout->addWidget(mm_imageButton, 0, Qt::AlignLeft);
        mmIconLayout->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
        mmIconLayout->addWidget(mmIconLabel);
        mmIconLayout->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
        mmIconLayout->setSizeConstraint(QLayout::SetMinimumSize);
    }

    // Multimedia edits first. Each is stored in its member through fieldEdits, so that panelEdit
    // finds it.
    for (int i = 0; i < MultimediaFieldCount; ++i) {
        const FieldId id = multimediaField(i);
        auto *edit = editwidgets::newTextEdit(plan.home(placed.edit[id]));
        edit->setObjectName(QLatin1String(fields[id].edit));
        edit->setMinimumSize(100, 25);
        edit->setMaximumSize(200, 25);
        devicePanel().*fieldEdits[id].edit = edit;
    }

    // Address edits hold FieldIds 0 .. AddressPartCount - 1, so id serves both as the FieldId and
    // as the index into fields and fieldEdits.
    for (int id = 0; id < AddressPartCount; ++id) {
        auto *edit = editwidgets::newTextEdit(plan.home(placed.edit[id]));
        edit->setObjectName(QLatin1String(fields[id].edit));
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(40);
        devicePanel().*fieldEdits[id].edit = edit;
    }
    // Set after the loop, so this fixed 40 x 25 size replaces the 40 maximum width given there.
    camp81Edit->setFixedSize(40, 25);

    onoffCheck = new QCheckBox(plan.home(placed.onOff));
    onoffCheck->setObjectName(QStringLiteral("onoffCheck"));
    tempRangeCheck = new QCheckBox(plan.home(placed.tempRange));
    tempRangeCheck->setObjectName(QStringLiteral("tempRangeCheck"));
}

void Morvane::createTripleRows(const DevicePanelPlan &plan)
{
    // Main, separator, middle, separator, sub. The groups camp5 .. camp8 are
    // triples only where the type says so; elsewhere their edits stand alone.
    const bool valueGroupsAreTriples = plan.types & typerows::tripleValueGroups;
    for (int g = 0; g < TripleCount; ++g) {
        const TripleId group = TripleId(g);
        // Groups before Camp5 are always built as triples; camp5 .. camp8 only when
        // valueGroupsAreTriples is set.
        const bool built = group < Camp5 || valueGroupsAreTriples;
        const bool mainOnly = typerows::showsMainEditOnly(group, plan.types);
        const bool colours = group >= Camp7 && (plan.types & typerows::colourTriples);
        // Separators go to the frame only for a placed triple that shows all three edits;
        // otherwise they go to the spares.
        QWidget *parent = plan.home(plan.placed.triple[g] && !mainOnly);
        // Colour triples show letter labels aligned left; plain triples show centred slashes.
        const Qt::Alignment alignment = colours ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        QLabel *first = separatorLabel(colours ? QStringLiteral(" R") : QStringLiteral("/"), alignment, parent);
        QLabel *second = separatorLabel(colours ? QStringLiteral(" G") : QStringLiteral("/"), alignment, parent);
        // Only groups from Camp7 on get a third label, and it joins a row only in colour triples.
        QLabel *third = group >= Camp7 ? separatorLabel(QStringLiteral(" B"), alignment, parent) : nullptr;
        // Groups that are not built or not placed stop here, after their labels are made.
        if (!built || !plan.placed.triple[g])
            continue;

        auto *layout = new QHBoxLayout;
        layout->setObjectName(QLatin1String(tripleName(group)) + QLatin1String("Layout"));
        QLineEdit *main = panelEdit(addressPart(group, Part::Main));
        if (mainOnly) {
            layout->addWidget(main, 0, Qt::AlignLeft);
            // The middle and sub edits stay out of the row, and disabled.
            panelEdit(addressPart(group, Part::Middle))->setEnabled(false);
            panelEdit(addressPart(group, Part::Sub))->setEnabled(false);
        } else {
            layout->addWidget(main);
            layout->addWidget(first);
            layout->addWidget(panelEdit(addressPart(group, Part::Middle)));
            layout->addWidget(second);
            layout->addWidget(panelEdit(addressPart(group, Part::Sub)));
            if (colours)
                layout->addWidget(third);
        }
        // Recorded per group through panelmembers::tripleLayouts.
        devicePanel().*panelmembers::tripleLayouts[g] = layout;
    }
    // When camp5 .. camp8 are not triples, their edits stand alone, so the text and network edits
    // may widen up to 200, past the 40 set when they were made.
    if (!valueGroupsAreTriples) {
        for (FieldId id : wideValueEdits)
            panelEdit(id)->setMaximumWidth(200);
    }
}

void Morvane::createRowLabels(const DevicePanelPlan &plan)
{
    // Blank until the type's rows give them their texts.
    for (int n = 1; n <= panelmembers::RowLabelCount; ++n) {
        // Labels for numbers that the type's rows do not use go to the spares.
        auto *label = new QLabel(QStringLiteral(" "), plan.home(plan.placed.rowLabel[n]));
        label->setObjectName(QStringLiteral("row%1Label").arg(n));
        devicePanel().*panelmembers::rowLabels[n] = label;
    }
}

void Morvane::connectDevicePanel()
{
    connect(dnameEdit, &QLineEdit::textEdited, this, &Morvane::on_dnameEdit_textEdited);
    connect(dtypefamilyEdit, &QComboBox::textActivated, this, &Morvane::on_dtypefamilyEdit_activated);
    connect(dtypeEdit, &QComboBox::textActivated, this, &Morvane::on_dtypeEdit_activated);
    connect(mm_imageButton, &QPushButton::clicked, this, &Morvane::on_mm_imageButton_clicked);
    // The multimedia edits in index order, then the address edits.
    for (int i = 0; i < MultimediaFieldCount; ++i)
        connect(panelEdit(multimediaField(i)), &QLineEdit::textEdited, this, fieldEdits[multimediaField(i)].slot);
    // Each address edit is connected to its own slot from fieldEdits, so the FieldId the slot
    // passes is the edit's own.
    for (int id = 0; id < AddressPartCount; ++id)
        connect(panelEdit(FieldId(id)), &QLineEdit::textEdited, this, fieldEdits[id].slot);
    connect(onoffCheck, &QCheckBox::stateChanged, this, &Morvane::on_onoffCheck_stateChanged);
    connect(tempRangeCheck, &QCheckBox::stateChanged, this, &Morvane::on_tempRangeCheck_stateChanged);
}

void Morvane::chainTabOrder()
{
    QWidget *previous = nullptr;
    // Empty items and widgets that take no focus are skipped, so they do not break the chain.
    const auto chain = [&previous](QWidget *w) {
        if (!w || w->focusPolicy() == Qt::NoFocus)
            return;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    // Form rows are walked in layout order. A nested layout, such as a triple or the icon row,
    // adds its widgets left to right, one level deep only.
    for (int i = 0; i < deviceFormLayout->count(); ++i) {
        QLayoutItem *item = deviceFormLayout->itemAt(i);
        if (QLayout *row = item->layout()) {
            for (int j = 0; j < row->count(); ++j)
                chain(row->itemAt(j)->widget());
        } else {
            chain(item->widget());
        }
    }
}

void Morvane::fillTypeCombo(const QString &family)
{
    if (!dtypeEdit)
        return;
    int f = 0;
    // Linear search by display name; a name that no family has leaves f at FamilyCount.
    while (f < catalogue::FamilyCount && catalogue::familyName(catalogue::Family(f)) != family)
        ++f;
    if (f == catalogue::FamilyCount) {
        dtypeEdit->clear();
        return;
    }
    const QList<catalogue::DevType> familyTypes = catalogue::typesOfFamily(catalogue::Family(f));

    // The refresh asks again for the list the builder has just made: a combo
    // that already holds it stays as it is.
    bool filled = dtypeEdit->count() == familyTypes.size();
    for (int i = 0; filled && i < familyTypes.size(); ++i)
        filled = dtypeEdit->itemText(i) == catalogue::typeName(familyTypes.at(i));
    if (!filled) {
        dtypeEdit->clear();
        for (catalogue::DevType type : familyTypes)
            dtypeEdit->addItem(typeItemIcon(type), catalogue::typeName(type));
    }

    // typeComboSizes is indexed by Family. A positive maximum width keeps the large icons; zero or
    // less shrinks the combo to a 200 x 30 list with 1 x 15 icons.
    const typerows::TypeComboSize size = typerows::typeComboSizes[f];
    if (size.maximumWidth > 0) {
        dtypeEdit->setMaximumWidth(size.maximumWidth);
    } else {
        dtypeEdit->setIconSize(QSize(1, 15));
        dtypeEdit->setFixedSize(200, 30);
    }
}

// Connected to nothing, called by nothing.
void Morvane::devIconsPreview()
{
}
