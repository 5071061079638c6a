#pragma once

#include <QPixmap>
#include <QString>

// The 60 x 60 preview of a multimedia device's picture.
namespace iconpreview {

// The compiled-in picture <name>.png scaled to fit 60 x 60, keeping its
// aspect ratio, with smooth scaling; a null pixmap for a name that has no
// picture (the empty name too). Each picture is read and scaled once.
QPixmap picture(const QString &name);

} // namespace iconpreview
