#include "ShareBrowser.h"

#include "BracketsTranslator.h"
#include "DialogDriver.h"
#include "DrawnInk.h"
#include "FindingThread.h"
#include "LocalSambaServer.h"
#include "PixelProbe.h"
#include "ShareBrowserHelpers.h"
#include "StandInProgram.h"
#include "TestBase.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

using ShareBrowserTest::barOf;
using ShareBrowserTest::child;
using ShareBrowserTest::listOf;
using ShareBrowserTest::nowhere;

class TestShareBrowser : public TestBase
{
    Q_OBJECT

private slots:
    void formIsAsDesigned();
    void rowHasTheDecodedTextAndTheUrl_data();
    void rowHasTheDecodedTextAndTheUrl();
    void rowIsCompleteWhenItAppears();
    void nothingRemovesDuplicates();
    void selectedUrlIsTheFindReadBack_data();
    void selectedUrlIsTheFindReadBack();
    void nothingSelectedGivesAnEmptyUrl();
    void firstOfSeveralSelectedRowsCounts();
    void busyBarStandsWhileTheSearchRuns();
    void listStaysWhenTheSearchIsOver();
    void sharesOfARealServerAreListed();
    void hostsOfTheNetworkAreListed();
    void doubleClickAccepts();
    void doubleClickBesideTheRowsDoesNothing();
    void keysAndButtonsEndTheDialog_data();
    void keysAndButtonsEndTheDialog();
    void endingTheDialogDoesNotStopTheSearch_data();
    void endingTheDialogDoesNotStopTheSearch();
    void deletingItWhileFindsAreUnderWayDropsThem();
    void longAndStrangeFindsAreShownAtOnce();
    void dialogIsReadableInTheDark();
    void dialogIsMirroredFromRightToLeft();
    void largeFontLeavesTheButtonsInTheWindow();
    void languageChangeKeepsTheRows();
};

void TestShareBrowser::formIsAsDesigned()
{
    const ShareBrowser browser(nowhere());
    QCOMPARE(browser.objectName(), "ShareBrowser");
    QCOMPARE(browser.windowTitle(), "Choose Network Drive folder");
    QCOMPARE(browser.size(), QSize(400, 300));
    auto *column = qobject_cast<QVBoxLayout *>(browser.layout());
    QVERIFY(column);
    QCOMPARE(column->count(), 2);
    QCOMPARE(column->itemAt(0)->widget(), listOf(browser));
    auto *row = qobject_cast<QHBoxLayout *>(column->itemAt(1)->layout());
    QVERIFY(row);
    QCOMPARE(row->count(), 2);
    QCOMPARE(row->itemAt(0)->widget(), barOf(browser));
    auto *buttons = child<QDialogButtonBox>(browser, "buttonBox");
    QCOMPARE(row->itemAt(1)->widget(), buttons);
    QCOMPARE(buttons->orientation(), Qt::Horizontal);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(barOf(browser)->minimum(), 0);
    QCOMPARE(barOf(browser)->maximum(), 0);
    QVERIFY(!barOf(browser)->isTextVisible());
    QVERIFY(!barOf(browser)->accessibleName().isEmpty());
    QVERIFY(!listOf(browser)->accessibleName().isEmpty());
    QCOMPARE(listOf(browser)->count(), 0);
    QVERIFY(!listOf(browser)->isSortingEnabled());
}

