/*
 * Reads and writes the editor's two settings through a new QSettings made for each call: an INI
 * file once useStoreFile has set a path, the user's store under the fixed organisation and
 * application names otherwise.
 */
#include "settings.h"

#include <QSettings>
#include <memory>

namespace settings {
namespace {

QString &storeFile()
{
    // Starts empty, so the user's store is used until useStoreFile sets a path.
    static QString path;
    return path;
}

std::unique_ptr<QSettings> store()
{
    if (!storeFile().isEmpty())
        return std::make_unique<QSettings>(storeFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Morvane"), QStringLiteral("Dedoreve"));
}

const char downloadPageKey[] = "downloadPage";
const char defaultPasswordKey[] = "doorPhones/defaultPassword";

} // namespace

QString defaultDownloadPage()
{
    return QStringLiteral("https://www.example.com/downloads");
}

QString downloadPage()
{
    return store()->value(QLatin1String(downloadPageKey), defaultDownloadPage()).toString();
}

QString defaultPassword()
{
    // The built-in password is returned only when the store holds no value under this key.
    return store()->value(QLatin1String(defaultPasswordKey), QStringLiteral("5826")).toString();
}

void setDownloadPage(const QString &url)
{
    store()->setValue(QLatin1String(downloadPageKey), url);
}

void setDefaultPassword(const QString &password)
{
    store()->setValue(QLatin1String(defaultPasswordKey), password);
}

void useStoreFile(const QString &path)
{
    storeFile() = path;
}

} // namespace settings
