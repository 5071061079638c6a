#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QMessageBox;
class QUrl;
class QWidget;

// The modal and outside-world steps of the window go through these calls, so
// tests can answer them without a real modal loop, file dialog or browser.
// An empty function restores the real Qt call.
namespace seams {

// Shows the box modally and returns the button that closed it (nullptr when
// it closed without one).
using MessageBoxRunner = std::function<QAbstractButton *(QMessageBox &box)>;
QAbstractButton *runMessageBox(QMessageBox &box);
void setMessageBoxRunner(MessageBoxRunner runner);

using FileNameAsker = std::function<QString(QWidget *parent, const QString &caption,
                                            const QString &dir, const QString &filter)>;
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QString askOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
void setSaveFileNameAsker(FileNameAsker asker);
void setOpenFileNameAsker(FileNameAsker asker);

using UrlOpener = std::function<bool(const QUrl &url)>;
bool openUrl(const QUrl &url);
void setUrlOpener(UrlOpener opener);

} // namespace seams
