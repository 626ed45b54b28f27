// The real program on an X server with a window manager, driven from outside by real key presses
// and clicks and read back from screenshots: popups, focus, window placement and a program that
// stops taking input, which the offscreen window tests cannot see.
#include "Desktop.h"

#include "Pixels.h"
#include "ProgramWindow.h"
#include "support/CubePicture.h"
#include "support/QtExamplePath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Fails the test with the desktop's account of what went wrong.
#define DESKTOP_VERIFY(expression) QVERIFY2((expression), qPrintable(desktop.failure()))

namespace {

// How the open dialog is closed.
enum class Closing { Enter, OpenButton, CancelButton };

// A translation by +10 in x moves every projected endpoint 8 pixels left and 5 up.
constexpr QPoint tenInX(-8, -5);

// The black drawing of before, moved by offset, and nothing else black.
bool blackMovedBy(const QImage& before, const QImage& after, QPoint offset) {
    return blackPixels(after) == shifted(blackPixels(before), offset);
}

// A path of the given length that names no file; one folder name takes most of it, so it has
// no place to break a line.
QString longMissingPath(int length) {
    const QString start = QStringLiteral("/nonexistent/");
    const QString end = QStringLiteral("/x.asc");
    return start + QString(length - start.size() - end.size(), QLatin1Char('a')) + end;
}

const QString shortMissingPath = QStringLiteral("/nonexistent/folder/x.asc");

QPointF centreOf(const QRect& rect) {
    return {rect.x() + rect.width() / 2.0, rect.y() + rect.height() / 2.0};
}

QString sizeOf(const QRect& rect) {
    return QStringLiteral("%1x%2 at (%3,%4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// The cube opened, its picture in cube; then tool button 1 and 10 typed into edx in place of its
// text.
bool enterTranslationByTenInX(Desktop& desktop, ProgramWindow& window, QImage& cube) {
    return window.openTheCube(cube) && desktop.click(window.toolButton1()) &&
           window.waitForPanelG1() && desktop.click(window.fieldEdx()) &&
           desktop.keys({QStringLiteral("ctrl+a")}) && desktop.type(QStringLiteral("10"));
}

// What the screen shows in area once two screenshots in a row agree.
std::optional<QImage> steadyArea(Desktop& desktop, const QRect& area) {
    std::optional<QImage> last;
    bool steady = false;
    Desktop::poll(quickLimit, [&] {
        const auto screen = desktop.screenshot();
        if (!screen)
            return false;
        const QImage now = screen->copy(area);
        steady = last && *last == now;
        last = now;
        return steady;
    });
    if (!steady) {
        desktop.fail(QStringLiteral("the screen kept changing in %1").arg(sizeOf(area)));
        return std::nullopt;
    }
    return last;
}

} // namespace

Q_DECLARE_METATYPE(Closing)

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void openingLeavesNothingBehind_data();
    void openingLeavesNothingBehind();
    void fifoIsReportedNotWaitedOn();
    void focusedApplyButtonTakesKey_data();
    void focusedApplyButtonTakesKey();
    void messageBoxCentredOnScreen_data();
    void messageBoxCentredOnScreen();
    void thirtyBoxesInARowCentredWithTheirCaption();
    void openDialogStartsInTheModelsFolder_data();
    void openDialogStartsInTheModelsFolder();
    void enterOpensATypedPathBesideTheModel();
    void aboutOpensAndClosesByEscape();
    void longPathWrapsInsideScreen();
    void fileOnCommandLineShownAtStart();
    void undoRestoresPicture();
    void windowNamesItsProgram();
};

void DesktopTest::openingLeavesNothingBehind_data() {
    QTest::addColumn<Closing>("closing");
    QTest::newRow("Enter accepts, then one click on tool button 1 shows panel g1")
        << Closing::Enter;
    QTest::newRow("one click on Open accepts, then one click on tool button 1 shows panel g1")
        << Closing::OpenButton;
    QTest::newRow("one click on Cancel closes, then one click on File opens the menu")
        << Closing::CancelButton;
}

void DesktopTest::openingLeavesNothingBehind() {
    QFETCH(Closing, closing);
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());

    const auto dialog = window.openDialog();
    DESKTOP_VERIFY(dialog);
    DESKTOP_VERIFY(window.typeCompletedPath(examplePath("cube.asc")));
    switch (closing) {
    case Closing::Enter:
        DESKTOP_VERIFY(desktop.keys({QStringLiteral("Return")}));
        break;
    case Closing::OpenButton:
        DESKTOP_VERIFY(desktop.click(openButton(*dialog)));
        break;
    case Closing::CancelButton:
        DESKTOP_VERIFY(desktop.click(cancelButton(*dialog)));
        break;
    }
    DESKTOP_VERIFY(
        desktop.waitUntilUnmapped(dialog->id, quickLimit, QStringLiteral("the open dialog")));
    DESKTOP_VERIFY(window.waitUntilAlone(quickLimit));

