/*
 * Lays out the rows of the device panel's form that follow from the shown device's type.
 * controlDependingonType first takes out the rows tied to operations 1 to 4, then places every row
 * the table gives for the type; the enable and disable slots place or take out only one
 * operation's rows. placeRow appends to deviceFormLayout and skips whatever is already in it, so
 * it can be called again. disableEditLine hides the widgets it takes out without deleting them,
 * and reveal shows them again when they are placed.
 */
#include "ui/morvane.h"

#include "model/catalogue.h"
#include "model/devicefields.h"
#include "panelmembers.h"
#include "typerows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

// The rows each device type shows below the name, family and type rows,
// laid out from the table in typerows.cpp.

using namespace devicefields;
using typerows::Content;

namespace {

// Taking a row out of the form hides its widgets; placed again, they show.
// Widgets that were never hidden are left to show with the panel.
void reveal(QWidget *widget)
{
    // isHidden is also true for a widget whose panel is not shown yet; the explicit show/hide
    // attribute separates a hide() done here from that case.
    if (widget && widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget->show();
}

void reveal(QLayout *row)
{
    // Only the layout's direct items are walked; spacers have no widget, and reveal skips the
    // null.
    for (int i = 0; row && i < row->count(); ++i)
        reveal(row->itemAt(i)->widget());
}

} // namespace

void Morvane::controlDependingonType()
{
    if (!deviceFormLayout)
        return;
    // Taking these out first means rows left over from the previous type do not stay in the form
    // beside the new ones.
    for (int operation = 1; operation <= 4; ++operation)
        disableEditLine(operation);
    const dev_type *device = shownDevice();
    // With no device the mask passed is 0.
    typerows::forEachRow(device ? catalogue::typesNamed(device->type) : 0,
                         [this](const typerows::Row &row) { placeRow(row); });
}

void Morvane::placeRow(const typerows::Row &row)
{
    // Label 0 means the row has none; any other number picks rowNLabel of the current panel
    // through the member-pointer table.
    QLabel *label = row.label ? devicePanel().*panelmembers::rowLabels[row.label]
                              : nullptr;
    if (label && row.text)
        label->setText(catalogue::translate(row.text));
    // A widget is in the form once, even where a translation gives two
    // types one name and both types' rows are laid out.
    const auto add = [this, label](QWidget *field) {
        if (field && deviceFormLayout->indexOf(field) < 0) {
            deviceFormLayout->addRow(label, field);
            reveal(label);
            reveal(field);
        }
    };

    switch (row.content) {
    case Content::Triple: {
        // A triple row places a whole QHBoxLayout; getLayoutPosition leaves at as -1 when the
        // layout is not in the form, so a triple is never added twice.
        QHBoxLayout *triple = devicePanel().*panelmembers::tripleLayouts[row.field];
        int at = -1;
        if (triple)
            deviceFormLayout->getLayoutPosition(triple, &at, nullptr);
        if (triple && at < 0) {
            deviceFormLayout->addRow(label, triple);
            reveal(label);
            reveal(triple);
        }
        break;
    }
    case Content::Edit: {
        QLineEdit *edit = panelEdit(FieldId(row.field));
        // Nothing in this file sets the echo mode back, so it stays on that edit.
        if (edit && (row.flags & typerows::Masked))
            edit->setEchoMode(QLineEdit::Password);
        add(edit);
        break;
    }
    case Content::OnOffCheck:
        add(onoffCheck);
        break;
    case Content::TempRangeCheck:
        add(tempRangeCheck);
        deviceFormLayout->setAlignment(tempRangeCheck, Qt::AlignVCenter);
        break;
    case Content::IconRow: {
        int at = -1;
        if (mmIconLayout)
            deviceFormLayout->getLayoutPosition(mmIconLayout, &at, nullptr);
        if (mmIconLayout && at < 0) {
            // The icon layout takes a row of its own that spans both columns and has no label.
            deviceFormLayout->addRow(mmIconLayout);
            reveal(mmIconLayout);
        }
        break;
    }
    case Content::Multimedia:
        // Each multimedia edit gets a label built from translated text, with the television
        // wording when the row has the Television flag.
        typerows::forEachMultimediaField(row, [this, &row](int i) {
            QLineEdit *edit = panelEdit(multimediaField(i));
            if (!edit || deviceFormLayout->indexOf(edit) >= 0)
                return;
            const MultimediaField &m = multimediaFields[i];
            deviceFormLayout->addRow(
                catalogue::translate((row.flags & typerows::Television) ? m.televisionLabel : m.multimediaLabel),
                edit);
        });
        break;
    }
}

void Morvane::enableEditLine(int operation)
{
    const dev_type *device = shownDevice();
    if (!device || !deviceFormLayout)
        return;
    // Only rows of this operation are placed; rows with operation 0 are placed only by
    // controlDependingonType.
    typerows::forEachRow(catalogue::typesNamed(device->type), [this, operation](const typerows::Row &row) {
        if (row.operation == operation)
            placeRow(row);
    });
}

void Morvane::disableEditLine(int operation)
{
    if (!deviceFormLayout)
        return;
    // What each operation takes out: its row label, its triple row and, for
    // the first two, the icon row and the on/off box.
    QLabel *label = devicePanel().*panelmembers::rowLabels[operation];
    // Triple layouts are numbered from 0 and row labels from 1, so operation n uses
    // tripleLayouts[n - 1] and rowLabels[n].
    QLayout *triple = devicePanel().*panelmembers::tripleLayouts[operation - 1];
    QLayout *otherLayout = operation == 1 ? mmIconLayout : nullptr;
    QWidget *otherWidget = operation == 2 ? static_cast<QWidget *>(onoffCheck) : nullptr;

    // A layout item is the layout itself: it is kept so that placeRow can add it again, and its
    // widgets are hidden. A widget item is only a wrapper, so it is deleted after its widget is
    // hidden.
    const auto takeRow = [this](int row) {
        if (row < 0)
            return;
        const QFormLayout::TakeRowResult taken = deviceFormLayout->takeRow(row);
        for (QLayoutItem *item : { taken.labelItem, taken.fieldItem }) {
            if (!item)
                continue;
            if (QLayout *layout = item->layout()) {
                for (int i = 0; i < layout->count(); ++i) {
                    if (QWidget *w = layout->itemAt(i)->widget())
                        w->hide();
                }
            } else {
                if (QWidget *w = item->widget())
                    w->hide();
                delete item;
            }
        }
    };
    // Both position lookups set row to -1 when the object is not in the form. A triple that
    // already left with its label's row is therefore skipped.
    int row = -1;
    for (QWidget *w : { static_cast<QWidget *>(label), otherWidget }) {
        if (w) {
            deviceFormLayout->getWidgetPosition(w, &row, nullptr);
            takeRow(row);
        }
    }
    for (QLayout *l : { triple, otherLayout }) {
        if (l) {
            deviceFormLayout->getLayoutPosition(l, &row, nullptr);
            takeRow(row);
        }
    }
}

// One slot per operation, each placing that operation's rows.
void Morvane::enableFirstEditLine()
{
    enableEditLine(1);
}

void Morvane::enableSecondEditLine()
{
    enableEditLine(2);
}

void Morvane::enableThirdEditLine()
{
    enableEditLine(3);
}

void Morvane::enableFourthEditLine()
{
    enableEditLine(4);
}

void Morvane::enableFifthEditLine()
{
    enableEditLine(5);
}

// One slot per operation, each taking that operation's rows out.
void Morvane::disableFirstEditLine()
{
    disableEditLine(1);
}

void Morvane::disableSecondEditLine()
{
    disableEditLine(2);
}

void Morvane::disableThirdEditLine()
{
    disableEditLine(3);
}

void Morvane::disableFourthEditLine()
{
    disableEditLine(4);
}

// Connected to nothing, called by nothing.
void Morvane::resetWhenNoDevSelection()
{
    if (!dnameEdit)
        return;
    dnameEdit->clear();
    dnameEdit->setEnabled(false);
    // Ids 0 up to AddressPartCount are the address-part edits; edits with later ids keep their
    // text and state.
    for (int id = 0; id < AddressPartCount; ++id) {
        panelEdit(FieldId(id))->clear();
        panelEdit(FieldId(id))->setEnabled(false);
    }
    dtypefamilyEdit->setEnabled(false);
    dtypeEdit->setEnabled(false);
}
