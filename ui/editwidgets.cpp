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
    // A click leaves the focus here once the list closes, and so does a
    // choice: the pointer resting on the combo must not make the next turn
    // a choice. The opened list is a window of its own and scrolls as usual.
    event->ignore();  // on to the parents: the panel scrolls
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
