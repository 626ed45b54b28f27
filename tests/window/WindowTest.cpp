// The main window: layout, start-up, File menu, tool buttons and messages.
#include "platform/qt/QtColors.h"
#include "platform/qt/TImage.h"
#include "platform/qt/TMemo.h"
#include "platform/qt/TPanel.h"
#include "support/CubePicture.h"
#include "window/FormFixture.h"
#include "window/WindowTestMain.h"
#include "windows/main/ToolGlyphs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <bit>
#include <cstdlib>

using namespace kv;

namespace {

// Formats a colour as "(r,g,b)", dropping alpha, so a failed QCOMPARE prints a readable colour
// rather than a number.
QString colourName(QRgb rgb) {
    return QStringLiteral("(%1,%2,%3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

// Empty when the picture is the background alone: a one-pixel white frame around the tooltip
// colour; otherwise the first pixel that is not.
QString clearedMismatch(const QImage& picture) {
    // The size is checked first because the frame test depends on the edges: 615 x 495 is Image1's
    // size in the layout table. The scan runs row by row, so the first mismatch reported is the
    // top-most, then left-most; a black pixel at (10,3) reports "pixel (10,3) is (0,0,0), not"
    // followed by the background colour.
    if (picture.size() != QSize(615, 495))
        return QStringLiteral("the picture is %1 x %2").arg(picture.width()).arg(picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool frame =
                x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
            const QRgb expected = frame ? qRgb(255, 255, 255) : pictureBackground();
            if (picture.pixel(x, y) != expected)
                return QStringLiteral("pixel (%1,%2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(colourName(picture.pixel(x, y)), colourName(expected));
        }
    return {};
}

// What a control shows as its text: caption, title, hint or contents.
QString textOf(const QWidget* widget) {
    // The casts are tried in turn and the first match gives the text; a tool button answers with
    // its tooltip, and any other class gives an empty string, so its layout row must expect empty
    // text.
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* tool = qobject_cast<const QToolButton*>(widget))
        return tool->toolTip();
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (auto* panel = qobject_cast<const TPanel*>(widget))
        return panel->caption();
    if (auto* memo = qobject_cast<const TMemo*>(widget))
        return memo->text();
    if (auto* status = qobject_cast<const QStatusBar*>(widget))
        return status->currentMessage();
    return {};
}

// The window's own widgets that Tab can reach, in focus-chain order from the window.
QStringList tabChain(QWidget& window) {
    QStringList names;
    // Walks the focus chain from the window until it comes back round; widgets of other windows
    // are skipped, and so are those whose policy lacks Tab focus. Hidden and disabled widgets stay
    // in the list, which is why the hidden trace box and the hidden panels' fields appear.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w->window() == &window && (w->focusPolicy() & Qt::TabFocus))
            names << w->objectName();
    return names;
}

// The n-th tool button shows the n-th panel, so both arrays are indexed with n - 1.
const char* const panelNames[] = {"g1", "g2", "g3", "g4"};
const char* const toolNames[] = {"s1", "s2", "s3", "s4"};

// toolsEnabled and toolsDisabled are not opposites: with some buttons on and some off both return
// false, which is why tests check both.
bool toolsEnabled(const FormFixture& fixture) {
    for (const char* tool : toolNames)
        if (!fixture.control<QToolButton>(tool)->isEnabled())
            return false;
    return true;
}

bool toolsDisabled(const FormFixture& fixture) {
    for (const char* tool : toolNames)
        if (fixture.control<QToolButton>(tool)->isEnabled())
            return false;
    return true;
}

// The frame position the environment expects, "left,top"; on the default offscreen screen
// (800 x 800) the frame is centred as if the window measured 800 x 600.
QPoint expectedStartPosition() {
    // Missing parts of the variable parse as 0, since value() gives an empty array and toInt() of
    // it is 0. The default follows from the centring rule: (800 - 800) / 2 = 0 across and (800 -
    // 600) / 2 = 100 down.
    const QByteArray given = qgetenv("KVADRILON_START_POSITION");
    if (given.isEmpty())
        return {0, 100};
    const QList<QByteArray> parts = given.split(',');
    return {parts.value(0).toInt(), parts.value(1).toInt()};
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // One row per widget, named parent.name. The four flags separate what a widget says of itself
    // from what it inherits: isHidden is its own flag, isVisibleTo the form also counts hidden
    // ancestors, isEnabledTo its parent is its own flag, and isEnabled counts disabled ancestors.
    void controlsOfTheLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("selfEnabled");
        QTest::addColumn<bool>("enabled");

        const auto row = [](const char* name, const char* className, const char* parent,
                            QRect geometry, const char* text, int maxLength, bool hidden,
                            bool visible, bool selfEnabled, bool enabled) {
            // Texts go through fromUtf8 because the Slovak captions hold accented letters;
            // maxLength is only checked for line edits, so the other rows pass -1.
            QTest::addRow("%s.%s", parent, name)
                << QString::fromLatin1(name) << QString::fromLatin1(className)
                << QString::fromLatin1(parent) << geometry << QString::fromUtf8(text) << maxLength
                << hidden << visible << selfEnabled << enabled;
        };
        // The frame and the side panel, all shown at start except the trace box and the panels.
        const auto frame = [&](const char* name, const char* className, const char* parent,
                               QRect geometry, const char* text) {
            row(name, className, parent, geometry, text, -1, false, true, true, true);
        };
        // Tool buttons sit 4 pixels down at lefts 32 apart, each 33 wide, so neighbours share one
        // column; they are shown but disabled until a model is loaded.
        const auto tool = [&](const char* name, int left, const char* hint) {
            row(name, "QToolButton", "Panel1", {left, 4, 33, 33}, hint, -1, false, true, false,
                false);
        };
        // All four panels share the same left and top inside Panel2 and differ only in height, so
        // they occupy one place; all start hidden and disabled.
        const auto panel = [&](const char* name, int height, const char* title) {
            row(name, "QGroupBox", "Panel2", {8, 16, 161, height}, title, -1, true, false, false,
                false);
        };
        // Controls inside a hidden, disabled panel: shown and enabled themselves.
        const auto inside = [&](const char* name, const char* className, const char* parent,
                                QRect geometry, const char* text, int maxLength) {
            // Visible is false because the panel around them is hidden, and enabled false because
            // it is disabled, while their own flags stay on.
            row(name, className, parent, geometry, text, maxLength, false, false, true, false);
        };
        const auto label = [&](const char* name, const char* parent, QRect geometry,
                               const char* caption) {
            inside(name, "QLabel", parent, geometry, caption, -1);
        };
        const auto edit = [&](const char* name, const char* parent, QRect geometry,
                              const char* text, int maxLength) {
            inside(name, "QLineEdit", parent, geometry, text, maxLength);
        };
        const auto apply = [&](const char* name, const char* parent, QRect geometry) {
            inside(name, "QPushButton", parent, geometry, "Aplikovať", -1);
        };
        // 32767 is QLineEdit's default maximum length, so these fields carry no limit of their
        // own.
        constexpr int unlimited = 32767;

        frame("Panel1", "TPanel", "centralwidget", {0, 0, 793, 41}, "");
        tool("s1", 8, "Posúvanie");
        tool("s2", 40, "Škálovanie");
        tool("s3", 72, "Otočenie");
        tool("s4", 104, "Otočenie okolo priamky");
        frame("Panel3", "TPanel", "centralwidget", {0, 40, 617, 497}, "Panel3");
        // Image1 sits one pixel inside Panel3, whose 617 x 497 leaves 615 x 495, the size
        // clearedMismatch demands.
        frame("Image1", "TImage", "Panel3", {1, 1, 615, 495}, "");
        frame("Panel2", "TPanel", "centralwidget", {616, 40, 185, 497}, "");
        // The trace box starts 8 pixels left of Panel2's edge and, like the panels, is hidden and
        // disabled itself.
        row("Memo1", "TMemo", "Panel2", {-8, 392, 121, 209}, "Memo1", -1, true, false, false,
            false);
        panel("g1", 241, "Posúvanie");
        panel("g2", 321, "Škálovanie");
        panel("g3", 321, "Otočenie");
        panel("g4", 361, "Otočenie okolo priamky");
        frame("StatusBar1", "QStatusBar", "centralwidget", {0, 535, 792, 19}, "");

        label("Label1", "g1", {16, 40, 40, 13}, "Smer X :");
        label("Label2", "g1", {16, 88, 37, 13}, "Smer Y:");
        label("Label3", "g1", {16, 136, 37, 13}, "Smer Z:");
        // Each move field starts at 0 and holds at most 3 characters; the scale factor and angle
        // fields below allow 4.
        edit("edx", "g1", {64, 38, 33, 21}, "0", 3);
        edit("edy", "g1", {64, 86, 33, 21}, "0", 3);
        edit("edz", "g1", {64, 134, 33, 21}, "0", 3);
        apply("Apply", "g1", {40, 192, 75, 25});

        label("Label4", "g2", {16, 40, 40, 13}, "Smer X :");
        label("Label5", "g2", {16, 80, 40, 13}, "Smer Y :");
        label("Label6", "g2", {16, 120, 40, 13}, "Smer Z :");
        label("Label7", "g2", {16, 168, 41, 13}, "Stred X :");
        label("Label8", "g2", {16, 200, 41, 13}, "Sterd Y :");
        label("Label9", "g2", {16, 232, 41, 13}, "Stred Z :");
        edit("kox", "g2", {80, 38, 41, 21}, "1", 4);
        edit("koy", "g2", {80, 78, 41, 21}, "1", 4);
        edit("koz", "g2", {80, 118, 41, 21}, "1", 4);
        apply("Button1", "g2", {48, 280, 75, 25});
        edit("Edit1", "g2", {80, 166, 41, 21}, "-150", unlimited);
        edit("Edit2", "g2", {80, 198, 41, 21}, "250", unlimited);
        edit("Edit3", "g2", {80, 230, 41, 21}, "350", unlimited);

        label("Label10", "g3", {8, 32, 64, 13}, "Okolo osu X :");
        label("Label11", "g3", {8, 64, 64, 13}, "Okolo osu Y :");
        label("Label12", "g3", {8, 96, 64, 13}, "Okolo osu Z :");
        label("Label13", "g3", {8, 160, 41, 13}, "Stred X :");
        label("Label14", "g3", {8, 192, 41, 13}, "Stred Y :");
        label("Label15", "g3", {8, 224, 41, 13}, "Stred Z :");
        apply("Button2", "g3", {40, 272, 75, 25});
        edit("alfa", "g3", {88, 30, 40, 21}, "0", 4);
        edit("beta", "g3", {88, 62, 40, 21}, "0", 4);
        edit("gamma", "g3", {88, 94, 40, 21}, "0", 4);
        edit("sx", "g3", {80, 158, 40, 21}, "-100", unlimited);
        edit("sy", "g3", {80, 190, 40, 21}, "300", unlimited);
        edit("sz", "g3", {80, 222, 40, 21}, "400", unlimited);

        label("Label16", "g4", {8, 24, 35, 13}, "Bod A :");
        label("Label17", "g4", {24, 52, 5, 13}, "x");
        label("Label18", "g4", {24, 76, 5, 13}, "y");
        label("Label19", "g4", {25, 100, 5, 13}, "z");
        label("Label20", "g4", {8, 128, 35, 13}, "Bod B :");
        label("Label21", "g4", {24, 156, 5, 13}, "x");
        label("Label22", "g4", {24, 180, 5, 13}, "y");
        label("Label23", "g4", {24, 204, 5, 13}, "z");
        label("Label24", "g4", {16, 240, 72, 13}, "Uhol otočenia :");
        edit("xx", "g4", {64, 48, 40, 21}, "0", unlimited);
        edit("xy", "g4", {64, 72, 40, 21}, "0", unlimited);
        edit("xz", "g4", {64, 96, 40, 21}, "0", unlimited);
        edit("yx", "g4", {64, 152, 40, 21}, "0", unlimited);
        edit("yy", "g4", {64, 176, 40, 21}, "0", unlimited);
        edit("yz", "g4", {64, 200, 40, 21}, "0", unlimited);
        edit("os", "g4", {64, 272, 40, 21}, "0", unlimited);
        apply("Button3", "g4", {40, 320, 75, 25});
    }

    void controlsOfTheLayout() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(bool, hidden);
        QFETCH(bool, visible);
        QFETCH(bool, selfEnabled);
        QFETCH(bool, enabled);
        FormFixture fixture;
        // Object names are ASCII, so toLatin1 gives the exact name control is asked for.
        auto* widget = fixture.control<QWidget>(name.toLatin1().constData());
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QVERIFY(widget->parentWidget());
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        if (qobject_cast<QLabel*>(widget)) {
            // A label grows to its caption when the substitute face is wider.
            QCOMPARE(widget->x(), geometry.x());
            QCOMPARE(widget->y(), geometry.y());
            QCOMPARE(widget->height(), geometry.height());
            QVERIFY2(widget->width() >= geometry.width(),
                     qPrintable(QString::number(widget->width())));
            // The size hint must fit the width, so a grown label still shows its whole caption.
            QVERIFY(widget->sizeHint().width() <= widget->width());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        QCOMPARE(textOf(widget), text);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(widget->isHidden(), hidden);
        // Visibility is judged against the form, so a control inside a hidden panel reads as not
        // visible though its own flag is clear.
        QCOMPARE(widget->isVisibleTo(&fixture.form()), visible);
        QCOMPARE(widget->isEnabledTo(widget->parentWidget()), selfEnabled);
        QCOMPARE(widget->isEnabled(), enabled);
    }

    void focusChainFollowsTheTabOrders() {
        FormFixture fixture;
        // The trace box comes first, then each panel's controls in panel order; tool buttons are
        // absent because their policy has no Tab focus, and labels because they take no focus.
        const QStringList expected{"Memo1", "edx",     "edy",   "edz",   "Apply", "kox",     "koy",
                                   "koz",   "Button1", "Edit1", "Edit2", "Edit3", "Button2", "alfa",
                                   "beta",  "gamma",   "sx",    "sy",    "sz",    "xx",      "xy",
                                   "xz",    "yx",      "yy",    "yz",    "os",    "Button3"};
        QCOMPARE(tabChain(fixture.form()), expected);
    }

    // Tab walks the shown panel's controls in their tab order and wraps back to the first.
    void tabWalksTheShownPanel_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("g1") << 1 << QStringList{"edx", "edy", "edz", "Apply"};
        QTest::newRow("g2") << 2 << QStringList{"kox",   "koy",   "koz",  "Button1",
                                                "Edit1", "Edit2", "Edit3"};
        QTest::newRow("g3") << 3
                            << QStringList{"Button2", "alfa", "beta", "gamma", "sx", "sy", "sz"};
        QTest::newRow("g4") << 4
                            << QStringList{"xx", "xy", "xz", "yx", "yy", "yz", "os", "Button3"};
    }

    void tabWalksTheShownPanel() {
        QFETCH(int, n);
        QFETCH(QStringList, order);
        FormFixture fixture("cube.asc");
        fixture.click(toolNames[n - 1]);
        // The form must be the active window, or focusWidget would not follow the Tab presses.
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        fixture.control<QWidget>(order.first().toLatin1().constData())->setFocus();
        QStringList walked;
        // The loop presses Tab one more time than the panel has controls, so the last press must
        // wrap to the first. Example for g1: edx, edy, edz, Apply and edx again. In g3 the apply
        // button leads the order.
        for (qsizetype i = 0; i <= order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            walked << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(walked, order + QStringList{order.first()});
    }

    // File comes first and holds its three items; Edit beside it holds Undo and Redo; View the
    // Steps window's check item; Task the task's three items; Help, last, holds About and the
    // Language menu.
    void menuHoldsOpenCloseAndExit() {
        FormFixture fixture;
        QMenuBar* bar = fixture.form().menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
        // Five top-level menus: File, Edit, View, Task and Help.
        QCOMPARE(bar->actions().size(), 5);
        QMenu* file = bar->actions().first()->menu();
        QVERIFY(file);
        QCOMPARE(file->objectName(), QStringLiteral("File1"));
        QCOMPARE(file->title(), QStringLiteral("&File"));
        const QList<QAction*> items = file->actions();
        // Four actions because the separator N1 counts as one.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->objectName(), QStringLiteral("Open1"));
        QCOMPARE(items[0]->text(), QStringLiteral("&Open"));
        QCOMPARE(items[1]->objectName(), QStringLiteral("Close1"));
        QCOMPARE(items[1]->text(), QStringLiteral("&Close"));
        QCOMPARE(items[2]->objectName(), QStringLiteral("N1"));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3]->objectName(), QStringLiteral("Exit1"));
        QCOMPARE(items[3]->text(), QStringLiteral("&Exit"));
        QMenu* edit = bar->actions()[1]->menu();
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), QStringLiteral("EditMenu"));
        QCOMPARE(edit->title(), QStringLiteral("&Edit"));
        const QList<QAction*> editItems = edit->actions();
        QCOMPARE(editItems.size(), 2);
        QCOMPARE(editItems[0]->text(), QStringLiteral("&Undo"));
        QCOMPARE(editItems[1]->text(), QStringLiteral("&Redo"));
        // Both start disabled, since no step has been made at start.
        QVERIFY(!editItems[0]->isEnabled());
        QVERIFY(!editItems[1]->isEnabled());
        QMenu* view = bar->actions()[2]->menu();
        QVERIFY(view);
        QCOMPARE(view->title(), QStringLiteral("&View"));
        QCOMPARE(view->actions().first()->text(), QStringLiteral("&Steps and Matrices"));
        QVERIFY(view->actions().first()->isCheckable());
        QVERIFY(!view->actions().first()->isChecked());
        QMenu* task = bar->actions()[3]->menu();
        QVERIFY(task);
        QCOMPARE(task->title(), QStringLiteral("&Task"));
        // The separator has no object name, which is the empty string in the expected list.
        QStringList taskItems;
        for (const QAction* item : task->actions())
            taskItems << item->objectName();
        // The set's items follow the designed ones, after a separator.
        QCOMPARE(taskItems, (QStringList{"OpenTask1", "SaveAsTask1", "SaveAnswer1", "ShowTask1",
                                         "CloseTask1", "", "OpenSet1", "HandIn1"}));
        // Help comes last.
        QMenu* help = bar->actions().last()->menu();
        QVERIFY(help);
        QCOMPARE(help->title(), QStringLiteral("&Help"));
        QCOMPARE(help->actions().size(), 2);
        QCOMPARE(help->actions().first()->text(), QStringLiteral("&About Kvadrilon"));
        // The second Help item is a submenu, the Language menu.
        QVERIFY(help->actions()[1]->menu());
        QCOMPARE(help->actions()[1]->menu()->objectName(), QStringLiteral("LanguageMenu"));
    }

    void windowIsFixedAndTitled() {
        FormFixture fixture;
        TForm1& form = fixture.form();
        QCOMPARE(form.windowTitle(), QStringLiteral("Kvadrilon"));
        QCOMPARE(form.centralWidget()->objectName(), QStringLiteral("centralwidget"));
        // 792 x 554 agrees with the layout table: the status bar is 792 wide and its top at 535
        // plus its 19 rows of height make 554.
        QCOMPARE(form.centralWidget()->size(), QSize(792, 554));
        // Equal minimum and maximum sizes fix the window, so the resize to 900 x 700 must change
        // nothing.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.size(), form.minimumSize());
        const QSize before = form.size();
        form.resize(900, 700);
        QCOMPARE(form.size(), before);
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowSystemMenuHint);
        QCOMPARE(form.palette().color(QPalette::Window).rgb(), rgbOf(clBtnFace));
        // The side panel's empty space shows the window's face.
        const QImage face = form.centralWidget()->grab().toImage();
        // (780,100) falls inside Panel2 where the panels would stand; they are hidden at start, so
        // the window's face shows there.
        QCOMPARE(colourName(face.pixel(780, 100)), colourName(rgbOf(clBtnFace)));
    }

    // One face and size for the window, its menus and its dialogs.
    void everyTextIsInTheLayoutsFont() {
        FormFixture fixture;
        const QFont font = QApplication::font();
        // The layout's font is MS Sans Serif at 11 pixels, resolved through a substitution to
        // Liberation Sans; QFontInfo reports the face actually used.
        QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(QFont::substitute(QStringLiteral("MS Sans Serif")).toLower(),
                 QStringLiteral("liberation sans"));
        const QWidget* texts[] = {fixture.control<QLabel>("Label1"),
                                  fixture.control<QMenu>("File1"), fixture.control<TMemo>("Memo1"),
                                  fixture.form().menuBar()};
        for (const QWidget* widget : texts) {
            QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(QFontInfo(widget->font()).pixelSize(), 11);
        }
        QString boxFamily;
        fixture.answerMessage = [&](MessageBox& box) {
            boxFamily = QFontInfo(box.font()).family();
            QTest::mouseClick(okButton(box), Qt::LeftButton);
        };
        // Opening a path that cannot exist raises a message box, whose font is read before it is
        // closed with OK.
        fixture.openFile(QStringLiteral("/nonexistent/x.asc"));
        QCOMPARE(boxFamily, QStringLiteral("Liberation Sans"));
    }

    void memoIsAHiddenTraceBox() {
        FormFixture fixture;
        auto* memo = fixture.control<TMemo>("Memo1");
        QVERIFY(memo->isHidden());
        QVERIFY(!memo->isEnabled());
        QCOMPARE(memo->text(), QStringLiteral("Memo1"));
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void toolButton_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("s1 move") << 1;
        QTest::newRow("s2 scale") << 2;
        QTest::newRow("s3 rotate") << 3;
        QTest::newRow("s4 rotate about a line") << 4;
    }

    void toolButton() {
        QFETCH(int, n);
        FormFixture fixture;
        auto* tool = fixture.control<QToolButton>(toolNames[n - 1]);
        QCOMPARE(tool->size(), QSize(33, 33));
        QVERIFY(tool->autoRaise());
        // No focus policy keeps the tool buttons out of the Tab chain checked above.
        QCOMPARE(tool->focusPolicy(), Qt::NoFocus);
        QVERIFY(!tool->isEnabled());
        QCOMPARE(tool->iconSize(), QSize(29, 29));

        const QImage glyph = toolGlyph(n);
        QCOMPARE(glyph.size(), QSize(29, 29));
        // The glyph's bottom-left pixel is taken as its background colour, which must be the grey
        // 214.
        const QRgb background = glyph.pixel(0, 28);
        QCOMPARE(colourName(background), colourName(qRgb(214, 214, 214)));
        int ink = 0;
        const QImage shown =
            tool->icon().pixmap(QSize(29, 29)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(29, 29));
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 29; ++x) {
                const bool isBackground = glyph.pixel(x, y) == background;
                ink += isBackground ? 0 : 1;
                // The background colour is transparent; every other pixel shows as drawn.
                QCOMPARE(qAlpha(shown.pixel(x, y)), isBackground ? 0 : 255);
                if (!isBackground)
                    QCOMPARE(qRgb(qRed(shown.pixel(x, y)), qGreen(shown.pixel(x, y)),
                                  qBlue(shown.pixel(x, y))),
                             glyph.pixel(x, y));
            }
        // At least one inked pixel, so a glyph of background alone fails.
        QVERIFY(ink > 0);
    }

    void startPosition() {
        FormFixture fixture;
        // Without the variable the default expectation assumes the 800 x 800 offscreen screen, so
        // the screen size is checked first to point a failure at the environment.
        if (qEnvironmentVariableIsEmpty("KVADRILON_START_POSITION"))
            QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 800));
        QCOMPARE(fixture.form().frameGeometry().topLeft(), expectedStartPosition());
    }

    // Pixel positions in Image1's picture after the cube loads. For each marker line the last
    // drawn pixel is one step short of its end point, which stays background, and the shared
    // origin is red because red is drawn last.
    void openDrawsTheModelAndMarker_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRgb>("colour");
        const QRgb black = qRgb(0, 0, 0);
        const QRgb blue = qRgb(0, 0, 255);
        const QRgb green = qRgb(0, 128, 0);
        const QRgb red = qRgb(255, 0, 0);
        const QRgb background = pictureBackground();
        QTest::newRow("corner 000") << QPoint(337, 270) << black;
        QTest::newRow("corner 100") << QPoint(257, 220) << black;
        QTest::newRow("corner 010") << QPoint(424, 220) << black;
        QTest::newRow("corner 001") << QPoint(337, 370) << black;
        QTest::newRow("marker origin, red drawn last") << QPoint(50, 425) << red;
        QTest::newRow("blue on its way") << QPoint(58, 430) << blue;
        QTest::newRow("blue last pixel") << QPoint(89, 449) << blue;
        QTest::newRow("blue end pixel left out") << QPoint(90, 450) << background;
        QTest::newRow("green on its way") << QPoint(50, 400) << green;
        QTest::newRow("green last pixel") << QPoint(50, 376) << green;
        QTest::newRow("green end pixel left out") << QPoint(50, 375) << background;
        QTest::newRow("red on its way") << QPoint(39, 431) << red;
        // Forty-four steps to the left, twenty-five down: column 7 is reached at row 449.
        QTest::newRow("red last pixel") << QPoint(7, 449) << red;
        QTest::newRow("red end pixel (6,450) left out") << QPoint(6, 450) << background;
        QTest::newRow("below the red last pixel") << QPoint(7, 450) << background;
    }

    void openDrawsTheModelAndMarker() {
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, colour);
        FormFixture fixture;
        // Tools stay disabled until a file is opened, and the open must raise no message.
        QVERIFY(toolsDisabled(fixture));
        fixture.openFile(examplePath("cube.asc"));
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(colourName(fixture.picture().pixel(pixel)), colourName(colour));
        QVERIFY(toolsEnabled(fixture));
    }

    // The picture of the cube, kept beside the test program for a look by eye.
    void openAcceptsTypedPaths_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("cube.asc");
        QTest::newRow("spaces") << QStringLiteral("kocka s medzerou.asc");
        QTest::newRow("non-ASCII") << QStringLiteral("žltá kocka.asc");
        QTest::newRow("upper-case extension") << QStringLiteral("KOCKA.ASC");
    }

    void openAcceptsTypedPaths() {
        QFETCH(QString, name);
        TemporaryFolder folder;
        // The cube's bytes are written under each name in a temporary folder; fileName must then
        // hold the path exactly as given, accents and upper-case extension included.
        const QString path = writeFile(folder, name, exampleBytes("cube.asc"));
        FormFixture fixture;
        fixture.openFile(path);
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(QString::fromStdString(fileName), path);
        QVERIFY(showsTheCube(fixture.picture()));
    }

    void failedOpenKeepsTheModel_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("suffix");
        const QString missing = QStringLiteral(" is not aviable !");
        const QString invalid = QStringLiteral(" is not valid 3D data file!");
        QByteArray minus = exampleBytes("pyramid.asc");
        // Replaces the first digit 0 of the pyramid file with a minus sign, keeping its length.
        minus[minus.indexOf('0')] = '-';
        QTest::newRow("missing file") << "missing.asc" << QByteArray() << false << missing;
        QTest::newRow("missing folder") << "no folder/x.asc" << QByteArray() << false << missing;
        QTest::newRow("missing non-ASCII name")
            << QString::fromUtf8("žltá kocka.asc") << QByteArray() << false << missing;
        QTest::newRow("empty file") << "empty.asc" << QByteArray() << true << invalid;
        QTest::newRow("letters") << "letters.asc" << QByteArray(72, 'a') << true << invalid;
        QTest::newRow("minus sign among digits") << "minus.asc" << minus << true << invalid;
        QTest::newRow("71 coordinates") << "short.asc" << QByteArray(71, '1') << true << invalid;
    }

    void failedOpenKeepsTheModel() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, suffix);
        TemporaryFolder folder;
        // Rows whose file does not exist only get a path inside the temporary folder; nothing is
        // written there.
        const QString path = exists ? writeFile(folder, name, content) : pathIn(folder, name);
        FormFixture fixture("cube.asc");
        const Points loaded = fixture.points();
        const QImage picture = fixture.picture();
        fixture.openFile(path);
        // Exactly one message, the path followed by the row's suffix; fileName takes the failed
        // path although the points and tools stay as they were.
        QCOMPARE(fixture.messages, QStringList{path + suffix});
        QCOMPARE(QString::fromStdString(fileName), path);
        QVERIFY(sameBits(fixture.points(), loaded));
        // The unchanged model is drawn again over itself.
        QVERIFY(fixture.picture() == picture);
        QVERIFY(toolsEnabled(fixture));
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("at start") << false;
        QTest::newRow("with the cube loaded") << true;
    }

    void cancelChangesNothing() {
        QFETCH(bool, loaded);
        FormFixture fixture;
        if (loaded)
            fixture.openFile(examplePath("cube.asc"));
        // Name, points and picture are captured after the optional open, so the cancelled dialog
        // is compared with whatever was current.
        const std::string name = fileName;
        const Points points = fixture.points();
        const QImage picture = fixture.picture();
        fixture.openAndCancel();
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(fileName, name);
        QVERIFY(sameBits(fixture.points(), points));
        QVERIFY(fixture.picture() == picture);
        // With no model both checks say the tools are off; with the cube they are on.
        QCOMPARE(toolsEnabled(fixture), loaded);
        QCOMPARE(toolsDisabled(fixture), !loaded);
    }

    // The second drawing lands on the first: wherever the octahedron alone leaves background,
    // the cube shows through; everywhere else the octahedron's pixels are on top.
    void secondOpenDrawsOverTheFirst() {
        // Each picture comes from its own fresh window, so no drawing carries over between them.
        const auto pictureOf = [](const QStringList& files) {
            FormFixture fixture;
            for (const QString& file : files)
                fixture.openFile(examplePath(file.toLatin1().constData()));
            return fixture.picture();
        };
        const QImage cube = pictureOf({"cube.asc"});
        const QImage octahedron = pictureOf({"octahedron.asc"});
        const QImage both = pictureOf({"cube.asc", "octahedron.asc"});
        QVERIFY(cube != octahedron);
        // Overlays every non-background pixel of the octahedron onto the cube picture; the
        // window's picture after both opens must equal it.
        QImage expected = cube;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (octahedron.pixel(x, y) != pictureBackground())
                    expected.setPixel(x, y, octahedron.pixel(x, y));
        QVERIFY(both == expected);
    }

    void closeEmptiesTheWindow_data() {
        QTest::addColumn<int>("shown");
        QTest::newRow("no panel shown") << 0;
        QTest::newRow("g1 shown") << 1;
        QTest::newRow("g2 shown") << 2;
        QTest::newRow("g3 shown") << 3;
        QTest::newRow("g4 shown") << 4;
    }

    void closeEmptiesTheWindow() {
        QFETCH(int, shown);
        FormFixture fixture("cube.asc");
        // A panel is shown first in every row but the first, to check that close hides whichever
        // was shown.
        if (shown > 0)
            fixture.click(toolNames[shown - 1]);
        const std::string name = fileName;
        const Points points = fixture.points();
        fixture.fileMenu(Qt::Key_C);
        for (const char* panel : panelNames) {
            QVERIFY2(fixture.control<QGroupBox>(panel)->isHidden(), panel);
            // isEnabledTo(nullptr) reads the panel's own flag, so the panels themselves must be
            // disabled, not merely hidden.
            QVERIFY2(!fixture.control<QGroupBox>(panel)->isEnabledTo(nullptr), panel);
        }
        QVERIFY(toolsDisabled(fixture));
        QCOMPARE(clearedMismatch(fixture.picture()), QString());
        // Close clears the picture to the framed background but leaves the points and fileName as
        // they were.
        QVERIFY(sameBits(fixture.points(), points));
        QCOMPARE(fileName, name);
        // Only File > Open brings the tools back.
        fixture.click("s1");
        QVERIFY(fixture.control<QGroupBox>("g1")->isHidden());
    }

    void toolButtonShowsOnlyItsPanel_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("n");
        QTest::newRow("s1 right after open") << 0 << 1;
        QTest::newRow("s1 over g2") << 2 << 1;
        QTest::newRow("s2 over g3") << 3 << 2;
        QTest::newRow("s3 over g4") << 4 << 3;
        QTest::newRow("s4 over g1") << 1 << 4;
    }

    void toolButtonShowsOnlyItsPanel() {
        QFETCH(int, before);
        QFETCH(int, n);
        FormFixture fixture("cube.asc");
        // A different panel is shown first in most rows, so switching away from it is also
        // checked.
        if (before > 0)
            fixture.click(toolNames[before - 1]);
        const QImage picture = fixture.picture();
        fixture.click(toolNames[n - 1]);
        for (int i = 1; i <= 4; ++i) {
            auto* panel = fixture.control<QGroupBox>(panelNames[i - 1]);
            // Exactly the n-th panel is visible and enabled; every other one is hidden and
            // disabled.
            QCOMPARE(panel->isVisible(), i == n);
            QCOMPARE(panel->isEnabled(), i == n);
        }
        // Switching panels must leave the picture unchanged.
        QVERIFY(fixture.picture() == picture);
        QVERIFY(toolsEnabled(fixture));
    }

    void repeatedToolButtonChangesNothing_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        // The texts include values that are not numbers, such as x1F and abc, so a second click
        // that reset or rewrote these fields would show in the comparison.
        QTest::newRow("s1") << 1 << QStringList{"edx", "edy", "edz"}
                            << QStringList{"12", "-3", "x1F"};
        QTest::newRow("s2") << 2 << QStringList{"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"}
                            << QStringList{"2", "0.5", "-1", "10.9", "0", "abc"};
        QTest::newRow("s3") << 3 << QStringList{"alfa", "beta", "gamma", "sx", "sy", "sz"}
                            << QStringList{"90", "45", "-30", "1", "2", "3"};
        // The fourth button fills its own fields again; only the picture is checked.
        QTest::newRow("s4") << 4 << QStringList() << QStringList();
    }

    void repeatedToolButtonChangesNothing() {
        QFETCH(int, n);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        FormFixture fixture("cube.asc");
        fixture.click(toolNames[n - 1]);
        for (qsizetype i = 0; i < fields.size(); ++i)
            fixture.typeInto(fields[i].toLatin1().constData(), texts[i]);
        // The fields are filled after the first click and the picture captured before the second,
        // so the second click is the only change measured.
        const QImage picture = fixture.picture();
        fixture.click(toolNames[n - 1]);
        for (qsizetype i = 0; i < fields.size(); ++i)
            QCOMPARE(fixture.control<QLineEdit>(fields[i].toLatin1().constData())->text(),
                     texts[i]);
        QVERIFY(fixture.control<QGroupBox>(panelNames[n - 1])->isVisible());
        QVERIFY(fixture.picture() == picture);
    }

    void closingReleasesTheModel_data() {
        QTest::addColumn<bool>("throughExit");
        QTest::newRow("File > Exit") << true;
        QTest::newRow("window closed") << false;
    }

    void closingReleasesTheModel() {
        QFETCH(bool, throughExit);
        FormFixture fixture("cube.asc");
        // The model pointer must be set while the cube is loaded and null once the window closes.
        QVERIFY(model);
        // Key E in the File menu picks Exit; the other row closes the window directly, and close()
        // must report success.
        if (throughExit)
            fixture.fileMenu(Qt::Key_E);
        else
            QVERIFY(fixture.form().close());
        QVERIFY(!fixture.form().isVisible());
        QCOMPARE(model, nullptr);
        // Nothing that comes late reaches a handler of the closed window. The menu bar's overflow
        // button only opens a popup of its own, which would wait for a click.
        for (QAbstractButton* button : fixture.form().findChildren<QAbstractButton*>())
            if (button->parent() != fixture.form().menuBar())
                button->click();
        // Every action is triggered as well, whatever it is bound to; afterwards the model pointer
        // must still be null.
        for (QAction* action : fixture.form().findChildren<QAction*>())
            action->trigger();
        QCOMPARE(model, nullptr);
    }

    // The path is shown as it stands, never read as markup; the box has no icon and one OK
    // button, itself without an icon.
    void messageBoxShowsTheTextAsItStandsWithOneOk() {
        TemporaryFolder folder;
        // A file name holding markup, an entity and two spaces; the message must repeat the path
        // character for character.
        const QString path = pathIn(folder, QStringLiteral("<b>x</b>  &amp;.asc"));
        FormFixture fixture;
        QString title;
        bool errorIcon = true;
        QStringList buttons;
        bool okIconNull = false;
        QPoint offCentre;
        fixture.answerMessage = [&](MessageBox& box) {
            title = box.windowTitle();
            // Any QLabel child is taken as an icon here, so the box must have none.
            errorIcon = !box.findChildren<QLabel*>().isEmpty();
            for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
                buttons << button->text();
            okIconNull = okButton(box)->icon().isNull();
            // Offset of the box's centre from the screen's centre, allowed at most one pixel in
            // total for rounding.
            offCentre = box.frameGeometry().center() - box.screen()->geometry().center();
            QTest::mouseClick(okButton(box), Qt::LeftButton);
        };
        fixture.openFile(path);
        QCOMPARE(fixture.messages, QStringList{path + " is not aviable !"});
        QCOMPARE(title, Application->Title());
        QCOMPARE(title, QStringLiteral("Windowtest"));
        QVERIFY(!errorIcon);
        QCOMPARE(buttons, QStringList{"OK"});
        QVERIFY(okIconNull);
        // Centred on the screen, not on the window.
        QVERIFY2(offCentre.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void messageBoxClosesOnKey_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("keypad Enter") << Qt::Key_Enter;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }

    void messageBoxClosesOnKey() {
        QFETCH(Qt::Key, key);
        TemporaryFolder folder;
        FormFixture fixture;
        bool focusInBox = false;
        bool closedByKey = false;
        fixture.answerMessage = [&](MessageBox& box) {
            QWidget* focus = QApplication::focusWidget();
            focusInBox = focus && (focus == &box || box.isAncestorOf(focus));
            // The key goes to the focused widget when it lies in the box, otherwise to the box
            // itself; the focus must in fact be inside it.
            QTest::keyClick(focusInBox ? focus : &box, key);
            closedByKey = !box.isVisible();
            // A box the key left open would keep the test waiting.
            if (!closedByKey)
                box.done(QDialog::Accepted);
        };
        fixture.openFile(pathIn(folder, QStringLiteral("missing.asc")));
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(focusInBox);
        QVERIFY(closedByKey);
    }

    void longMessageWrapsOnTheScreen_data() {
        QTest::addColumn<QString>("name");
        QString folders;
        // Twenty folder names of 16 or 17 characters give 330 characters of path before the file
        // name.
        for (int i = 0; i < 20; ++i)
            folders += QStringLiteral("folder%1abcdefgh/").arg(i);
        QTest::newRow("many folders") << folders + QStringLiteral("missing.asc");
        // A single 240-letter folder name that no line can hold whole, so it must be broken inside
        // the name.
        QTest::newRow("one long name")
            << QString(240, QLatin1Char('a')) + QStringLiteral("/missing.asc");
    }
    // A path far wider than the screen is wrapped onto several lines of a box that fits, broken
    // inside a name where no line could hold it whole.
    void longMessageWrapsOnTheScreen() {
        QFETCH(QString, name);
        TemporaryFolder folder;
        const QString path = pathIn(folder, name);
        FormFixture fixture;
        int lineHeights = 0;
        bool fits = false;
        fixture.answerMessage = [&](MessageBox& box) {
            // Box height divided by one line's height counts lines, buttons and margins together;
            // five or more is taken as wrapped.
            lineHeights = box.height() / box.fontMetrics().height();
            // The frame must lie wholly on the screen and the box be at most three fifths of the
            // screen wide, 480 pixels on an 800-pixel screen.
            fits = box.screen()->geometry().contains(box.frameGeometry()) &&
                   box.width() <= box.screen()->geometry().width() * 3 / 5;
            QTest::mouseClick(okButton(box), Qt::LeftButton);
        };
        fixture.openFile(path);
        QCOMPARE(fixture.messages, QStringList{path + " is not aviable !"});
        QVERIFY2(lineHeights >= 5, qPrintable(QString::number(lineHeights)));
        QVERIFY(fits);
    }

    void showExceptionShowsItsText() {
        FormFixture fixture;
        QString title;
        bool errorIcon = false;
        fixture.answerMessage = [&](MessageBox& box) {
            title = box.windowTitle();
            errorIcon = !box.findChildren<QLabel*>().isEmpty();
            QTest::mouseClick(okButton(box), Qt::LeftButton);
        };
        // Unlike a file message, this box is expected to show an icon, which the test detects as a
        // QLabel child.
        Application->ShowException(EConvertError("'q' is not a valid integer value"));
        QCOMPARE(fixture.messages, QStringList{"'q' is not a valid integer value"});
        QCOMPARE(title, Application->Title());
        QVERIFY(errorIcon);
    }

    void titleFromExecutable_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");
        // The name after the last slash is cut at its first full stop, its first letter kept as it
        // stands and the rest lowered: KVADRILON.EXE gives Kvadrilon, kvadrilon stays kvadrilon,
        // and a full stop in a folder name is ignored.
        QTest::newRow("no extension") << "/usr/bin/kvadrilon"
                                      << "kvadrilon";
        QTest::newRow("upper case with extension") << "C:/x/KVADRILON.EXE"
                                                   << "Kvadrilon";
        QTest::newRow("mixed case") << "/opt/bin/KvAdRiLoN"
                                    << "Kvadrilon";
        QTest::newRow("cut at the first full stop") << "my.prog.exe"
                                                    << "my";
        QTest::newRow("full stop in a folder") << "/opt/a.b/Prog"
                                               << "Prog";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("/home/ŽIVOT.exe") << QString::fromUtf8("Život");
    }

    void titleFromExecutable() {
        QFETCH(QString, executable);
        QFETCH(QString, title);
        // The :: prefix calls the free function, not this slot of the same name.
        QCOMPARE(::titleFromExecutable(executable), title);
    }

    void clearPictureFramesTheFill_data() {
        QTest::addColumn<bool>("drawFirst");
        QTest::newRow("at start-up") << false;
        QTest::newRow("over the drawn cube") << true;
    }

    void clearPictureFramesTheFill() {
        QFETCH(bool, drawFirst);
        FormFixture fixture;
        TCanvas& canvas = fixture.control<TImage>("Image1")->Canvas();
        if (drawFirst) {
            fixture.openFile(examplePath("cube.asc"));
            // The marker's red line is drawn last when the cube opens, so the pen is red before
            // clearPicture, which must set it back to black.
            QCOMPARE(canvas.penColor(), clRed);
            clearPicture();
        }
        // In both rows the picture must be the framed background and the pen black; at start-up no
        // clearing call is made, so the picture must already be in that state.
        QCOMPARE(clearedMismatch(fixture.picture()), QString());
        QCOMPARE(canvas.penColor(), clBlack);
    }
};

// The moc file included below is needed because WindowTest is declared with Q_OBJECT in this
// source file.
KVADRILON_WINDOW_TEST_MAIN(WindowTest)
#include "WindowTest.moc"
