// The test helpers turn what a test cannot find into a recorded failure that
// names it; the test program goes on to its next function.
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Each test provokes a helper failure and marks it with QEXPECT_FAIL, so it passes only when the
// failure is actually recorded, and the program goes on.
class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = testsupport::newWindow(); }
    void cleanup()
    {
        delete window;
        window = nullptr;
    }
    void missingWidgetIsAFailureNotACrash();
    void missingSlotIsAFailure();
    void unmatchedAnswerIsAFailure();
    void unusedAnswerIsAFailure();
    void foundThingsPass();

private:
    Morvane *window = nullptr;
};

void TestSupport::missingWidgetIsAFailureNotACrash()
{
    QEXPECT_FAIL("", "no such widget", Continue);
    QPushButton *button = testsupport::findWidget<QPushButton>(window, QStringLiteral("noSuchButton"));
    // The stand-in takes the clicks a test would have made.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isHidden());
}

void TestSupport::missingSlotIsAFailure()
{
    QEXPECT_FAIL("", "no such slot", Continue);
    QVERIFY(!testsupport::callSlot(window, "noSuchSlot"));
    QEXPECT_FAIL("", "wrong arguments", Continue);
    // refresh_numDev exists without arguments, as foundThingsPass shows, so an int argument does
    // not match.
    QVERIFY(!testsupport::callSlot(window, "refresh_numDev", 3));
}

void TestSupport::unmatchedAnswerIsAFailure()
{
    // "Quizás" names no button of the box below.
    testsupport::MessageBoxAnswers answers({ QStringLiteral("Quizás") });
    QMessageBox box;
    box.addButton(QStringLiteral("Sí"), QMessageBox::AcceptRole);
    QEXPECT_FAIL("", "no button of that text", Continue);
    seams::runMessageBox(box);
}

void TestSupport::unusedAnswerIsAFailure()
{
    QEXPECT_FAIL("", "the answer is never asked for", Continue);
    // The failure is recorded when answers is destroyed at the end of the function with "Nuevo"
    // still queued.
    testsupport::MessageBoxAnswers answers({ QStringLiteral("Nuevo") });
}

void TestSupport::foundThingsPass()
{
    QVERIFY(testsupport::findWidget<QPushButton>(window, QStringLiteral("addroomButton"))->isVisibleTo(window));
    QVERIFY(testsupport::callSlot(window, "refresh_numDev"));
    // The QString is passed under its meta-type name, and the slot's effect shows in intWeb.
    QVERIFY(testsupport::callSlot(window, "on_newintweb_textChanged", QStringLiteral("www.ejemplo.es")));
    QCOMPARE(intWeb, QStringLiteral("www.ejemplo.es"));
}

QTEST_MAIN(TestSupport)
#include "tst_testsupport.moc"
