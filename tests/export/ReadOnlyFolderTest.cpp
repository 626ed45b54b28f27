// A save into a folder its user may not write: it fails with the reason and leaves the earlier
// file whole. Run by run-unprivileged.sh, never as root, whom no permission stops.
#include "export/PictureFile.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "support/ExamplePath.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace kv;

class ReadOnlyFolderTest : public QObject {
    Q_OBJECT

private slots:
    void failsWithItsReasonAndKeepsTheOldFile() {
        // Root ignores the folder's mode, so the save would succeed and the test would prove
        // nothing; the check stops the test early instead.
        QVERIFY2(geteuid() != 0, "run as root, the folder would be writable");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        const QByteArray earlier("the earlier picture");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(earlier);
        old.close();
        // Owner read and search but no write: the folder's existing file stays readable, but no
        // entry can be created, removed or renamed in it. The file itself keeps its own write
        // permission, so the failure the test expects comes from the folder.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        Zobraz model;
        model.load(examplePath("cube.asc"));
        QString message;
        try {
            savePng(path, pictureImage(model, std::nullopt));
        } catch (const EWriteError& error) {
            message = QString::fromUtf8(error.what());
        }
        // Write is given back before any check, so a failing check still leaves a folder that
        // QTemporaryDir can delete.
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(message.startsWith(path + QStringLiteral(" cannot be written: ")),
                 qPrintable(message));
        // "ermission" matches both "Permission" and "permission".
        QVERIFY2(message.contains(QStringLiteral("ermission")), qPrintable(message));
        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), earlier);
        // The folder holds only the earlier file, with no partial or extra file left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"picture.png"});
    }
};

QTEST_MAIN(ReadOnlyFolderTest)
#include "ReadOnlyFolderTest.moc"
