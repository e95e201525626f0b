#include "FileDialogMemory.h"
#include "TestBase.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

class FileDialogMemoryTest : public TestBase
{
    Q_OBJECT

private slots:
    void startsAtTheArgumentWithoutAKey();
    void startsAtTheArgumentWhileNothingIsRemembered();
    void startsInTheRememberedFolder_data();
    void startsInTheRememberedFolder();
    void urlLosesUserAndPortThoughNothingIsRemembered();
    void existingFolderGivenAsUrlCountsAsAFileName();
    void urlWithoutASchemeMayNameAnExistingFolder();
    void urlProposalGoesBehindTheUrlOfTheLastFile();
    void urlProposalStaysEncoded();
    void rememberedUrlIsParsedTolerantly();
    void rememberedUrlOfAnotherSchemeIsKept();
    void rememberedTextThatIsNoUrlStartsNowhere_data();
    void rememberedTextThatIsNoUrlStartsNowhere();
    void valuesOfOtherTypesReadAsTexts_data();
    void valuesOfOtherTypesReadAsTexts();
    void placesEndAtANul();
    void filterIsRecalledAsItIs_data();
    void filterIsRecalledAsItIs();
    void storesUrlsEncodedWithoutUserAndPort();
    void storesTheAbsoluteFolderOfAFile();
    void storesNothingForAnEmptyResult();
    void storesNothingWithoutAKey();
    void recallsTheFilterInPlaceOfTheSelectedOne();
    void recallsAnEmptyFilterToo();
    void keepsTheSelectedFilterWhileNoneIsStored();
    void storesTheFilterUnlessItIsEmpty();
    void needsAPlaceForTheFilter();

private:
    void prepare() override { QVERIFY(QDir().mkpath(existing)); }

    QTemporaryDir home;
    const QString existing = home.filePath(QStringLiteral("existing"));
    const QString key = QStringLiteral("Folder/Last");
    const QString filterKey = QStringLiteral("Filter/Last");
};

namespace {

void remember(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

QString remembered(const QString &key)
{
    return QSettings().value(key).toString();
}

} // namespace

void FileDialogMemoryTest::startsAtTheArgumentWithoutAKey()
{
    QCOMPARE(FileDialogMemory({}).start(existing), existing);
    QCOMPARE(FileDialogMemory({}).start(QString()), QString());
}

void FileDialogMemoryTest::startsAtTheArgumentWhileNothingIsRemembered()
{
    const QString odd = QStringLiteral("not/there/./report.txt");
    QCOMPARE(FileDialogMemory(key).start(odd), odd);
}

void FileDialogMemoryTest::startsInTheRememberedFolder_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("start");

    QTest::newRow("an existing folder is ignored") << existing << "/last";
    QTest::newRow("the current folder is one") << "."
                                               << "/last";
    QTest::newRow("a proposal keeps its name") << existing + "/report.txt"
                                               << "/last/report.txt";
    QTest::newRow("a bare name") << "report.txt"
                                 << "/last/report.txt";
    QTest::newRow("a name with blanks") << "a b ü %20#.txt"
                                        << "/last/a b ü %20#.txt";
    QTest::newRow("a name with a newline") << "a\nb"
                                           << "/last/a\nb";
    QTest::newRow("a folder that is gone counts as a name") << "/not/there"
                                                            << "/last/there";
    QTest::newRow("nothing is an empty name") << ""
                                              << "/last/";
    QTest::newRow("a closing slash leaves an empty name") << "/not/there/"
                                                          << "/last/";
}

void FileDialogMemoryTest::startsInTheRememberedFolder()
{
    QFETCH(const QString, dir);
    remember(key, QStringLiteral("/last"));
    QTEST(FileDialogMemory(key).start(dir), "start");
}

void FileDialogMemoryTest::urlLosesUserAndPortThoughNothingIsRemembered()
{
    const QUrl url(QStringLiteral("sftp://jane:secret@host:2022/a%20b/c.txt?d=e#f"));
    const QUrl start(QStringLiteral("sftp://host/a%20b/c.txt?d=e#f"));
    QCOMPARE(FileDialogMemory(key).start(url), start);
    QCOMPARE(FileDialogMemory({}).start(url), start);
}

