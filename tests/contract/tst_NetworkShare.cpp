#include "NetworkShare.h"
#include "TestBase.h"

#include <QUrl>

class TestNetworkShare : public TestBase
{
    Q_OBJECT

private slots:
    void schemesOfSharesAreSpoken();
    void addressNamesAShare_data();
    void addressNamesAShare();
    void typedAddressNamesAShare();
    void addressNamesNone_data();
    void addressNamesNone();
};

void TestNetworkShare::schemesOfSharesAreSpoken()
{
    for (const char *scheme : {"", "smb", "afp"}) {
        QVERIFY2(NetworkShare::isSpoken(scheme), scheme);
    }
    for (const char *scheme : {"ftp", "file", "http", "smbs", "sm", " "}) {
        QVERIFY2(!NetworkShare::isSpoken(scheme), scheme);
    }
}

void TestNetworkShare::addressNamesAShare_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("folder");
    const auto add = [](const char *url, const char *location, const char *folder = "") {
        QTest::newRow(url) << QUrl(url) << QString(location) << QString(folder);
    };
    add("smb://nas/pictures", "smb://nas/pictures");
    add("smb://nas.local:1445/pictures", "smb://nas.local:1445/pictures");
    add("smb://NAS/Pictures/Raw", "smb://nas/pictures", "Raw");
    add("smb://nas:445/PICTURES", "smb://nas/pictures");
    add("smb://nas/pictures/", "smb://nas/pictures");
    add("smb://nas//pictures", "smb://nas/pictures");
    add("smb://nas///pictures//2026///05/", "smb://nas/pictures", "2026/05");
    add("smb://nas/pictures/2026/05", "smb://nas/pictures", "2026/05");
    add("smb://nas/./pictures/./a/.", "smb://nas/pictures", "a");
    add("afp://nas/pictures", "smb://nas/pictures");
    add("AFP://nas/pictures", "smb://nas/pictures");
    add("SMB://nas/pictures", "smb://nas/pictures");
    add("//nas/pictures", "smb://nas/pictures");
    add("smb://mia:s3cret@nas/pictures", "smb://nas/pictures");
    add("smb://büro;mia:s3cret@nas:1445/pictures", "smb://nas:1445/pictures");
    add("smb://nas/pictures?a=b#c", "smb://nas/pictures");
    add("smb://nas/what%3F", "smb://nas/what%3F");
    add("smb://nas/number%231/%23a%3Fb", "smb://nas/number%231", "#a?b");
    add("smb://nas/100%25/50%2525", "smb://nas/100%25", "50%25");
    add("smb://nas/a;b/c;d", "smb://nas/a;b", "c;d");
    add("smb://nas/a%20b/c d", "smb://nas/a%20b", "c d");
    add("smb://nas/..a/b..", "smb://nas/..a", "b..");
    add("smb://nas/...", "smb://nas/...");
    add("smb://nas/a$/b", "smb://nas/a$", "b");
    add("smb://nas/Größe/測る", "smb://nas/gr%C3%B6%C3%9Fe", "測る");
    add("smb://nas/MÜLL", "smb://nas/m%C3%BCll");
    add("smb://nas/%F0%9F%98%80", "smb://nas/%F0%9F%98%80");
    add("smb://nas/a%0Ab", "smb://nas/a%0Ab");
    add("smb://127.0.0.1:4450/pictures", "smb://127.0.0.1:4450/pictures");
    add("smb://[::1]/pictures", "smb://[::1]/pictures");
    add("smb://[fe80::1]:1445/pictures/a", "smb://[fe80::1]:1445/pictures", "a");
    add("smb://[fe80::1%25eth0]/pictures", "smb://[fe80::1%25eth0]/pictures");
}

void TestNetworkShare::addressNamesAShare()
{
    QFETCH(QUrl, url);
    const std::optional<NetworkShare> share = NetworkShare::fromUrl(url);
    QVERIFY(share.has_value());
    QTEST(share->location, "location");
    QTEST(share->folder, "folder");
}

// As a form does it: each field by itself, nothing encoded.
void TestNetworkShare::typedAddressNamesAShare()
{
    QUrl url;
    url.setScheme("AFP");
    url.setHost("nas");
    url.setPath("/100% & more?/#1/%20", QUrl::DecodedMode);
    const std::optional<NetworkShare> share = NetworkShare::fromUrl(url);
    QVERIFY(share.has_value());
    QCOMPARE(share->location, "smb://nas/100%25%20&%20more%3F");
    QCOMPARE(share->folder, "#1/%20");

    url.setPath("pictures");
    QCOMPARE(NetworkShare::fromUrl(url)->location, "smb://nas/pictures");
}

void TestNetworkShare::addressNamesNone_data()
{
    QTest::addColumn<QUrl>("url");
    for (const char *url : {"",
                            "smb:",
                            "smb://",
                            "smb://nas",
                            "smb://nas/",
                            "smb://nas//",
                            "smb://nas/.",
                            "smb:///pictures",
                            "smb:////nas/pictures",
                            "/nas/pictures",
                            "nas/pictures",
                            "ftp://nas/pictures",
                            "file:///pictures",
                            "http://nas/pictures",
                            "smbs://nas/pictures",
                            "smb://nas/..",
                            "smb://nas/../pictures",
                            "smb://nas/pictures/..",
                            "smb://nas/pictures/../../etc",
                            "smb://nas/pictures/a/%2E%2E/%2e./b",
                            "smb://nas/pictures%2F..%2F..",
                            "smb://nas/pic%00tures",
                            "smb://nas/pictures/%00",
                            "smb://na s/pictures",
                            "smb://nas:99999/pictures",
                            "smb://nas:0/pictures",
                            "smb://[::1/pictures"}) {
        QTest::newRow(url) << QUrl(url);
    }
}

void TestNetworkShare::addressNamesNone()
{
    QFETCH(QUrl, url);
    QVERIFY(!NetworkShare::fromUrl(url).has_value());
}

int main(int argc, char **argv)
{
    return runTest<TestNetworkShare>(argc, argv);
}

#include "tst_NetworkShare.moc"
