/*
 * Maps a locale name to the interface language, "es" or "en", and from it to the program's and
 * Qt's translation file names.
 */
#include "language.h"

#include <QLibraryInfo>

namespace language {

QString languageFor(const QString &localeName)
{
    // The name without its last "_" section, wherever that text occurs.
    const QString country = localeName.section(QLatin1Char('_'), -1, -1);
    QString language = localeName;
    language.remove(QLatin1Char('_') + country);
    // Any other result, such as "ca" from "ca_ES", becomes "en".
    return language == QLatin1String("es") ? language : QStringLiteral("en");
}

QString translationFor(const QString &localeName)
{
    return QStringLiteral("morvane_") + languageFor(localeName);
}

QString qtTranslationFor(const QString &localeName)
{
    return QStringLiteral("qtbase_") + languageFor(localeName);
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace language
