#pragma once

#include <QString>

// The interface language follows the system locale.
namespace language {

// "es" for a Spanish system locale name such as es_ES, "en" for any other
// (Catalan, English, "C", a name without "_" ...).
QString languageFor(const QString &localeName);

// The translation file the program loads for a locale name ("morvane_es"),
// looked up in the working folder.
QString translationFor(const QString &localeName);

// Qt's own texts (the file dialogs' buttons and labels) in the same
// language: the file and the folder where Qt keeps its translations.
QString qtTranslationFor(const QString &localeName);
QString qtTranslationsFolder();

} // namespace language
