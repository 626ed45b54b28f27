// The keys beside the menus and the tool buttons, the keys in fields, and files dropped on the
// window.
#include "window/FormFixture.h"
#include "window/WindowTestMain.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace kv;

namespace {

// A key pressed where the user's keys go: the window, once it is active.
void press(FormFixture& fixture, QKeySequence key) {
    // Activation comes first, then the wait, so that the keys are sent only once the window is
    // active; if it never becomes active, the check stops the test here.
    fixture.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
    QWidget* focus = QApplication::focusWidget();
    // The key goes to whichever widget holds focus, so a field or the picture given focus before
    // the call sees the key first; with nothing focused, the form itself receives it.
    QTest::keySequence(focus ? focus : &fixture.form(), key);
}

// The cube opened, then moved by 10 in x through the translation panel.
struct MovedCube {
    // The order matters: s1 shows the translation panel before edx is typed into, and Apply then
    // moves the model, so a test starts from a cube with one applied move.
    MovedCube() {
        fixture.click("s1");
        fixture.typeInto("edx", "10");
        fixture.click("Apply");
        moved = fixture.points();
    }

    FormFixture fixture{"cube.asc"};
    // It is declared after fixture and initialised in declaration order, so it holds the points as
    // loaded, read before the constructor's body moves them.
    const Points loaded = fixture.points();
    // Filled only at the end of the constructor, after Apply.
    Points moved;
};

// Drags data over the window and drops it; whether the window took the drag.
bool drop(FormFixture& fixture, const QList<QUrl>& urls) {
    // Both events point at this data, so it must stay alive until the last event has been handled
    // and the function returns.
    QMimeData data;
    data.setUrls(urls);
    // The drag-enter and the drop both use this one point on the form.
    const QPoint at(300, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fixture.form(), &enter);
    // A refused drag-enter ends the drag, as it would for a user, so no drop event is ever sent
    // and false reports the refusal.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fixture.form(), &dropped);
    // The file opens once the drop is over.
    QCoreApplication::processEvents();
    // True only when both the drag-enter and the drop were accepted.
    return dropped.isAccepted();
}

QUrl fileUrl(const QString& path) {
    return QUrl::fromLocalFile(path);
}

} // namespace

