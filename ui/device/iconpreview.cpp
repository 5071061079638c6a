#include "iconpreview.h"

#include "ui/resources.h"

#include <QHash>

namespace iconpreview {

QPixmap picture(const QString &name)
{
    // Kept for the whole run: never destroyed, so no pixmap outlives the
    // application object at exit.
    static auto *pictures = new QHash<QString, QPixmap>;
    const auto it = pictures->constFind(name);
    if (it != pictures->constEnd())
        return *it;
    const QPixmap original(resources::namedPicture(name));
    // Only the pictures that exist are kept: a file may name anything.
    if (original.isNull())
        return QPixmap();
    const QPixmap scaled = original.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pictures->insert(name, scaled);
    return scaled;
}

} // namespace iconpreview
