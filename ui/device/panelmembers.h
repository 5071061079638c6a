#pragma once

#include "model/devicefields.h"
#include "ui/morvane.h"

// The device panel's triple layouts and row labels by number, for the loops
// that build the panel and place its rows. The edits, by field and with their
// slots, are Morvane::fieldEdits.
namespace panelmembers {

inline constexpr QHBoxLayout *DeviceEditorWidgets::*tripleLayouts[TripleCount] = {
    &DeviceEditorWidgets::d1bitLayout, &DeviceEditorWidgets::dres1bitLayout, &DeviceEditorWidgets::d8bitLayout, &DeviceEditorWidgets::dres8bitLayout, &DeviceEditorWidgets::camp5Layout, &DeviceEditorWidgets::camp6Layout, &DeviceEditorWidgets::camp7Layout, &DeviceEditorWidgets::camp8Layout,
};

// row1Label .. row11Label at index 1 .. 11.
inline constexpr int RowLabelCount = 11;
inline constexpr QLabel *DeviceEditorWidgets::*rowLabels[RowLabelCount + 1] = {
    nullptr,
    &DeviceEditorWidgets::row1Label,
    &DeviceEditorWidgets::row2Label,
    &DeviceEditorWidgets::row3Label,
    &DeviceEditorWidgets::row4Label,
    &DeviceEditorWidgets::row5Label,
    &DeviceEditorWidgets::row6Label,
    &DeviceEditorWidgets::row7Label,
    &DeviceEditorWidgets::row8Label,
    &DeviceEditorWidgets::row9Label,
    &DeviceEditorWidgets::row10Label,
    &DeviceEditorWidgets::row11Label,
};

} // namespace panelmembers
