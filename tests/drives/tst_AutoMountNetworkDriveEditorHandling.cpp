#include "AutoMountNetworkDriveEditor.h"

#include "DriveEditorHelpers.h"
#include "TestBase.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWheelEvent>

#include <memory>

using DriveEditorTest::completeDrive;
using DriveEditorTest::field;
using DriveEditorTest::kTabOrder;

namespace {

void turnWheel(QWidget *widget)
{
    const QPointF place = QRectF(widget->rect()).center();
    QWheelEvent event(place, widget->mapToGlobal(place), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

/// How the editor is used by keyboard and wheel.
class TestAutoMountNetworkDriveEditorHandling : public TestBase
{
    Q_OBJECT

protected:
    void prepare() override
    {
        editor = std::make_unique<AutoMountNetworkDriveEditor>(completeDrive());
    }
    void finish() override { editor.reset(); }

private slots:
    void tabGoesFromTopToBottom();
    void hostHasTheFocusFirst();
    void driveCanBeEnteredByKeyboardAlone();
    void returnInAFieldConfirmsAndDoesNotBrowse();
    void returnWithoutHostDoesNothing();
    void escapeCancels();
    void wheelChangesNeitherProtocolNorLetter_data();
    void wheelChangesNeitherProtocolNorLetter();
    void wheelOverOtherControlsIsTheirs();
    void otherEventsReachTheBoxes();

private:
    template<class Child>
    [[nodiscard]] Child *find(const QString &name) const
    {
        return editor->findChild<Child *>(name);
    }

    void showActive() const
    {
        editor->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    std::unique_ptr<AutoMountNetworkDriveEditor> editor;
};

void TestAutoMountNetworkDriveEditorHandling::tabGoesFromTopToBottom()
{
    showActive();
    QStringList visited;
    for (qsizetype step = 0; step < kTabOrder.size(); ++step) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, kTabOrder);
    QCOMPARE(QApplication::focusWidget()->parentWidget()->objectName(), "buttonBox");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "comboBoxMountPoint");
}

void TestAutoMountNetworkDriveEditorHandling::hostHasTheFocusFirst()
{
    showActive();
    QCOMPARE(QApplication::focusWidget()->objectName(), "lineEditHost");
    QVERIFY(DriveEditorTest::okButton(*editor)->isDefault());
}

void TestAutoMountNetworkDriveEditorHandling::driveCanBeEnteredByKeyboardAlone()
{
    editor = std::make_unique<AutoMountNetworkDriveEditor>(AutoMountNetworkDrive());
    showActive();
    const QStringList typed = {QStringLiteral("studio"), QString(),
                               QStringLiteral("PRINT"),  QStringLiteral("mia"),
                               QStringLiteral("s3cret"), QStringLiteral("pictures"),
                               QStringLiteral("n")};
    for (const QString &text : typed) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QVERIFY(!editor->isVisible());
    const AutoMountNetworkDrive drive = editor->networkDrive();
    QCOMPARE(drive.getUrl(), QUrl(QStringLiteral("afp://mia:s3cret@studio/pictures")));
    QCOMPARE(drive.getMountPoint(), "N:/");
    QCOMPARE(drive.getExtParameters().value("NetworkDriveDomain").toString(), "PRINT");
}

void TestAutoMountNetworkDriveEditorHandling::returnInAFieldConfirmsAndDoesNotBrowse()
{
    showActive();
    for (const char *name : {"lineEditHost", "lineEditPassword", "lineEditFolder"}) {
        editor->show();
        field(*editor, name)->setFocus();
        QTest::keyClick(field(*editor, name), Qt::Key_Return);
        QVERIFY2(!editor->isVisible(), name);
        QCOMPARE(editor->result(), int(QDialog::Accepted));
    }
}

void TestAutoMountNetworkDriveEditorHandling::returnWithoutHostDoesNothing()
{
    field(*editor, "lineEditHost")->clear();
    showActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(editor->isVisible());
}

void TestAutoMountNetworkDriveEditorHandling::escapeCancels()
{
    showActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->result(), int(QDialog::Rejected));
}

void TestAutoMountNetworkDriveEditorHandling::wheelChangesNeitherProtocolNorLetter_data()
{
    QTest::addColumn<int>("start");
    QTest::newRow("comboBoxProtocol") << 0;
    QTest::newRow("comboBoxMountPoint") << 13;
}

void TestAutoMountNetworkDriveEditorHandling::wheelChangesNeitherProtocolNorLetter()
{
    QFETCH(int, start);
    auto *box = find<QComboBox>(QTest::currentDataTag());
    box->setCurrentIndex(start);
    box->show();
    showActive();
    box->setFocus();

    turnWheel(box);

    QCOMPARE(box->currentIndex(), start);
}

void TestAutoMountNetworkDriveEditorHandling::wheelOverOtherControlsIsTheirs()
{
    QComboBox other;
    other.addItems({QStringLiteral("first"), QStringLiteral("second")});
    other.installEventFilter(editor.get());

    turnWheel(&other);

    QCOMPARE(other.currentIndex(), 1);
}

void TestAutoMountNetworkDriveEditorHandling::otherEventsReachTheBoxes()
{
    showActive();
    auto *box = find<QComboBox>(QStringLiteral("comboBoxMountPoint"));
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), "O:/");

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->view()->isVisible());
    box->hidePopup();
}

int main(int argc, char **argv)
{
    return runTest<TestAutoMountNetworkDriveEditorHandling>(argc, argv);
}

#include "tst_AutoMountNetworkDriveEditorHandling.moc"
