#include "seams.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace seams {
namespace {
MessageBoxRunner &messageBoxRunner()
{
    static MessageBoxRunner runner;
    return runner;
}
FileNameAsker &saveAsker()
{
    static FileNameAsker asker;
    return asker;
}
FileNameAsker &openAsker()
{
    static FileNameAsker asker;
    return asker;
}
UrlOpener &urlOpener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

QAbstractButton *runMessageBox(QMessageBox &box)
{
    if (messageBoxRunner())
        return messageBoxRunner()(box);
    box.exec();
    return box.clickedButton();
}

void setMessageBoxRunner(MessageBoxRunner runner)
{
    messageBoxRunner() = std::move(runner);
}

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (saveAsker())
        return saveAsker()(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (openAsker())
        return openAsker()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

void setSaveFileNameAsker(FileNameAsker asker)
{
    saveAsker() = std::move(asker);
}

void setOpenFileNameAsker(FileNameAsker asker)
{
    openAsker() = std::move(asker);
}

bool openUrl(const QUrl &url)
{
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

} // namespace seams
