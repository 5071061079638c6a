#include "mainform.h"

#include "resources.h"

#include <QCoreApplication>
#include <QIcon>

void Ui_Morvane::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("Morvane"));
    window->setEnabled(true);
    window->resize(1024, 800);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    policy.setHeightForWidth(window->sizePolicy().hasHeightForWidth());
    window->setSizePolicy(policy);
    window->setMinimumSize(QSize(1014, 520));
    window->setMaximumSize(QSize(1280, 800));
    window->setSizeIncrement(QSize(0, 0));
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(QFont::Bold);
    window->setFont(font);
    window->setWindowIcon(QIcon(resources::picture(resources::logo)));
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    window->setCentralWidget(centralWidget);
    retranslateUi(window);
    // Slots are not connected by name: every builder connects its widgets
    // explicitly. (Connecting by name here would find nothing and only warn
    // about every on_ slot.)
}

void Ui_Morvane::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("Morvane", "Morvane Dedoreve 2.1.1"));
}
