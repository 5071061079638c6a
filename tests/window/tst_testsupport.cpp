// The test helpers turn what a test cannot find into a recorded failure that
// names it; the test program goes on to its next function.
#include "model/project.h"
#include "support/testsupport.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// init opens the window hidden before each test function and cleanup closes it afterwards, so each
// function starts from a new window.
class TestSupport : public testsupport::WindowTest
{
    Q_OBJECT

private slots:
    void init() { openWindow(Showing::Hidden); }
    void cleanup() { closeWindow(); }
    void missingWidgetIsAFailureNotACrash();
    void missingSlotIsAFailure();
    void unmatchedAnswerIsAFailure();
    void unusedAnswerIsAFailure();
    void unknownFieldIsAFailureNotACrash();
    void missingSavedValueIsAFailure_data();
    void missingSavedValueIsAFailure();
    void foundThingsPass();

private:
};

void TestSupport::missingWidgetIsAFailureNotACrash()
{
    // An empty data tag with Continue turns the next failing check into an expected failure, and
    // the function goes on.
    QEXPECT_FAIL("", "no such widget", Continue);
    QPushButton *button = testsupport::findWidget<QPushButton>(window, QStringLiteral("noSuchButton"));
    // The stand-in takes the clicks a test would have made.
    QTest::mouseClick(button, Qt::LeftButton);
    // This passes only if the object returned for the missing name is hidden.
    QVERIFY(button->isHidden());
}

void TestSupport::missingSlotIsAFailure()
{
    QEXPECT_FAIL("", "no such slot", Continue);
    QVERIFY(!testsupport::callSlot(window, "noSuchSlot"));
    QEXPECT_FAIL("", "wrong arguments", Continue);
    QVERIFY(!testsupport::callSlot(window, "refresh_numDev", 3));
}

void TestSupport::unmatchedAnswerIsAFailure()
{
    // The answers are in force while this object lives. The box offers only "Sí", so "Quizás"
    // matches no button.
    testsupport::MessageBoxAnswers answers({ QStringLiteral("Quizás") });
    QMessageBox box;
    box.addButton(QStringLiteral("Sí"), QMessageBox::AcceptRole);
    QEXPECT_FAIL("", "no button of that text", Continue);
    seams::runMessageBox(box);
}

void TestSupport::unusedAnswerIsAFailure()
{
    QEXPECT_FAIL("", "the answer is never asked for", Continue);
    // The answer is never used before the object leaves scope at the end of the function, and the
    // failure is expected from that.
    testsupport::MessageBoxAnswers answers({ QStringLiteral("Nuevo") });
}

void TestSupport::unknownFieldIsAFailureNotACrash()
{
    dev_type device;
    QEXPECT_FAIL("", "mm44 is the last slot", Continue);
    // What a test writes into an unknown field goes nowhere.
    testsupport::fieldNamed(device, QStringLiteral("mm45")) = QStringLiteral("x");
    // The device must still equal a default one, which shows the write changed no real field.
    QVERIFY(device == dev_type());
}

void TestSupport::missingSavedValueIsAFailure_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("key");
    QTest::addRow("room past the last") << 1 << "name";
    QTest::addRow("negative room") << -1 << "name";
    // Read as a null string, it would pass for an empty value.
    QTest::addRow("key never saved") << 0 << "colour";
}

void TestSupport::missingSavedValueIsAFailure()
{
    QFETCH(int, room);
    QFETCH(QString, key);
    // numRooms is set along with house so that the saved house holds exactly one room, index 0.
    house = { testsupport::makeRoom(QStringLiteral("Salón")) };
    numRooms = 1;
    const testsupport::SavedHouse saved = testsupport::savedHouse();
    // A known value reads back first, so the expected failure below comes from the missing lookup
    // and not from an empty save.
    QCOMPARE(saved.roomValue(0, QStringLiteral("name")), QStringLiteral("Salón"));
    QEXPECT_FAIL("", "no such value", Continue);
    QVERIFY(saved.roomValue(room, key).isNull());
}

void TestSupport::foundThingsPass()
{
    // isVisibleTo is relative to the window, so this holds even though init leaves the window
    // hidden.
    QVERIFY(testsupport::findWidget<QPushButton>(window, QStringLiteral("addroomButton"))->isVisibleTo(window));
    QVERIFY(testsupport::callSlot(window, "refresh_numDev"));
    QVERIFY(testsupport::callSlot(window, "on_newintweb_textChanged", QStringLiteral("www.ejemplo.es")));
    // The slot's QString argument reaches intWeb, which shows the call ran the slot.
    QCOMPARE(intWeb, QStringLiteral("www.ejemplo.es"));
}

QTEST_MAIN(TestSupport)
#include "tst_testsupport.moc"
