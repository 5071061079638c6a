/*
 * Sends message boxes, file dialogs and URL opening through hooks that tests can fill, and each
 * public call uses its hook when set, else the real Qt call. One static Hooks instance, made on
 * first use, holds the hooks for the whole run. The real file dialogs start where startPath points
 * and remember the folder of each chosen file for later dialogs. Save dialogs also take the
 * filter's extension as their default suffix.
 */
#include "seams.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace seams {
namespace {
// The tests' stand-ins; an empty one leaves the real Qt call.
struct Hooks
{
    MessageBoxRunner messageBox;
    FileNameAsker save;
    FileNameAsker open;
    UrlOpener url;
};
Hooks &hooks()
{
    // A function-local static is built on first call, so setters and runners may run during other
    // static initialisation.
    static Hooks all;
    return all;
}
} // namespace

QAbstractButton *runMessageBox(QMessageBox &box)
{
    if (hooks().messageBox)
        return hooks().messageBox(box);
    box.exec();
    return box.clickedButton();
}

void setMessageBoxRunner(MessageBoxRunner runner)
{
    hooks().messageBox = std::move(runner);
}

QString startPath(const QString &proposed, const QString &lastFolder, const QString &documents)
{
    // An absolute proposal is used as given, whatever folder was remembered.
    if (QDir::isAbsolutePath(proposed))
        return proposed;
    const QString folder = !lastFolder.isEmpty() ? lastFolder : documents;
    if (folder.isEmpty())
        return proposed;
    // Example: proposed "house.cfg", empty lastFolder, documents "/home/u/Documents" gives
    // "/home/u/Documents/house.cfg"; proposed "" or "." gives "/home/u/Documents" itself.
    return proposed.isEmpty() || proposed == QLatin1String(".") ? folder
                                                                 : QDir(folder).filePath(proposed);
}

QString defaultSuffixOf(const QString &filter)
{
    // "Config files (*.cfg)" gives "cfg"; a filter without one gives none.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    // Only the first pattern counts: "Images (*.png *.jpg)" gives "png".
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

namespace {

QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the documents location is not an existing folder, the home folder is used instead.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString askFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                    QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, startPath(dir, lastFolder(), documentsFolder()), filter);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(defaultSuffixOf(filter));
    else
        dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling, or accepting with no file, returns an empty string and keeps the remembered
    // folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    // Only the real dialog updates this; a hooked asker bypasses it and leaves the folder as it
    // was.
    lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (hooks().save)
        return hooks().save(parent, caption, dir, filter);
    return askFileName(parent, caption, dir, filter, QFileDialog::AcceptSave);
}

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (hooks().open)
        return hooks().open(parent, caption, dir, filter);
    return askFileName(parent, caption, dir, filter, QFileDialog::AcceptOpen);
}

void setSaveFileNameAsker(FileNameAsker asker)
{
    hooks().save = std::move(asker);
}

void setOpenFileNameAsker(FileNameAsker asker)
{
    hooks().open = std::move(asker);
}

bool openUrl(const QUrl &url)
{
    if (hooks().url)
        return hooks().url(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpener opener)
{
    hooks().url = std::move(opener);
}

} // namespace seams