void FileDialogMemoryTest::existingFolderGivenAsUrlCountsAsAFileName()
{
    remember(key, QStringLiteral("file:///last"));
    QCOMPARE(FileDialogMemory(key).start(QUrl::fromLocalFile(existing)),
             QUrl(QStringLiteral("file:///last/existing")));
}

void FileDialogMemoryTest::urlWithoutASchemeMayNameAnExistingFolder()
{
    remember(key, QStringLiteral("file:///last"));
    QCOMPARE(FileDialogMemory(key).start(QUrl(existing)), QUrl(QStringLiteral("file:///last")));
}

void FileDialogMemoryTest::urlProposalGoesBehindTheUrlOfTheLastFile()
{
    remember(key, QStringLiteral("file:///last/first.txt"));
    const FileDialogMemory memory(key);
    QCOMPARE(memory.start(QUrl(QStringLiteral("file:///other/report.txt"))),
             QUrl(QStringLiteral("file:///last/first.txt/report.txt")));
    QCOMPARE(memory.start(QUrl()), QUrl(QStringLiteral("file:///last/first.txt/")));
}

void FileDialogMemoryTest::urlProposalStaysEncoded()
{
    remember(key, QStringLiteral("file:///last"));
    const QString name = QStringLiteral("a b%20#?ü\n.txt");
    QCOMPARE(FileDialogMemory(key).start(QUrl::fromLocalFile(u'/' + name)),
             QUrl::fromLocalFile(QStringLiteral("/last/") + name));
}

void FileDialogMemoryTest::rememberedUrlIsParsedTolerantly()
{
    remember(key, QStringLiteral("file:///with blank/100%/ü"));
    QCOMPARE(FileDialogMemory(key).start(QUrl(existing)).toLocalFile(),
             QStringLiteral("/with blank/100%/ü"));
}

void FileDialogMemoryTest::rememberedUrlOfAnotherSchemeIsKept()
{
    remember(key, QStringLiteral("sftp://host/last"));
    QCOMPARE(FileDialogMemory(key).start(QUrl(QStringLiteral("sftp://host/other/a.txt"))),
             QUrl(QStringLiteral("sftp://host/last/a.txt")));
}

void FileDialogMemoryTest::rememberedTextThatIsNoUrlStartsNowhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("path") << "/last";
    QTest::newRow("number") << "42";
    QTest::newRow("nothing") << "";
    QTest::newRow("newlines") << "\n\n/\r";
    QTest::newRow("broken") << "http://[::g]:x/%zz";
}

void FileDialogMemoryTest::rememberedTextThatIsNoUrlStartsNowhere()
{
    QFETCH(const QString, text);
    remember(key, text);
    QCOMPARE(FileDialogMemory(key).start(QUrl()), QUrl());
    QCOMPARE(FileDialogMemory(key).start(QUrl(existing)), QUrl());
    QCOMPARE(FileDialogMemory(key).start(QUrl(QStringLiteral("file:///a/b.txt"))), QUrl());
}

void FileDialogMemoryTest::valuesOfOtherTypesReadAsTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("start");

    QTest::newRow("number") << QVariant(42) << "42";
    QTest::newRow("switch") << QVariant(true) << "true";
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("/a")}) << "";
    QTest::newRow("two texts") << QVariant(QStringList{"/a", "/b"}) << "";
    QTest::newRow("bytes") << QVariant(QByteArray("/a\xff\x01")) << QStringLiteral("/a\ufffd\x01");
    QTest::newRow("dictionary") << QVariant(QVariantMap{{"a", 1}}) << "";
    QTest::newRow("nothing") << QVariant() << "";
    QTest::newRow("very long") << QVariant(QString(1000000, u'x')) << QString(1000000, u'x');
}

void FileDialogMemoryTest::valuesOfOtherTypesReadAsTexts()
{
    QFETCH(const QVariant, value);
    remember(key, value);
    QTEST(FileDialogMemory(key).start(existing), "start");
}

void FileDialogMemoryTest::placesEndAtANul()
{
    remember(key, QByteArray("/last\0/more", 11));
    QCOMPARE(FileDialogMemory(key).start(existing), QStringLiteral("/last"));
    QCOMPARE(FileDialogMemory(key).start(QStringLiteral("a.txt")), QStringLiteral("/last/a.txt"));
}

