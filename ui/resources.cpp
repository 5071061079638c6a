/*
 * Builds the Qt resource paths for the editor's pictures and the style sheet of the detail panels;
 * every picture path rests on one of two resource folders.
 */
#include "resources.h"

namespace resources {

QString picture(const QString &file)
{
    return QStringLiteral(":/new/resources/Fonts/") + file;
}

QString url(const QString &file)
{
    // texture.png becomes url(:/new/resources/Fonts/texture.png), the form a style sheet's
    // background-image takes.
    return QStringLiteral("url(%1)").arg(picture(file));
}

QString namedPicture(const QString &name)
{
    return picture(name + QLatin1String(".png"));
}

QString roomPicture(const QString &name)
{
    // Room pictures sit in their own folder, so a room name such as Kitchen maps to
    // :/new/room_icons/Fonts/Room/Kitchen.png.
    return QStringLiteral(":/new/room_icons/Fonts/Room/%1.png").arg(name);
}

QString detailPanelStyleSheet()
{
    // rgba: Qt 6 warns about an alpha value given to rgb().
    return QStringLiteral(
               "QGroupBox {background-image: %1; "
               "border: 0px solid rgba(100,100,100,125); border-radius: 0px; margin-top: 0ex; "
               "background-repeat: no-repeat; background-position: top left; background-attachment: fixed;} "
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; padding: 0 0px; "
               "background: transparent; color: rgb(175,175,175);} QLabel {color: rgb(175,175,175);}")
        .arg(url(texture));
}

} // namespace resources
