#pragma once

#include "model.h"

// The project being edited. It lives at file scope, outside the window, and
// is only touched from the GUI thread.
extern QList<room_type> house;
extern int numRooms;
extern int roomNameCounter;
// Which panel the detail area shows (panelMode).
enum PanelMode : int {
    DeviceEditorPanel = 0,
    RoomEditorPanel = 1,
    InformationPanel = 2,
};

extern int panelMode;            // a PanelMode; 0 until the window is built
extern int deletingRooms;        // 1 while rooms are being deleted
extern int onlyDevicesSelected;  // scratch flag of the selection handler
extern QString intWeb;           // the integrator's web page
extern int currentRoom;          // -1: nothing or several items selected
extern int currentDevice;        // -1: a room, nothing or several items selected

// Puts every variable back to its value at program start (used by tests
// that build several windows in one process).
void resetProjectModel();

// True when currentRoom, and currentDevice if asked for, index the model.
bool currentRoomValid();
bool currentDeviceValid();
