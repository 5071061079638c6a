#pragma once

#include <QComboBox>
#include <QLineEdit>

class QWheelEvent;

// Widgets of the editor's panels that behave as an installer expects where
// Qt's defaults would lose work.
namespace editwidgets {

// A combo box whose choice changes a saved value (and may rebuild a panel and
// empty what the record held). A wheel turn over it, closed, never chooses,
// whether or not it has the keyboard focus: the turn passes on to the panel,
// which scrolls as over any other row; nor does the wheel give it the focus.
// Clicks, the opened list and the keyboard choose as in any combo box.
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
