#pragma once

#include <QString>

// The pictures compiled into the editor (Fonts/resources.qrc): one place for
// where they live, so that a path is never spelt out beside the code that
// shows it.
namespace resources {

// File names of the pictures that several places use.
inline const QString texture = QStringLiteral("texture.png");
inline const QString transparent = QStringLiteral("fully_transparent.png");
inline const QString logo = QStringLiteral("logo2.png");

// A picture by its file name ("texture.png").
QString picture(const QString &file);
// The same for a style sheet: url(...).
QString url(const QString &file);
// A picture by its name without ".png": a colour swatch, a multimedia
// device's icon, a button's image.
QString namedPicture(const QString &name);
// A room picture by the name a room holds.
QString roomPicture(const QString &name);

// The look of the detail area's group-box panels (the information panel and
// the room editor): the texture, no frame, light grey labels.
QString detailPanelStyleSheet();

} // namespace resources
