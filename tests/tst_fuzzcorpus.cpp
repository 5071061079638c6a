// Runs the fuzz target's seed corpus, and every input the fuzzer ever found
// to crash or hang the reader, through the reader in the normal build.

#include "fuzz/outcomecheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

class tst_FuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void input_data();
    void input();
};

void tst_FuzzCorpus::input_data()
{
    QTest::addColumn<QString>("path");

    const QDir corpus(QStringLiteral(MORVANE_TEST_DATA "/../../fuzz/corpus"));
    const QDir data(QStringLiteral(MORVANE_TEST_DATA));
    QStringList paths;
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name))
        paths << corpus.filePath(name);
    for (const QString &name : data.entryList({ QStringLiteral("reader-fuzz-*") }, QDir::Files, QDir::Name))
        paths << data.filePath(name);
    QVERIFY2(!paths.isEmpty(), "no corpus found");
    for (const QString &path : paths)
        QTest::addRow("%s", qPrintable(QFileInfo(path).fileName())) << path;
}

void tst_FuzzCorpus::input()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(outcomeProblem(configreader::readConfiguration(buffer)), QString());
}

QTEST_GUILESS_MAIN(tst_FuzzCorpus)
#include "tst_fuzzcorpus.moc"
