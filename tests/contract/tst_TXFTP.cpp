#include "TXFTP.h"
#include "TestBase.h"

#include <QUrl>

class TestTXFTP : public TestBase
{
    Q_OBJECT

private slots:
    void noErrorBeforeTheFirstCheck();
    void checkFailsInWords_data();
    void checkFailsInWords();
};

void TestTXFTP::noErrorBeforeTheFirstCheck()
{
    const TXFTP ftp;
    QCOMPARE(ftp.errorCode(), 0);
    QVERIFY(ftp.errorText().isEmpty());
}

void TestTXFTP::checkFailsInWords_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("ftp") << QUrl("ftp://mia:s3cret@127.0.0.1:1/");
    QTest::newRow("sftp") << QUrl("sftp://mia:s3cret@127.0.0.1:1/");
    QTest::newRow("empty") << QUrl();
}

void TestTXFTP::checkFailsInWords()
{
    QFETCH(QUrl, url);
    TXFTP ftp;
    QVERIFY(!ftp.check(url));
    QCOMPARE(ftp.errorCode(), int(TXFTP::NotBuiltIn));
    QVERIFY(ftp.errorCode() != int(TXFTP::LoginDenied));
    QVERIFY(ftp.errorText().contains("not available"));
    QVERIFY(!ftp.errorText().contains("s3cret"));
}

int main(int argc, char **argv)
{
    return runTest<TestTXFTP>(argc, argv);
}

#include "tst_TXFTP.moc"