void TestShareBrowser::rowHasTheDecodedTextAndTheUrl_data()
{
    QTest::addColumn<QUrl>("share");
    QTest::addColumn<QString>("text");
    QTest::newRow("share") << QUrl("smb://nas.local/pictures") << "nas.local - /pictures";
    QTest::newRow("host") << QUrl("smb://nas.local") << "nas.local - ";
    QTest::newRow("port") << QUrl("smb://nas.local:4450/a") << "nas.local - /a";
    QTest::newRow("password") << QUrl("smb://mia:s3cret@nas/a") << "nas - /a";
    QTest::newRow("percent") << QUrl("smb://nas/100%25%20gray%23%3F") << "nas - /100% gray#?";
    QTest::newRow("line break") << QUrl("smb://nas/a%0Ab") << "nas - /a\nb";
    QTest::newRow("script") << QUrl(u"smb://b\u00fccher.de/\u5199\u771f"_qs)
                            << u"b\u00fccher.de - /\u5199\u771f"_qs;
    QTest::newRow("IPv6") << QUrl("smb://[::1]/a") << "::1 - /a";
    QTest::newRow("markup") << QUrl("smb://nas/%3Cb%3Ea%3C/b%3E") << "nas - /<b>a</b>";
    QTest::newRow("empty") << QUrl() << " - ";
}

void TestShareBrowser::rowHasTheDecodedTextAndTheUrl()
{
    QFETCH(QUrl, share);
    QFETCH(QString, text);
    ShareBrowser browser(nowhere());
    browser.newShare(share);
    QCOMPARE(listOf(browser)->count(), 1);
    QCOMPARE(listOf(browser)->item(0)->text(), text);
    const QVariant value = listOf(browser)->item(0)->data(Qt::UserRole);
    QCOMPARE(value.metaType(), QMetaType::fromType<QUrl>());
    QCOMPARE(value.toUrl(), share);
}

void TestShareBrowser::rowIsCompleteWhenItAppears()
{
    ShareBrowser browser(nowhere());
    const QListWidget *list = listOf(browser);
    QUrl seen;
    connect(list->model(), &QAbstractItemModel::rowsInserted, this,
            [&] { seen = list->item(list->count() - 1)->data(Qt::UserRole).toUrl(); });
    // A change of an item makes the list search for it.
    const QSignalSpy changes(list->model(), &QAbstractItemModel::dataChanged);
    browser.newShare(FindingThread::share(7));
    QCOMPARE(seen, FindingThread::share(7));
    QCOMPARE(changes.count(), 0);
}

void TestShareBrowser::nothingRemovesDuplicates()
{
    ShareBrowser browser(nowhere());
    browser.newShare(FindingThread::share(2));
    browser.newShare(FindingThread::share(1));
    browser.newShare(FindingThread::share(2));
    QCOMPARE(listOf(browser)->count(), 3);
    QCOMPARE(listOf(browser)->item(2)->text(), "nas - /2");
}

void TestShareBrowser::selectedUrlIsTheFindReadBack_data()
{
    QTest::addColumn<QUrl>("share");
    QTest::newRow("share") << QUrl("smb://nas.local/pictures");
    QTest::newRow("host") << QUrl("smb://nas.local:4450");
    QTest::newRow("percent sign") << QUrl("smb://nas/100%25");
    QTest::newRow("percent sign and digits") << QUrl("smb://nas/a%2541");
    QTest::newRow("number sign") << QUrl("smb://nas/a%23b");
    QTest::newRow("question mark") << QUrl("smb://nas/a%3Fb");
    QTest::newRow("blanks") << QUrl("smb://nas/%20a%20b%20");
    QTest::newRow("line break") << QUrl("smb://nas/a%0Ab");
    QTest::newRow("quotes") << QUrl("smb://nas/a%22%27%3B%5C");
    QTest::newRow("script") << QUrl(u"smb://b\u00fccher/\u5199\u771f"_qs);
    QTest::newRow("override") << QUrl(u"smb://nas/a\u202Eb"_qs);
    QTest::newRow("IPv6") << QUrl("smb://[fe80::1%25eth0]/a");
    QTest::newRow("user") << QUrl("smb://mia:s%40cret@nas/a");
}

void TestShareBrowser::selectedUrlIsTheFindReadBack()
{
    QFETCH(QUrl, share);
    ShareBrowser browser(nowhere());
    browser.newShare(FindingThread::share(0));
    browser.newShare(share);
    listOf(browser)->setCurrentRow(1);
    QCOMPARE(browser.selectedUrl(), QUrl(QVariant(share).toString(), QUrl::TolerantMode));
    QCOMPARE(browser.selectedUrl(), share);
}

