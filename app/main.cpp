#include "model/language.h"
#include "ui/morvane.h"
#include "ui/placement.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <csignal>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef SIGXFSZ
    // Under a file-size limit (ulimit -f) a write that runs past it fails and
    // the save says why; the signal's default action would end the editor
    // with the house in memory, whatever it was writing.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    // Spanish for a Spanish system locale, English otherwise; the file is
    // looked up in the working directory and may be missing.
    const QString locale = QLocale::system().name();
    QTranslator translator;
    (void)translator.load(language::translationFor(locale));
    app.installTranslator(&translator);
    // Qt's own dialogs (the file dialogs) speak the same language.
    QTranslator qtTranslator;
    (void)qtTranslator.load(language::qtTranslationFor(locale), language::qtTranslationsFolder());
    app.installTranslator(&qtTranslator);

    Morvane window;
    QScreen *screen = QGuiApplication::primaryScreen();
    const placement::WindowSizing sizing = placement::sizingFor(screen->virtualGeometry().size());
    if (sizing.action == placement::WindowSizing::Maximise) {
        window.setWindowState(Qt::WindowMaximized);
    } else {
        if (sizing.action == placement::WindowSizing::SetGeometry)
            window.setGeometry(sizing.geometry);
        window.move(placement::centredPosition(screen->availableGeometry(), window.rect()));
    }
    window.show();
    return app.exec();
}
