// Edit > Undo and Edit > Redo through the real window: every step that changed the model's
// points comes back bit for bit, with the picture redrawn; nothing else is a step.
#include "platform/qt/TMemo.h"
#include "window/FormFixture.h"
#include "window/WindowTestMain.h"

#include <QAction>
#include <QImage>
#include <QList>
#include <QTest>

using namespace kv;

namespace {

// What a row does, one action at a time.
enum class Action {
    Translate,
    Scale,
    Rotate,
    AboutLine,
    // Types 1.5 into edx before Apply; the rows expect this to leave the points and the history
    // exactly as they were.
    BadField,
    // Applies a move of zero along every axis, which the rows expect not to count as a step
    // either.
    ZeroTranslation,
    Open,
    Close,
    Undo,
    Redo
};

// After an action: the state the model must hold (0 is the cube as loaded, n the state the n-th
// action left), and which of Undo and Redo are enabled. Loading the cube was a step itself.
struct After {
    // Index into the test's list of recorded states; because a state is recorded after every
    // action, an undo's own entry only repeats an earlier state.
    int state;
    bool undo;
    bool redo;
};

} // namespace

// Registering the two list types lets the QTest data columns and QFETCH carry them.
Q_DECLARE_METATYPE(QList<Action>)
Q_DECLARE_METATYPE(QList<After>)

class UndoRedoTest : public QObject {
    Q_OBJECT