// Each private slot is a test that QTest runs; a slot with a _data partner runs once for each row
// added there and reads that row's columns by name with QFETCH.
class KeysAndDropsTest : public QObject {
    Q_OBJECT

private slots:
    void menuCommandsShowTheirKeys_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<QKeySequence>>("keys");
        // QCOMPARE checks the whole list in order, so Redo's Ctrl+Shift+Z must come before Ctrl+Y.
        QTest::newRow("Open") << "Open1" << QList{QKeySequence(QStringLiteral("Ctrl+O"))};
        QTest::newRow("Close") << "Close1" << QList{QKeySequence(QStringLiteral("Ctrl+W"))};
        QTest::newRow("Exit") << "Exit1" << QList{QKeySequence(QStringLiteral("Ctrl+Q"))};
        QTest::newRow("Undo") << "Undo1" << QList{QKeySequence(QStringLiteral("Ctrl+Z"))};
        QTest::newRow("Redo") << "Redo1"
                              << QList{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                       QKeySequence(QStringLiteral("Ctrl+Y"))};
    }
    // The first key of each is the one its menu item shows.
    void menuCommandsShowTheirKeys() {
        QFETCH(QString, action);
        QFETCH(QList<QKeySequence>, keys);
        // No file is opened, so the shortcuts are checked on a form with no model.
        FormFixture fixture;
        // control takes a C string, so the column's QString is turned into Latin-1 bytes for the
        // lookup.
        QCOMPARE(fixture.control<QAction>(action.toLatin1().constData())->shortcuts(), keys);
    }

    void keysUndoAndRedo_data() {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
        QTest::newRow("Ctrl+Y") << QKeySequence(QStringLiteral("Ctrl+Y"));
    }
    void keysUndoAndRedo() {
        QFETCH(QKeySequence, redo);
        MovedCube cube;
        // From the picture, not a field, which would take Ctrl+Z for its own text.
        cube.fixture.control<QWidget>("Image1")->setFocus();
        press(cube.fixture, QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY(sameBits(cube.fixture.points(), cube.loaded));
        // The two rows cover both redo keys, and each one must put the move back.
        press(cube.fixture, redo);
        QVERIFY(sameBits(cube.fixture.points(), cube.moved));
    }

    // A field just clicked into has no typing to undo: the keys act on the model.
    void undoKeysInAnUntouchedField_data() {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Z undoes the model, Ctrl+Shift+Z redoes it")
            << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
        QTest::newRow("Ctrl+Z undoes the model, Ctrl+Y redoes it")
            << QKeySequence(QStringLiteral("Ctrl+Y"));
    }
    void undoKeysInAnUntouchedField() {
        QFETCH(QKeySequence, redo);
        MovedCube cube;
        auto* edy = cube.fixture.control<QLineEdit>("edy");
        // Read before the click, so that the last check shows the undo keys left the field's text
        // alone.
        const QString untouched = edy->text();
        // The click gives edy focus, so the keys sent by press reach the field rather than the
        // picture.
        QTest::mouseClick(edy, Qt::LeftButton);
        press(cube.fixture, QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY(sameBits(cube.fixture.points(), cube.loaded));
        press(cube.fixture, redo);
        QVERIFY(sameBits(cube.fixture.points(), cube.moved));
        QCOMPARE(edy->text(), untouched);
    }

    // Typing in a field is undone first, as in any text field; then the model's steps.
    void typingInAFieldIsUndoneFirst() {
        FormFixture fixture("cube.asc");
        const Points loaded = fixture.points();
        fixture.click("s1");
        auto* edx = fixture.control<QLineEdit>("edx");
        // The field's text before typing is what the field's undo must bring back.
        const QString untyped = edx->text();
        fixture.typeInto("edx", "10");
        fixture.click("Apply");
        const Points moved = fixture.points();
        edx->setFocus();
        // While the line edit still has undo available, each Ctrl+Z takes back typing and the
        // model must stay moved; the limit of 20 presses ends the loop even if undo never runs
        // out.
        for (int presses = 0; edx->isUndoAvailable() && presses < 20; ++presses) {
            press(fixture, QKeySequence(QStringLiteral("Ctrl+Z")));
            QVERIFY(sameBits(fixture.points(), moved));
        }
        QCOMPARE(edx->text(), untyped);
        // Only once the field has nothing left to undo does Ctrl+Z reach the model and take back
        // Apply.
        press(fixture, QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY(sameBits(fixture.points(), loaded));
    }

    void enterInAFieldPressesItsPanelsButton_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        // For each panel: the tool button that shows it, its fields, and the button that Enter in
        // any of those fields must press.
        const struct {
            const char* tool;
            QStringList fields;
            const char* button;
        } panels[] = {
            {"s1", {"edx", "edy", "edz"}, "Apply"},
            {"s2", {"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"}, "Button1"},
            {"s3", {"alfa", "beta", "gamma", "sx", "sy", "sz"}, "Button2"},
            {"s4", {"xx", "xy", "xz", "yx", "yy", "yz", "os"}, "Button3"},
        };
        // One row per field, 3 + 6 + 6 + 7 = 22 rows, named for example "Enter in kox presses
        // Button1 once".
        for (const auto& panel : panels)
            for (const QString& field : panel.fields)
                QTest::addRow("Enter in %s presses %s once", qPrintable(field), panel.button)
                    << panel.tool << field << panel.button;
    }
    void enterInAFieldPressesItsPanelsButton() {
        QFETCH(QString, tool);
        QFETCH(QString, field);
        QFETCH(QString, button);
        FormFixture fixture("cube.asc");
        fixture.click(tool.toLatin1().constData());
        // The spy is attached before the key is sent, so it counts only clicks caused by Return;
        // exactly one is required, neither none nor a repeat.
        QSignalSpy pressed(fixture.control<QAbstractButton>(button.toLatin1().constData()),
                           &QAbstractButton::clicked);
        auto* edit = fixture.control<QLineEdit>(field.toLatin1().constData());
        // The click gives the field focus, so Return goes to it.
        QTest::mouseClick(edit, Qt::LeftButton);
        press(fixture, QKeySequence(Qt::Key_Return));
        QCOMPARE(pressed.count(), 1);
    }

    void ctrlWClosesTheModel() {
        FormFixture fixture("cube.asc");
        press(fixture, QKeySequence(QStringLiteral("Ctrl+W")));
        // A disabled s1 is the sign, used throughout these tests, that no model is open.
        QVERIFY(!fixture.control<QToolButton>("s1")->isEnabled());
    }

    void ctrlQExits() {
        FormFixture fixture;
        press(fixture, QKeySequence(QStringLiteral("Ctrl+Q")));
        // Exit must hide the form and leave the global model pointer null.
        QVERIFY(!fixture.form().isVisible());
        QCOMPARE(model, nullptr);
    }

    void ctrlDigitPressesAToolButton_data() {
        QTest::addColumn<int>("n");
        // Four rows, Ctrl+1 to Ctrl+4.
        for (int n = 1; n <= 4; ++n)
            QTest::addRow("Ctrl+%d", n) << n;
    }
    void ctrlDigitPressesAToolButton() {
        QFETCH(int, n);
        const QKeySequence key(QStringLiteral("Ctrl+%1").arg(n));
        // Ctrl+n is paired with group box gn, for example Ctrl+3 with g3.
        const QByteArray panel = "g" + QByteArray::number(n);
        FormFixture fixture;
        // Disabled before a model is open, the button is not pressed.
        press(fixture, key);
        QVERIFY(fixture.control<QGroupBox>(panel.constData())->isHidden());
        // Once cube.asc is open, the same key must show the panel.
        fixture.openFile(examplePath("cube.asc"));
        press(fixture, key);
        QVERIFY(fixture.control<QGroupBox>(panel.constData())->isVisible());
    }

    void droppedFileOpens_data() {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("one file") << QStringList{"octahedron.asc"};
        // Both rows expect the octahedron, so with two files only the first one opens.
        QTest::newRow("several files open the first") << QStringList{"octahedron.asc", "prism.asc"};
    }
    void droppedFileOpens() {
        QFETCH(QStringList, files);
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << fileUrl(examplePath(file.toLatin1().constData()));
        Points octahedron;
        QImage picture;
        {
            // In its own scope, the reference fixture is gone before the tested one is built; its
            // points and picture are what opening octahedron.asc gives in the usual way.
            FormFixture reference("octahedron.asc");
            octahedron = reference.points();
            picture = reference.picture();
        }
        FormFixture fixture;
        QVERIFY(drop(fixture, urls));
        QVERIFY(sameBits(fixture.points(), octahedron));
        // The global fileName must hold the dropped file's path.
        QCOMPARE(QString::fromStdString(fileName), examplePath("octahedron.asc"));
        QCOMPARE(fixture.picture(), picture);
        QVERIFY(fixture.control<QToolButton>("s1")->isEnabled());
    }

    // A dropped file goes the way of File > Open, messages included.
    void droppedMissingFileIsNotAvailable() {
        TemporaryFolder folder;
        // A name in a fresh temporary folder, where no file of that name exists.
        const QString path = pathIn(folder, QStringLiteral("missing.asc"));
        FormFixture fixture;
        // The missing local file is still taken as a drop; the failure shows only as the message.
        QVERIFY(drop(fixture, {fileUrl(path)}));
        QCOMPARE(fixture.messages, QStringList{path + " is not aviable !"});
    }

    void dropOfWhatIsNotALocalFileIsRefused_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        // A single web address is refused.
        QTest::newRow("a web address") << QList{QUrl(QStringLiteral("https://example.org/a.asc"))};
        // Refused even though a local file follows the web address.
        QTest::newRow("a web address first") << QList{
            QUrl(QStringLiteral("https://example.org/a.asc")), fileUrl(examplePath("cube.asc"))};
        // An empty list of addresses is refused too.
        QTest::newRow("no address") << QList<QUrl>();
    }
    void dropOfWhatIsNotALocalFileIsRefused() {
        QFETCH(QList<QUrl>, urls);
        FormFixture fixture;
        // The points of a form with nothing open, which a refused drop must leave as they are.
        const Points before = fixture.points();
        QVERIFY(!drop(fixture, urls));
        QVERIFY(sameBits(fixture.points(), before));
        QVERIFY(!fixture.control<QToolButton>("s1")->isEnabled());
    }

    // Fields take no drops, so a file dropped on one reaches the window.
    void fieldsLeaveDropsToTheWindow() {
        FormFixture fixture;
        QVERIFY(fixture.form().acceptDrops());
        // On failure, QVERIFY2 names the field that accepts drops.
        for (QLineEdit* field : fixture.form().findChildren<QLineEdit*>())
            QVERIFY2(!field->acceptDrops(), qPrintable(field->objectName()));
    }
};

KVADRILON_WINDOW_TEST_MAIN(KeysAndDropsTest)
#include "KeysAndDropsTest.moc"
