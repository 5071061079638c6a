/*
 * Holds the project's shared state as globals, with one helper that sets them all back to their
 * start values and two that check the selected room and device indices against the model.
 */
#include "project.h"

QList<room_type> house;
int numRooms = 0;
int roomNameCounter = 0;
int panelMode = 0;
int deletingRooms = 0;
int onlyDevicesSelected = 0;
QString intWeb;
int currentRoom = -1;
int currentDevice = -1;

void resetProjectModel()
{
    house.clear();
    numRooms = 0;
    roomNameCounter = 0;
    panelMode = 0;
    deletingRooms = 0;
    onlyDevicesSelected = 0;
    intWeb = QString();
    currentRoom = -1;
    currentDevice = -1;
}

bool currentRoomValid()
{
    return currentRoom >= 0 && currentRoom < house.size();
}

bool currentDeviceValid()
{
    // The room is checked first, so house.at(currentRoom) is only reached with a valid index.
    return currentRoomValid() && currentDevice >= 0
        && currentDevice < house.at(currentRoom).devices.size();
}