    static void act(FormFixture& fixture, Action action) {
        // Each command shows its panel with its tool button, types its fields and presses that
        // panel's apply button; Open reads the octahedron over the loaded model, Close is the File
        // menu's C key, and Undo and Redo trigger the Edit actions directly rather than through
        // the menu.
        switch (action) {
        case Action::Translate:
            fixture.click("s1");
            fixture.typeFields({"edx", "edy", "edz"}, {"10", "-20", "30"});
            fixture.click("Apply");
            break;
        case Action::Scale:
            fixture.click("s2");
            fixture.typeFields({"kox", "koy", "koz"}, {"2", "0.5", "-1"});
            fixture.click("Button1");
            break;
        case Action::Rotate:
            fixture.click("s3");
            fixture.typeFields({"alfa", "beta", "gamma"}, {"30", "45", "60"});
            fixture.click("Button2");
            break;
        case Action::AboutLine:
            fixture.click("s4");
            fixture.typeInto("os", "33");
            fixture.click("Button3");
            break;
        case Action::BadField:
            fixture.click("s1");
            fixture.typeFields({"edx", "edy", "edz"}, {"1.5", "0", "0"});
            fixture.click("Apply");
            break;
        case Action::ZeroTranslation:
            fixture.click("s1");
            fixture.typeFields({"edx", "edy", "edz"}, {"0", "0", "0"});
            fixture.click("Apply");
            break;
        case Action::Open:
            fixture.openFile(examplePath("octahedron.asc"));
            break;
        case Action::Close:
            fixture.fileMenu(Qt::Key_C);
            break;
        case Action::Undo:
            fixture.control<QAction>("Undo1")->trigger();
            break;
        case Action::Redo:
            fixture.control<QAction>("Redo1")->trigger();
            break;
        }
    }

private slots:
    // Each row gives one After per action, in the same order. Example: in "a new step drops what
    // could be redone" the recorded states are 0 the cube, 1 translated, 2 the undo, 3 the
    // rotation; Rotate leaves state 3 with Redo disabled, so the Redo after it keeps state 3.
    void stepsComeBackBitForBit_data() {
        QTest::addColumn<QList<Action>>("actions");
        QTest::addColumn<QList<After>>("after");
        using A = Action;
        QTest::newRow("a translation undone")
            << QList{A::Translate, A::Undo} << QList<After>{{1, true, false}, {0, true, true}};
        QTest::newRow("two steps undone, one redone")
            << QList{A::Scale, A::Rotate, A::Undo, A::Undo, A::Redo}
            << QList<After>{{1, true, false},
                            {2, true, false},
                            {1, true, true},
                            {0, true, true},
                            {1, true, true}};
        QTest::newRow("every command, all undone and redone")
            << QList{A::Translate, A::Scale, A::Rotate, A::AboutLine, A::Undo, A::Undo,
                     A::Undo,      A::Undo,  A::Redo,   A::Redo,      A::Redo, A::Redo}
            << QList<After>{{1, true, false}, {2, true, false}, {3, true, false}, {4, true, false},
                            {3, true, true},  {2, true, true},  {1, true, true},  {0, true, true},
                            {1, true, true},  {2, true, true},  {3, true, true},  {4, true, false}};
        QTest::newRow("a state a line rotation left comes back with its red line")
            << QList{A::AboutLine, A::Translate, A::Undo, A::Undo, A::Redo}
            << QList<After>{{1, true, false},
                            {2, true, false},
                            {1, true, true},
                            {0, true, true},
                            {1, true, true}};
        // The bad field's After repeats state 1, and the single Undo then reaches the cube, so no
        // history entry was added between them.
        QTest::newRow("a bad field is no step")
            << QList{A::Translate, A::BadField, A::Undo}
            << QList<After>{{1, true, false}, {1, true, false}, {0, true, true}};
        QTest::newRow("all-zero fields are no step")
            << QList{A::Translate, A::ZeroTranslation, A::Undo}
            << QList<After>{{1, true, false}, {1, true, false}, {0, true, true}};
        QTest::newRow("a new step drops what could be redone")
            << QList{A::Translate, A::Undo, A::Rotate, A::Redo}
            << QList<After>{{1, true, false}, {0, true, true}, {3, true, false}, {3, true, false}};
        QTest::newRow("opening another model is a step")
            << QList{A::Open, A::Undo, A::Redo}
            << QList<After>{{1, true, false}, {0, true, true}, {1, true, false}};
        // Close keeps the points it found, so the state stays 1 from the Undo onward, while both
        // actions are disabled and pressing them moves nothing.
        QTest::newRow("close empties the history")
            << QList{A::Translate, A::Rotate, A::Undo, A::Close, A::Undo, A::Redo}
            << QList<After>{{1, true, false},  {2, true, false},  {1, true, true},
                            {1, false, false}, {1, false, false}, {1, false, false}};
    }
    // states[0] is the cube as loaded and states[i + 1] the points after action i, so
    // expected.state indexes this list directly; pictures starts with a null image to keep the
    // same indices.
    void stepsComeBackBitForBit() {
        QFETCH(QList<Action>, actions);
        QFETCH(QList<After>, after);
        FormFixture fixture("cube.asc");
        QList<Points> states{fixture.points()};
        // The picture after each action.
        QList<QImage> pictures{QImage()};
        for (int i = 0; i < actions.size(); ++i) {
            // Read before acting, since the action itself changes which of the two is enabled; a
            // disabled Undo or Redo restores nothing and its picture is not compared.
            const bool restores =
                (actions[i] == Action::Undo && fixture.control<QAction>("Undo1")->isEnabled()) ||
                (actions[i] == Action::Redo && fixture.control<QAction>("Redo1")->isEnabled());
            act(fixture, actions[i]);
            states << fixture.points();
            pictures << fixture.picture();
            const After& expected = after[i];
            QVERIFY2(sameBits(fixture.points(), states[expected.state]),
                     qPrintable(QStringLiteral("action %1").arg(i + 1)));
            QCOMPARE(fixture.control<QAction>("Undo1")->isEnabled(), expected.undo);
            QCOMPARE(fixture.control<QAction>("Redo1")->isEnabled(), expected.redo);
            // Undo and Redo draw each state as its command drew it, a line rotation's red line
            // included; only Open draws over what was there.
            const bool drawnOnACleanPicture =
                expected.state > 0 && actions[expected.state - 1] != Action::Open;
            if (restores && drawnOnACleanPicture)
                QVERIFY2(fixture.picture() == pictures[expected.state],
                         qPrintable(QStringLiteral("picture after action %1").arg(i + 1)));
        }
    }

    // Undo clears the picture and draws the model: back at the cube, the picture is the cube's.
    void undoRedrawsThePicture() {
        FormFixture fixture("cube.asc");
        const QImage loaded = fixture.picture();
        act(fixture, Action::Translate);
        // The translation must change the picture, or the comparison after Undo would prove
        // nothing.
        QVERIFY(fixture.picture() != loaded);
        act(fixture, Action::Undo);
        QVERIFY(fixture.picture() == loaded);
    }

    // The trace box and the fields stay as the commands left them.
    void undoLeavesFieldsAndTrace() {
        FormFixture fixture("cube.asc");
        act(fixture, Action::Scale);
        const QString factor = fixture.control<QLineEdit>("kox")->text();
        // Read after the scale so the lines its command writes are counted; Undo and Redo must add
        // none and leave kox holding 2.
        const int traceLines = fixture.control<TMemo>("Memo1")->lineCount();
        act(fixture, Action::Undo);
        act(fixture, Action::Redo);
        QCOMPARE(fixture.control<QLineEdit>("kox")->text(), factor);
        QCOMPARE(fixture.control<TMemo>("Memo1")->lineCount(), traceLines);
    }
};

// The generated moc file included below is needed because the test class is declared with Q_OBJECT
// in this source file.
KVADRILON_WINDOW_TEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
