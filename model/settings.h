#pragma once

#include <QString>

// The editor's two settings. Both are kept in the user's settings store and
// fall back to the built-in values when absent.
namespace settings {

// Address opened by "&Info". Only http and https addresses are used.
QString downloadPage();
QString defaultDownloadPage();

// Password that new KNX door-phone and camera devices receive.
QString defaultPassword();

void setDownloadPage(const QString &url);
void setDefaultPassword(const QString &password);

// Keeps the settings in the given INI file instead of the user's store
// (tests); an empty path returns to the user's store.
void useStoreFile(const QString &path);

} // namespace settings