void TestShareBrowser::nothingSelectedGivesAnEmptyUrl()
{
    ShareBrowser browser(nowhere());
    QVERIFY(browser.selectedUrl().isEmpty());
    browser.newShare(FindingThread::share(0));
    QVERIFY(browser.selectedUrl().isEmpty());
    listOf(browser)->setCurrentRow(0);
    QCOMPARE(browser.selectedUrl(), FindingThread::share(0));
    listOf(browser)->clearSelection();
    QVERIFY(browser.selectedUrl().isEmpty());
}

void TestShareBrowser::firstOfSeveralSelectedRowsCounts()
{
    ShareBrowser browser(nowhere());
    for (int i = 0; i < 3; ++i) {
        browser.newShare(FindingThread::share(i));
    }
    listOf(browser)->setSelectionMode(QAbstractItemView::MultiSelection);
    listOf(browser)->item(1)->setSelected(true);
    listOf(browser)->item(2)->setSelected(true);
    QCOMPARE(browser.selectedUrl(), FindingThread::share(1));
}

void TestShareBrowser::busyBarStandsWhileTheSearchRuns()
{
    const StandInProgram program(QStringLiteral("smbclient"),
                                 "echo 'Disk|first|'\nexec /bin/sleep 1000\n");
    QVERIFY(program.isReady());
    ShareBrowser browser(QUrl(QStringLiteral("smb://nas")));
    browser.show();
    QVERIFY(barOf(browser)->isVisible());
    QTRY_COMPARE(listOf(browser)->count(), 1);
    QVERIFY(barOf(browser)->isVisible());
}

void TestShareBrowser::listStaysWhenTheSearchIsOver()
{
    ShareBrowser browser(nowhere());
    QVERIFY(!barOf(browser)->isHidden());
    browser.newShare(FindingThread::share(0));
    QTRY_VERIFY(barOf(browser)->isHidden());
    QCOMPARE(listOf(browser)->count(), 1);
    listOf(browser)->setCurrentRow(0);
    QCOMPARE(browser.selectedUrl(), FindingThread::share(0));
    browser.newShare(FindingThread::share(1));
    browser.discoveryFinished();
    QCOMPARE(listOf(browser)->count(), 2);
}

void TestShareBrowser::sharesOfARealServerAreListed()
{
    LocalSambaServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    ShareBrowser browser(QUrl(QStringLiteral("smb://mia:s3cret@127.0.0.1:%1").arg(server.port())));
    browser.show();
    QTRY_VERIFY_WITH_TIMEOUT(barOf(browser)->isHidden(), 20'000);
    QCOMPARE(listOf(browser)->count(), 2);
    QStringList texts = {listOf(browser)->item(0)->text(), listOf(browser)->item(1)->text()};
    texts.sort();
    QCOMPARE(texts, QStringList({"127.0.0.1 - /pictures", "127.0.0.1 - /proofs"}));
}

void TestShareBrowser::hostsOfTheNetworkAreListed()
{
    const StandInProgram program(
        QStringLiteral("avahi-browse"),
        "echo '=;eth0;IPv4;nas;_smb._tcp;local;nas.local;127.0.0.1;4450;'\n");
    QVERIFY(program.isReady());
    const StandInProgram shares(QStringLiteral("smbclient"), "exit 1\n");
    QVERIFY(shares.isReady());
    ShareBrowser browser({});
    QTRY_VERIFY(barOf(browser)->isHidden());
    QCOMPARE(listOf(browser)->count(), 1);
    QCOMPARE(listOf(browser)->item(0)->text(), "nas.local - ");
    listOf(browser)->setCurrentRow(0);
    QCOMPARE(browser.selectedUrl(), QUrl("smb://nas.local:4450"));
}

void TestShareBrowser::doubleClickAccepts()
{
    ShareBrowser browser(nowhere());
    browser.newShare(FindingThread::share(0));
    browser.newShare(FindingThread::share(1));
    browser.show();
    const QListWidget *list = listOf(browser);
    const QPoint place = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    QVERIFY(browser.isVisible());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
    QVERIFY(!browser.isVisible());
    QCOMPARE(browser.result(), int(QDialog::Accepted));
    QCOMPARE(browser.selectedUrl(), FindingThread::share(1));
}

void TestShareBrowser::doubleClickBesideTheRowsDoesNothing()
{
    ShareBrowser browser(nowhere());
    browser.newShare(FindingThread::share(0));
    browser.show();
    const QListWidget *list = listOf(browser);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       QPoint(20, list->viewport()->height() - 5));
    QVERIFY(browser.isVisible());
}

