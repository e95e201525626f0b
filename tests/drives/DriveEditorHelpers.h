#pragma once

#include "AutoMountNetworkDrive.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

/// What the tests of the editor of a network drive share.
namespace DriveEditorTest {

/// A text by which a URL's parts end when it is not taken as it is.
inline const QString kOddText = QStringLiteral("100%41 #1?a=b&c @büro: \"q\" \\x '日本' ;/..+");

/// What the user can enter or press above the buttons, from top to bottom.
inline const QStringList kTabOrder = {
    QStringLiteral("lineEditHost"),      QStringLiteral("chooseButton"),
    QStringLiteral("lineEditDomain"),    QStringLiteral("lineEditUsername"),
    QStringLiteral("lineEditPassword"),  QStringLiteral("lineEditFolder"),
    QStringLiteral("comboBoxMountPoint")};

template<class Child>
Child *child(const QWidget &parent, const char *name)
{
    return parent.findChild<Child *>(QString::fromLatin1(name));
}

inline QLineEdit *field(const QWidget &editor, const char *name)
{
    return child<QLineEdit>(editor, name);
}

inline QPushButton *okButton(const QWidget &editor)
{
    return child<QDialogButtonBox>(editor, "buttonBox")->button(QDialogButtonBox::Ok);
}

inline AutoMountNetworkDrive driveAt(const QUrl &url, const QString &mountPoint = {},
                                     const QString &domain = {})
{
    AutoMountNetworkDrive drive;
    drive.setUrl(url);
    drive.setExtParameters({{QStringLiteral("NetworkDriveMountPoint"), mountPoint},
                            {QStringLiteral("NetworkDriveDomain"), domain}});
    return drive;
}

/// A drive that is complete: mia's "pictures" on the host "studio", at N:/.
inline AutoMountNetworkDrive completeDrive()
{
    return driveAt(QUrl(QStringLiteral("smb://mia:s3cret@studio/pictures")), QStringLiteral("N:/"),
                   QStringLiteral("PRINT"));
}

inline QString letterFolder()
{
    return QDir::homePath() + QStringLiteral("/Network Drives");
}

/// Has these letters in use, by an entry of that name for each.
inline bool useLetters(const QString &letters)
{
    bool isDone = QDir().mkpath(letterFolder());
    for (const QChar letter : letters) {
        isDone = QFile::link(QStringLiteral("/nowhere"), letterFolder() + u'/' + letter) && isDone;
    }
    return isDone;
}

inline void freeLetters()
{
    QDir(letterFolder()).removeRecursively();
}

inline const QString kAllLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

} // namespace DriveEditorTest
