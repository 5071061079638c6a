#pragma once

#include <QComboBox>
#include <QLineEdit>

class QWheelEvent;

// Widgets of the editor's panels that behave as an installer expects where
// Qt's defaults would lose work.
namespace editwidgets {

// A combo box whose choice rebuilds a panel and empties what the record held.
// Closed and without the keyboard focus it lets a wheel turn pass on to the
// panel, which then scrolls, instead of taking it for a choice; nor does the
// wheel give it the focus. Clicks, the opened list and the keyboard choose as
// in any combo box.
class ChoiceComboBox : public QComboBox
{
public:
    explicit ChoiceComboBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

// A line edit for a stored text: it shows and keeps a text of any length,
// where Qt's default would cut it at 32,767 characters.
QLineEdit *newTextEdit(QWidget *parent = nullptr);
QLineEdit *newTextEdit(const QString &text, QWidget *parent = nullptr);

} // namespace editwidgets