    if (closing == Closing::CancelButton) {
        DESKTOP_VERIFY(desktop.click(window.fileMenu()));
        DESKTOP_VERIFY(window.waitForFileMenu());
    } else {
        DESKTOP_VERIFY(desktop.click(window.toolButton1()));
        DESKTOP_VERIFY(window.waitForPanelG1());
    }
}

void DesktopTest::fifoIsReportedNotWaitedOn() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("fifo.asc"));
    QVERIFY2(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0, "mkfifo failed");
    // The same letters: its message box has the fifo's size when both say the same.
    const QString missing = folder.filePath(QStringLiteral("ofif.asc"));

    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());
    const auto missingBox = window.dismissedMessageFor(missing);
    DESKTOP_VERIFY(missingBox);

    const auto box = window.messageFor(fifo);
    DESKTOP_VERIFY(box);
    QVERIFY2(qAbs(box->client.width() - missingBox->client.width()) <= 3 &&
                 box->client.height() == missingBox->client.height(),
             qPrintable(QStringLiteral("the fifo's message box is %1, the missing file's %2: not "
                                       "the message \"%3 is not aviable !\"")
                            .arg(sizeOf(box->client), sizeOf(missingBox->client), fifo)));
    DESKTOP_VERIFY(window.dismiss(*box));

    DESKTOP_VERIFY(
        desktop.waitForFocus(window.window().id, quickLimit, QStringLiteral("the main window")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("alt+f")}));
    DESKTOP_VERIFY(window.waitForFileMenu());
}

void DesktopTest::focusedApplyButtonTakesKey_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Enter presses the focused Aplikovať") << QStringLiteral("Return");
    QTest::newRow("Space presses the focused Aplikovať") << QStringLiteral("space");
}

void DesktopTest::focusedApplyButtonTakesKey() {
    QFETCH(QString, key);
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());
    QImage before;
    DESKTOP_VERIFY(enterTranslationByTenInX(desktop, window, before));
    // edx, edy, edz, then the button.
    DESKTOP_VERIFY(
        desktop.keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), key}));
    QImage after;
    QVERIFY2(window.waitForPicture([&](const QImage& p) { return blackMovedBy(before, p, tenInX); },
                                   after, QStringLiteral("the cube moved")),
             qPrintable(QStringLiteral("%1 did not redraw the cube 8 px left and 5 px up within "
                                       "%2 ms; %3 pixels of the picture changed")
                            .arg(key)
                            .arg(quickLimit.count())
                            .arg(differingPixels(before, after))));
}

void DesktopTest::messageBoxCentredOnScreen_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("a short path") << shortMissingPath;
    QTest::newRow("a 300-character path") << longMissingPath(300);
}

