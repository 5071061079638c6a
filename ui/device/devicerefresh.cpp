#include "ui/morvane.h"

#include "fieldlimits.h"
#include "iconpreview.h"
#include "model/catalogue.h"
#include "model/devicefields.h"
#include "refreshrules.h"
#include "typerows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Fills the device panel from the current device, by the rules in
// refreshrules.h: what the type's rows show is filled and marked as if typed.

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
        const QString style = fieldlimits::markingStyle(fieldlimits::outOfRange(value, limit));
        if (widget->styleSheet() != style)
            widget->setStyleSheet(style);
    };
    const auto setFlag = [&](QCheckBox *box, Content content) {
        QString &flag = device->*refreshrules::flagField(content);
        if (refreshrules::flagSet(flag)) {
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
            if (!(group == Dres1bit && (types & typerows::sceneNumber))) {
                fill(addressPart(group, Part::Middle));
                fill(addressPart(group, Part::Sub));
            }
            break;
        }
        case Content::Edit:
            fill(FieldId(row.field));
            break;
        case Content::OnOffCheck:
            setFlag(onoffCheck, row.content);
            break;
        case Content::TempRangeCheck:
            setFlag(tempRangeCheck, row.content);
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