void TestShareBrowser::keysAndButtonsEndTheDialog_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("way");
    QTest::addColumn<int>("result");
    for (const int rows : {0, 3}) {
        QTest::addRow("Ok, %d", rows) << rows << QByteArray("Ok") << int(QDialog::Accepted);
        QTest::addRow("Cancel, %d", rows) << rows << QByteArray("Cancel") << int(QDialog::Rejected);
        QTest::addRow("Return, %d", rows) << rows << QByteArray("Return") << int(QDialog::Accepted);
        QTest::addRow("Escape, %d", rows) << rows << QByteArray("Escape") << int(QDialog::Rejected);
    }
}

void TestShareBrowser::keysAndButtonsEndTheDialog()
{
    QFETCH(int, rows);
    QFETCH(QByteArray, way);
    QFETCH(int, result);
    ShareBrowser browser(nowhere());
    for (int i = 0; i < rows; ++i) {
        browser.newShare(FindingThread::share(i));
    }
    DialogDriver driver;
    driver.expect([&](QDialog &dialog) {
        QTRY_COMPARE(dialog.focusWidget(), listOf(browser));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_End);
        if (way == "Ok") {
            DialogDriver::click(dialog, QDialogButtonBox::Ok);
        } else if (way == "Cancel") {
            DialogDriver::click(dialog, QDialogButtonBox::Cancel);
        } else {
            QTest::keyClick(dialog.focusWidget(),
                            way == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        }
    });
    QCOMPARE(browser.exec(), result);
    QCOMPARE(browser.selectedUrl(), rows == 0 ? QUrl() : FindingThread::share(rows - 1));
    QCOMPARE(browser.selectedUrl().isValid(), rows > 0);
}

void TestShareBrowser::endingTheDialogDoesNotStopTheSearch_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Ok") << QDialogButtonBox::Ok << int(QDialog::Accepted);
    QTest::newRow("Cancel") << QDialogButtonBox::Cancel << int(QDialog::Rejected);
}

void TestShareBrowser::endingTheDialogDoesNotStopTheSearch()
{
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(int, result);
    const StandInProgram program(QStringLiteral("smbclient"),
                                 "here=$(/usr/bin/dirname \"$0\")\n"
                                 "while [ ! -e \"$here/go\" ]; do /bin/sleep 0.01; done\n"
                                 "echo 'Disk|late|'\n");
    QVERIFY(program.isReady());
    ShareBrowser browser(QUrl(QStringLiteral("smb://nas")));
    browser.setResult(-1);
    browser.show();
    DialogDriver::click(browser, button);
    QVERIFY(!browser.isVisible());
    QCOMPARE(browser.result(), result);
    QVERIFY(!barOf(browser)->isHidden());
    QVERIFY(program.touch(QStringLiteral("go")));
    QTRY_COMPARE(listOf(browser)->count(), 1);
    QTRY_VERIFY(barOf(browser)->isHidden());
}

void TestShareBrowser::deletingItWhileFindsAreUnderWayDropsThem()
{
    const StandInProgram program(QStringLiteral("smbclient"),
                                 "while :; do echo 'Disk|again|'; done\n");
    QVERIFY(program.isReady());
    auto browser = std::make_unique<ShareBrowser>(QUrl(QStringLiteral("smb://nas")));
    const QPointer<ShareBrowser> guard(browser.get());
    connect(
        listOf(*browser)->model(), &QAbstractItemModel::rowsInserted, this,
        [&browser] { browser.release()->deleteLater(); }, Qt::SingleShotConnection);
    browser->show();
    QTRY_VERIFY(!guard);
    QVERIFY(!browser);
    QCoreApplication::processEvents();
}