void DesktopTest::messageBoxCentredOnScreen() {
    QFETCH(QString, path);
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());
    const auto box = window.messageFor(path);
    DESKTOP_VERIFY(box);

    const QPointF centre = centreOf(box->outer());
    const QPointF screenCentre = centreOf(QRect(QPoint(0, 0), Desktop::screenSize));
    QVERIFY2(qAbs(centre.x() - screenCentre.x()) <= 1 && qAbs(centre.y() - screenCentre.y()) <= 1,
             qPrintable(QStringLiteral("the box with its frame is %1, centred at (%2,%3), not at "
                                       "the screen's centre (%4,%5)")
                            .arg(sizeOf(box->outer()))
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

// Where a box appears must not depend on timing: box after box, each is centred by its frame and
// shows its caption as whole as the wide box for a long path shows it.
void DesktopTest::thirtyBoxesInARowCentredWithTheirCaption() {
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());
    const QPointF screenCentre = centreOf(QRect(QPoint(0, 0), Desktop::screenSize));
    const auto wide = window.messageFor(longMissingPath(200));
    DESKTOP_VERIFY(wide);
    const auto captionInk = window.captionInk(*wide);
    DESKTOP_VERIFY(captionInk);
    DESKTOP_VERIFY(window.dismiss(*wide));
    for (int n = 1; n <= 30; ++n) {
        // Short messages make narrow boxes.
        const QString path = QStringLiteral("/%1.asc").arg(n);
        const auto box = window.messageFor(path);
        DESKTOP_VERIFY(box);
        const QPointF centre = centreOf(box->outer());
        QVERIFY2(qAbs(centre.x() - screenCentre.x()) <= 1 &&
                     qAbs(centre.y() - screenCentre.y()) <= 1,
                 qPrintable(QStringLiteral("box %1 with its frame is %2, not centred on the screen")
                                .arg(n)
                                .arg(sizeOf(box->outer()))));
        const auto ink = window.captionInk(*box);
        DESKTOP_VERIFY(ink);
        QVERIFY2(*ink == *captionInk,
                 qPrintable(QStringLiteral("box %1 (%2) shows %3 light pixels of caption, the wide "
                                           "box %4: the caption is cut")
                                .arg(n)
                                .arg(sizeOf(box->outer()))
                                .arg(*ink)
                                .arg(*captionInk)));
        DESKTOP_VERIFY(window.dismiss(*box));
    }
}

void DesktopTest::openDialogStartsInTheModelsFolder_data() {
    QTest::addColumn<bool>("fromCommandLine");
    QTest::newRow("after the dialog opened a model elsewhere") << false;
    QTest::newRow("after the command line opened a model elsewhere") << true;
}

// The program runs in the examples folder; the dialog then opens a bare name from the folder of
// the model opened last, which only that folder holds.
// The dialog starts in the model's folder, two levels below a new folder, and the model's whole
// path is typed: Enter opens it. The dialog's list selects the folders the typing passes through
// and, without the program's care, refuses the folder and the file together.
void DesktopTest::enterOpensATypedPathBesideTheModel() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("course/models"));
    QVERIFY(QDir().mkpath(folder));
    const QString cube = folder + QStringLiteral("/cube.asc");
    QVERIFY(QFile::copy(examplePath("cube.asc"), cube));
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({cube}));
    QImage shown;
    DESKTOP_VERIFY(window.waitForPicture(showsTheCube, shown, QStringLiteral("the cube")));
    for (int i = 0; i < 3; ++i)
        DESKTOP_VERIFY(window.load(cube));
}

void DesktopTest::openDialogStartsInTheModelsFolder() {
    QFETCH(bool, fromCommandLine);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString first = elsewhere.filePath(QStringLiteral("first.asc"));
    QVERIFY(QFile::copy(examplePath("cube.asc"), first));
    QVERIFY(QFile::copy(examplePath("octahedron.asc"),
                        elsewhere.filePath(QStringLiteral("second.asc"))));
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() &&
                   window.start(fromCommandLine ? QStringList{first} : QStringList{}));
    if (!fromCommandLine)
        DESKTOP_VERIFY(window.load(first));
    QImage cube;
    DESKTOP_VERIFY(window.waitForPicture(showsTheCube, cube, QStringLiteral("the cube")));

    const auto dialog = window.openDialog();
    DESKTOP_VERIFY(dialog);
    DESKTOP_VERIFY(window.typePath(QStringLiteral("second.asc")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("Return")}));
    DESKTOP_VERIFY(
        desktop.waitUntilUnmapped(dialog->id, quickLimit, QStringLiteral("the open dialog")));
    // The octahedron drawn over the cube: more black than the cube alone, and no message box.
    QImage both;
    DESKTOP_VERIFY(window.waitForPicture(
        [&](const QImage& p) { return blackPixels(p).size() > blackPixels(cube).size(); }, both,
        QStringLiteral("the octahedron from the folder of first.asc")));
    DESKTOP_VERIFY(window.waitUntilAlone(quickLimit));
}

void DesktopTest::aboutOpensAndClosesByEscape() {
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("alt+h")}));
    DESKTOP_VERIFY(desktop.waitForWindow([](const XWindow& w) { return w.popup; }, quickLimit,
                                         QStringLiteral("the Help menu")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("a")}));
    const auto about = desktop.waitForWindow(
        [](const XWindow& w) { return !w.popup && w.title == QLatin1String("About Kvadrilon"); },
        quickLimit, QStringLiteral("the window \"About Kvadrilon\""));
    DESKTOP_VERIFY(about);
    const auto shown = steadyArea(desktop, about->client);
    DESKTOP_VERIFY(shown);
    // The version, the purpose, the licence and the manual's name: several lines of text.
    QVERIFY2(inkPixels(*shown) > 1000, qPrintable(QString::number(inkPixels(*shown))));
    DESKTOP_VERIFY(desktop.waitForFocus(about->id, quickLimit, QStringLiteral("the About box")));
    DESKTOP_VERIFY(desktop.keys({QStringLiteral("Escape")}));
    DESKTOP_VERIFY(
        desktop.waitUntilUnmapped(about->id, quickLimit, QStringLiteral("the About box")));
    DESKTOP_VERIFY(window.waitUntilAlone(quickLimit));
}

