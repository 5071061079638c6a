#include "ui/morvane.h"

#include "fieldmarking.h"
#include "iconpreview.h"
#include "model/catalogue.h"
#include "model/devicefields.h"
#include "model/fieldlimits.h"
#include "typerows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Fills the device panel from the current device. Every edit that the type's
// rows place is filled from the field it stands for and, unless it takes free
// text, marked by its edit's limit, exactly as when typed; the multimedia
// edits are filled only from non-empty fields; each check box follows its
// flag field, and a flag shown unset is stored as "0".

using namespace devicefields;
using typerows::Content;

void Morvane::refreshDeviceEditFields()
{
    dev_type *device = shownDevice();
    if (!device || !dnameEdit)
        return;

    dnameEdit->setText(device->name);
    dtypefamilyEdit->setCurrentIndex(
        dtypefamilyEdit->findText(device->family, Qt::MatchExactly | Qt::MatchCaseSensitive));
    fillTypeCombo(device->family);
    const int typeIndex = dtypeEdit->findText(device->type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    dtypeEdit->setCurrentIndex(typeIndex >= 0 ? typeIndex : 0);

    const catalogue::TypeMask types = catalogue::typesNamed(device->type);
    const auto fill = [&](FieldId edit) {
        QLineEdit *widget = panelEdit(edit);
        const QString &value = fields[typerows::storedField(edit, types)].of(*device);
        widget->setText(value);
        const int limit = fieldlimits::limitFor(edit, types);
        if (limit == fieldlimits::FreeText)
            return;
        const QString style = fieldmarking::markingStyle(fieldlimits::outOfRange(value, limit));
        if (widget->styleSheet() != style)
            widget->setStyleSheet(style);
    };
    const auto setFlag = [&](QCheckBox *box, const typerows::Row &row) {
        QString &flag = fields[row.field].of(*device);
        if (flagSet(flag)) {
            // The box's handler stores "1".
            box->setChecked(true);
        } else {
            box->setChecked(false);
            flag = QStringLiteral("0");
        }
    };

    typerows::forEachRow(types, [&](const typerows::Row &row) {
        switch (row.content) {
        case Content::Triple: {
            const TripleId group = TripleId(row.field);
            fill(addressPart(group, Part::Main));
            if (!typerows::showsMainEditOnly(group, types)) {
                fill(addressPart(group, Part::Middle));
                fill(addressPart(group, Part::Sub));
            }
            break;
        }
        case Content::Edit:
            fill(FieldId(row.field));
            break;
        case Content::OnOffCheck:
            setFlag(onoffCheck, row);
            break;
        case Content::TempRangeCheck:
            setFlag(tempRangeCheck, row);
            break;
        case Content::IconRow:
            mmIconLabel->setPixmap(iconpreview::picture(device->icon));
            break;
        case Content::Multimedia:
            typerows::forEachMultimediaField(row, [&](int i) {
                if (!device->mm[i].isEmpty())
                    panelEdit(multimediaField(i))->setText(device->mm[i]);
            });
            break;
        }
    });
}