void TestShareBrowser::longAndStrangeFindsAreShownAtOnce()
{
    ShareBrowser browser(nowhere());
    browser.show();
    QUrl share(QStringLiteral("smb://nas"));
    for (const QString &path :
         {u"/a\nb\u202Ec\u0007"_qs, u'/' + QString(100'000, u'x'), QStringLiteral("/<b>b</b>"),
          u'/' + QString(100'000, QChar(0x0e33))}) {
        share.setPath(path, QUrl::DecodedMode);
        browser.newShare(share);
    }
    QListWidget *list = listOf(browser);
    QVERIFY(!list->grab().isNull());
    QCOMPARE(list->item(0)->text(), u"nas - /a\nb\u202Ec\u0007"_qs);
    QCOMPARE(list->item(1)->text().size(), 100'007);
    const int height = list->visualItemRect(list->item(2)).height();
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(list->visualItemRect(list->item(row)).height(), height);
        QVERIFY(list->visualItemRect(list->item(row)).width() <= list->viewport()->width());
    }
}

void TestShareBrowser::dialogIsReadableInTheDark()
{
    ShareBrowser browser(nowhere());
    browser.setPalette(QPalette(QColor(40, 40, 40)));
    browser.newShare(FindingThread::share(0));
    browser.show();
    QListWidget *list = listOf(browser);
    const QRect row = list->visualItemRect(list->item(0));
    const QImage picture = PixelProbe(*list->viewport()).image();
    QVERIFY(qGray(picture.pixel(row.topLeft())) < 80);
    QVERIFY(DrawnInk::rect(picture.copy(row)).width() > 20);
}

void TestShareBrowser::dialogIsMirroredFromRightToLeft()
{
    ShareBrowser browser(nowhere());
    browser.setLayoutDirection(Qt::RightToLeft);
    browser.newShare(QUrl(QStringLiteral("smb://192.168.0.7/a/b")));
    browser.show();
    QListWidget *list = listOf(browser);
    const QImage picture = PixelProbe(*list->viewport()).image();
    QVERIFY(DrawnInk::rect(picture).left() > picture.width() / 2);
    QCOMPARE(list->item(0)->text(), "192.168.0.7 - /a/b");
    QVERIFY(child<QDialogButtonBox>(browser, "buttonBox")->geometry().left()
            < barOf(browser)->geometry().left());
}

void TestShareBrowser::largeFontLeavesTheButtonsInTheWindow()
{
    ShareBrowser browser(nowhere());
    browser.show();
    QFont font = browser.font();
    font.setPointSize(30);
    browser.setFont(font);
    browser.newShare(FindingThread::share(0));
    QCoreApplication::processEvents();
    const auto *buttons = child<QDialogButtonBox>(browser, "buttonBox");
    QVERIFY(browser.rect().contains(buttons->geometry()));
    QVERIFY(
        buttons->geometry().contains({buttons->geometry().topLeft(), buttons->minimumSizeHint()}));
    const QListWidget *list = listOf(browser);
    QVERIFY(list->visualItemRect(list->item(0)).height() >= browser.fontMetrics().height());
}

void TestShareBrowser::languageChangeKeepsTheRows()
{
    ShareBrowser browser(nowhere());
    browser.newShare(FindingThread::share(0));
    BracketsTranslator brackets("ShareBrowser");
    QCoreApplication::installTranslator(&brackets);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(browser.windowTitle(), "[Choose Network Drive folder]");
    QCOMPARE(listOf(browser)->count(), 1);
    QCOMPARE(listOf(browser)->item(0)->text(), "nas - /0");
}

int main(int argc, char **argv)
{
    return runTest<TestShareBrowser>(argc, argv);
}

#include "tst_ShareBrowser.moc"