void DesktopTest::longPathWrapsInsideScreen() {
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());
    const auto shortBox = window.dismissedMessageFor(shortMissingPath);
    DESKTOP_VERIFY(shortBox);

    // Text that is wrapped shows every character, so a path 100 characters longer leaves
    // clearly more ink; text that is cut shows as much of either.
    QList<qsizetype> ink;
    for (const int length : {300, 400}) {
        const auto box = window.messageFor(longMissingPath(length));
        DESKTOP_VERIFY(box);
        QVERIFY2(QRect(QPoint(0, 0), Desktop::screenSize).contains(box->outer()),
                 qPrintable(QStringLiteral("for a %1-character path the box with its frame is %2, "
                                           "beyond the %3x%4 screen")
                                .arg(length)
                                .arg(sizeOf(box->outer()))
                                .arg(Desktop::screenSize.width())
                                .arg(Desktop::screenSize.height())));
        QVERIFY2(box->client.height() > shortBox->client.height(),
                 qPrintable(QStringLiteral("for a %1-character path the box is %2 pixels high, no "
                                           "higher than the %3 for a short path")
                                .arg(length)
                                .arg(box->client.height())
                                .arg(shortBox->client.height())));
        const auto shown = steadyArea(desktop, box->client);
        DESKTOP_VERIFY(shown);
        ink.append(inkPixels(*shown));
        DESKTOP_VERIFY(window.dismiss(*box));
    }
    QVERIFY2(ink[1] * 100 >= ink[0] * 115,
             qPrintable(QStringLiteral("the box shows %1 dark pixels for 300 characters and %2 "
                                       "for 400: the text is cut")
                            .arg(ink[0])
                            .arg(ink[1])));
}

void DesktopTest::fileOnCommandLineShownAtStart() {
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start({examplePath("cube.asc")}));
    QImage atStart;
    DESKTOP_VERIFY(window.waitForPicture(showsTheCube, atStart,
                                         QStringLiteral("the cube named on the command line")));
    DESKTOP_VERIFY(desktop.click(window.toolButton1()));
    DESKTOP_VERIFY(window.waitForPanelG1());

    // The same file opened on a cleared picture draws what the start should have drawn.
    DESKTOP_VERIFY(window.closeFile());
    QImage cleared;
    DESKTOP_VERIFY(window.waitForPicture([](const QImage& p) { return blackPixels(p).isEmpty(); },
                                         cleared, QStringLiteral("the cleared background")));
    QImage opened;
    DESKTOP_VERIFY(window.openTheCube(opened));
    QCOMPARE(differingPixels(atStart, opened), 0);
}

void DesktopTest::undoRestoresPicture() {
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());
    QImage before;
    DESKTOP_VERIFY(enterTranslationByTenInX(desktop, window, before));
    DESKTOP_VERIFY(desktop.click(window.applyButton()));
    QImage moved;
    DESKTOP_VERIFY(
        window.waitForPicture([&](const QImage& p) { return blackMovedBy(before, p, tenInX); },
                              moved, QStringLiteral("the cube 8 px left and 5 px up")));

    DESKTOP_VERIFY(desktop.keys({QStringLiteral("ctrl+z")}));
    QImage undone;
    QVERIFY2(window.waitForPicture([&](const QImage& p) { return p == before; }, undone,
                                   QStringLiteral("the picture before the translation")),
             qPrintable(QStringLiteral("%1 ms after Ctrl+Z %2 pixels of the picture still differ "
                                       "from before the translation")
                            .arg(quickLimit.count())
                            .arg(differingPixels(before, undone))));
}

// A desktop matches the window to its launcher by the entry's StartupWMClass, and shows the
// window's own icon.
void DesktopTest::windowNamesItsProgram() {
    QFile entry(QStringLiteral(KVADRILON_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch wmClass =
        QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"),
                           QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(entry.readAll()));
    QVERIFY2(wmClass.hasMatch(), "the desktop entry names no StartupWMClass");
    Desktop desktop;
    ProgramWindow window(desktop);
    DESKTOP_VERIFY(desktop.start() && window.start());
    const auto classes = desktop.property(window.window().id, QStringLiteral("WM_CLASS"));
    DESKTOP_VERIFY(classes);
    QCOMPARE(*classes,
             QStringLiteral("WM_CLASS(STRING) = \"%1\", \"%1\"").arg(wmClass.captured(1)));
    const auto icon = desktop.property(window.window().id, QStringLiteral("_NET_WM_ICON"));
    DESKTOP_VERIFY(icon);
    QVERIFY2(icon->contains(QLatin1String("Icon (48 x 48)")), qPrintable(icon->left(200)));
}

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
