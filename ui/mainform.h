#pragma once

#include <QMainWindow>
#include <QWidget>

// The window's form, written by hand: size limits, font, icon, central
// widget and title.
class Ui_Morvane
{
public:
    QWidget *centralWidget = nullptr;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};
