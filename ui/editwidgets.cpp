#include "editwidgets.h"

#include <QWheelEvent>

#include <limits>

namespace editwidgets {

ChoiceComboBox::ChoiceComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Qt's default, Qt::WheelFocus, would let the wheel focus the combo box
    // just before the turn reaches it.
    setFocusPolicy(Qt::StrongFocus);
}

void ChoiceComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();  // on to the parents: the panel scrolls
        return;
    }
    QComboBox::wheelEvent(event);
}

QLineEdit *newTextEdit(QWidget *parent)
{
    return newTextEdit(QString(), parent);
}

QLineEdit *newTextEdit(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    if (!text.isEmpty())
        edit->setText(text);
    return edit;
}

} // namespace editwidgets
