#pragma once

#include <QString>

// The interface language follows the system locale.
namespace language {

// "es" for a Spanish system locale name such as es_ES, "en" for any other
// (Catalan, English, "C", a name without "_" ...).
QString languageFor(const QString &localeName);

// The translation file the program loads for a locale name ("morvane_es").
QString translationFor(const QString &localeName);

} // namespace language