void FileDialogMemoryTest::filterIsRecalledAsItIs_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("NUL") << QString(QLatin1String("*.txt\0*.pdf", 11));
    QTest::newRow("NUL first") << QString(QLatin1String("\0*.pdf", 6));
    QTest::newRow("newline") << "a\n(*.txt) ";
    QTest::newRow("letters") << QStringLiteral("Übersicht (*.ü)");
}

void FileDialogMemoryTest::filterIsRecalledAsItIs()
{
    QFETCH(const QString, stored);
    remember(filterKey, stored);
    QString filter;
    FileDialogMemory({}, filterKey, &filter).recallFilter();
    QCOMPARE(filter, stored);
}

void FileDialogMemoryTest::storesUrlsEncodedWithoutUserAndPort()
{
    FileDialogMemory(key).storeUrl(
        QUrl(QStringLiteral("sftp://jane:secret@host:2022/a b/ü%25%23.txt")));
    QCOMPARE(remembered(key), QStringLiteral("sftp://host/a%20b/%C3%BC%25%23.txt"));
}

void FileDialogMemoryTest::storesTheAbsoluteFolderOfAFile()
{
    FileDialogMemory(key).storeFolderOf(QStringLiteral("/a/./b/../c.txt"));
    QCOMPARE(remembered(key), QStringLiteral("/a"));
    FileDialogMemory(key).storeFolderOf(QStringLiteral("c.txt"));
    QCOMPARE(remembered(key), QDir::currentPath());
    FileDialogMemory(key).storeFolder(QStringLiteral("as/it/is/"));
    QCOMPARE(remembered(key), QStringLiteral("as/it/is/"));
}

void FileDialogMemoryTest::storesNothingForAnEmptyResult()
{
    remember(key, QStringLiteral("/last"));
    const FileDialogMemory memory(key);
    memory.storeFolder({});
    memory.storeFolderOf({});
    memory.storeUrl({});
    QCOMPARE(remembered(key), QStringLiteral("/last"));
}

void FileDialogMemoryTest::storesNothingWithoutAKey()
{
    QString filter = QStringLiteral("*.txt");
    const FileDialogMemory memory({}, {}, &filter);
    memory.storeFolder(existing);
    memory.storeFolderOf(existing);
    memory.storeUrl(QUrl::fromLocalFile(existing));
    memory.storeFilter();
    memory.recallFilter();
    QCOMPARE(QSettings().allKeys(), QStringList());
    QCOMPARE(filter, QStringLiteral("*.txt"));
}

void FileDialogMemoryTest::recallsTheFilterInPlaceOfTheSelectedOne()
{
    remember(filterKey, QStringLiteral("*.pdf"));
    QString filter = QStringLiteral("*.txt");
    FileDialogMemory({}, filterKey, &filter).recallFilter();
    QCOMPARE(filter, QStringLiteral("*.pdf"));
}

void FileDialogMemoryTest::recallsAnEmptyFilterToo()
{
    remember(filterKey, QString());
    QString filter = QStringLiteral("*.txt");
    FileDialogMemory({}, filterKey, &filter).recallFilter();
    QCOMPARE(filter, QString());
}

void FileDialogMemoryTest::keepsTheSelectedFilterWhileNoneIsStored()
{
    QString filter = QStringLiteral("*.txt");
    FileDialogMemory({}, filterKey, &filter).recallFilter();
    QCOMPARE(filter, QStringLiteral("*.txt"));
}

void FileDialogMemoryTest::storesTheFilterUnlessItIsEmpty()
{
    QString filter = QStringLiteral("*.txt");
    const FileDialogMemory memory(key, filterKey, &filter);
    memory.storeFilter();
    QCOMPARE(remembered(filterKey), filter);
    filter.clear();
    memory.storeFilter();
    QCOMPARE(remembered(filterKey), QStringLiteral("*.txt"));
    QVERIFY(!QSettings().contains(key));
}

void FileDialogMemoryTest::needsAPlaceForTheFilter()
{
    remember(filterKey, QStringLiteral("*.pdf"));
    const FileDialogMemory memory(key, filterKey);
    memory.recallFilter();
    memory.storeFilter();
    QCOMPARE(remembered(filterKey), QStringLiteral("*.pdf"));
}

int main(int argc, char **argv)
{
    return runTest<FileDialogMemoryTest>(argc, argv);
}

#include "tst_FileDialogMemory.moc"
