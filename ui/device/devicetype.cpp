#include "ui/morvane.h"

#include "model/devicefields.h"
#include "model/project.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

// A choice in the family or type combo rebuilds the panel for the new type.
// Both run inside a signal of the panel they replace, which therefore goes
// by deferred deletion.

namespace {

// The 24 address parts and the gateway address; the defaults come after.
void clearAddresses(dev_type &device)
{
    for (int id = 0; id < devicefields::AddressPartCount; ++id)
        devicefields::fields[id].of(device).clear();
    device.mm[devicefields::GatewayAddress].clear();
}

} // namespace

void Morvane::replaceDevicePanel(PanelChoice choice)
{
    // The record already holds the new family or type: the panel is laid out
    // for it, then the fields it held are emptied and the defaults put in.
    retireShownPanel();
    createDeviceEditLayout();
    detailLayout->addWidget(deviceEditor);
    dev_type *device = shownDevice();
    clearAddresses(*device);
    if (choice == PanelChoice::Type)
        device->icon = QLatin1String(devicefields::defaultIcon);
    inicialitzaMultim(device);
    refreshDeviceEditFields();
    dtypefamilyEdit->setDisabled(false);
    dtypeEdit->setDisabled(false);
    dnameEdit->setDisabled(false);
    // The combo that chose went with the old panel, which left the keyboard
    // in the tree: the user goes on in the new panel's combo of that name.
    (choice == PanelChoice::Family ? dtypefamilyEdit : dtypeEdit)->setFocus(Qt::OtherFocusReason);
}

void Morvane::on_dtypefamilyEdit_activated(QString text)
{
    dev_type *device = shownDevice();
    // Choosing the family the device already has keeps what it holds.
    if (!device || device->family == text)
        return;
    device->family = text;
    replaceDevicePanel(PanelChoice::Family);
}

void Morvane::on_dtypeEdit_activated(QString text)
{
    dev_type *device = shownDevice();
    if (!device || device->type == text)
        return;
    device->type = text;
    replaceDevicePanel(PanelChoice::Type);
}
