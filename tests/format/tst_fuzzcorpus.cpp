// Runs the fuzz target's seeds, and every input the fuzzer ever found to
// crash or hang the reader, through the reader in the normal build. The
// seeds are the reader's and the writer's fixtures (findings are kept among
// them as reader-fuzz-*.cfg) and the fuzz target's own seeds under
// fuzz/corpus; fuzz/run starts from the same files.

#include "fuzz/outcomecheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void input_data();
    void input();
};

void TestFuzzCorpus::input_data()
{
    QTest::addColumn<QString>("path");

    const QDir corpus(QStringLiteral(MORVANE_FUZZ_CORPUS));
    const QDir data(QStringLiteral(MORVANE_TEST_DATA));
    // A folder that moved would drop its seeds without a word.
    QVERIFY2(corpus.exists(), MORVANE_FUZZ_CORPUS);
    QVERIFY2(data.exists(), MORVANE_TEST_DATA);
    QStringList paths;
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name))
        paths << corpus.filePath(name);
    const QStringList fixtures { QStringLiteral("reader-*.cfg"), QStringLiteral("writer-*.cfg") };
    for (const QString &name : data.entryList(fixtures, QDir::Files, QDir::Name))
        paths << data.filePath(name);
    QVERIFY2(!paths.isEmpty(), "no corpus found");
    for (const QString &path : paths)
        QTest::addRow("%s", qPrintable(QFileInfo(path).fileName())) << path;
}

void TestFuzzCorpus::input()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(outcomeProblem(configreader::readConfiguration(buffer)), QString());
}

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
