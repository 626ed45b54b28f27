// View > Steps and Matrices through the real windows: the step list follows the history, the
// selected step shows its values and matrix, the copied texts are the matrices, the typed matrix
// is a step of its own, and the main window's picture is the same with the window shown or not.
#include "model/StepsFile.h"
#include "platform/Conversions.h"
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"
#include "windows/steps/MatrixView.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <string>

using namespace kv;

namespace {

// The user's decimal separator for as long as it lives.
struct DecimalSeparatorFor {
    explicit DecimalSeparatorFor(const std::string& separator) { setDecimalSeparator(separator); }
    ~DecimalSeparatorFor() { setDecimalSeparator("."); }
    DecimalSeparatorFor(const DecimalSeparatorFor&) = delete;
    DecimalSeparatorFor& operator=(const DecimalSeparatorFor&) = delete;
};

// The tab of that name, as a click on it shows it.
void showTab(const QString& name) {
    auto* tabs = part<QTabWidget>("stepTabs");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == name)
            tabs->setCurrentIndex(i);
}

QString labelText(const char* name) {
    auto* label = part<QLabel>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QAbstractItemModel* listModel() {
    return part<QListView>("stepList")->model();
}

QStringList listRows() {
    QStringList rows;
    for (int i = 0; i < listModel()->rowCount(); ++i)
        rows << listModel()->index(i, 0).data().toString();
    return rows;
}

QString selectedRow() {
    return part<QListView>("stepList")->currentIndex().data().toString();
}

void selectRow(int row) {
    part<QListView>("stepList")->setCurrentIndex(listModel()->index(row, 0));
}

QColor rowColour(int row) {
    const QVariant brush = listModel()->index(row, 0).data(Qt::ForegroundRole);
    return brush.isValid() ? brush.value<QBrush>().color()
                           : part<QListView>("stepList")->palette().color(QPalette::Text);
}

// The entries of the step's matrix as shown, row by row.
QStringList shownEntries(const char* view) {
    QStringList entries;
    auto* matrix = part<MatrixView>(view);
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c)
            entries
                << matrix->findChild<QLabel*>(QStringLiteral("entry%1%2").arg(row).arg(c))->text();
    return entries;
}

// A steps file of count translations by 1 in x, each line a step.
std::vector<FileStep> translations(int count) {
    std::string text = "kvadrilon-steps 1\n";
    for (int i = 0; i < count; ++i)
        text += "translate 1 0 0\n";
    return readStepsText(text);
}

// The main window's side panel, in screen coordinates.
QRect sidePanel(const QWidget& main) {
    const auto* panel = main.findChild<QWidget*>(QStringLiteral("Panel2"));
    return QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
}

} // namespace

class StepsWindowTest : public QObject {
    Q_OBJECT

    static void toggleStepsWindow(FormFixture& fixture) {
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        QTest::keyClick(&fixture.form(), Qt::Key_M, Qt::ControlModifier);
    }

    static void showSteps(FormFixture& fixture) {
        toggleStepsWindow(fixture);
        QVERIFY(stepsWindow() && stepsWindow()->isVisible());
    }

    static void translate(FormFixture& fixture, const QString& dx) {
        fixture.click("s1");
        fixture.typeFields({"edx", "edy", "edz"}, {dx, "0", "0"});
        fixture.click("Apply");
    }

    static void scale(FormFixture& fixture) {
        fixture.click("s2");
        fixture.typeFields({"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"},
                           {"2", "0.5", "1", "-150.7", "250", "350"});
        fixture.click("Button1");
    }

    static void rotate(FormFixture& fixture) {
        fixture.click("s3");
        fixture.typeFields({"alfa", "beta", "gamma"}, {"30.9", "0", "0"});
        fixture.click("Button2");
    }

    static void typeMatrix(const QStringList& rows) {
        for (int i = 0; i < 12; ++i)
            FormFixture::typeInto(
                part<QLineEdit>(qPrintable(QStringLiteral("typed%1%2").arg(i / 4).arg(i % 4))),
                rows[i]);
    }

private slots:
    // Start-up makes no Steps window; the first Ctrl+M does, off the main window's side panel,
    // and the next hides it; closing it unchecks the menu item.
    void showsAndHidesByTheMenuItem() {
        FormFixture fixture;
        QVERIFY(!stepsWindow());
        auto* item = fixture.control<QAction>("StepsAndMatrices1");
        showSteps(fixture);
        QVERIFY(item->isChecked());
        QCOMPARE(stepsWindow()->windowTitle(), QStringLiteral("Steps and Matrices"));
        QVERIFY(!stepsWindow()->frameGeometry().intersects(sidePanel(fixture.form())));
        toggleStepsWindow(fixture);
        QVERIFY(!stepsWindow()->isVisible());
        QVERIFY(!item->isChecked());
        showSteps(fixture);
        stepsWindow()->close();
        QVERIFY(!item->isChecked());
    }

    // One row a step, oldest first; undone steps stay after the mark of the current state, and
    // the newest done step is the one selected.
    void listFollowsTheHistory() {
        FormFixture fixture;
        showSteps(fixture);
        QCOMPARE(listRows(), QStringList{});
        fixture.openFile(examplePath("cube.asc"));
        translate(fixture, "10");
        scale(fixture);
        const QString open = QStringLiteral("Open cube.asc");
        const QString moved = QStringLiteral("M₁  Posúvanie (10, 0, 0)");
        const QString scaled = QStringLiteral("M₂  Škálovanie (2, 0.5, 1) about (-150, 250, 350)");
        const QString mark = QStringLiteral("— current state; undone steps below —");
        QCOMPARE(listRows(), (QStringList{open, moved, scaled}));
        QCOMPARE(selectedRow(), scaled);
        fixture.control<QAction>("Undo1")->trigger();
        QCOMPARE(listRows(), (QStringList{open, moved, mark, scaled}));
        QCOMPARE(selectedRow(), moved);
        QVERIFY(rowColour(3) != rowColour(1));
        fixture.control<QAction>("Redo1")->trigger();
        QCOMPARE(listRows(), (QStringList{open, moved, scaled}));
        fixture.control<QAction>("Undo1")->trigger();
        rotate(fixture);
        QCOMPARE(listRows(), (QStringList{open, moved,
                                          QStringLiteral("M₂  Otočenie (30°, 0°, 0°) about "
                                                         "(-100, 300, 400)")}));
        fixture.fileMenu(Qt::Key_C);
        QCOMPARE(listRows(), QStringList{});
    }

    // The selected step shows its name, its product of factors and its matrix; an earlier row
    // shows that step, and the composite up to it.
    void selectedStepShowsItsMatrixAndFactors() {
        FormFixture fixture("cube.asc");
        translate(fixture, "10");
        scale(fixture);
        showSteps(fixture);
        QCOMPARE(labelText("stepProduct"), QStringLiteral("M = T(c)·S(sx, sy, sz)·T(−c)"));
        QCOMPARE(shownEntries("stepMatrix"),
                 (QStringList{"2", "0", "0", "150", "0", "0.5", "0", "125", "0", "0", "1", "0", "0",
                              "0", "0", "1"}));
        showTab("Composite");
        QCOMPARE(labelText("compositeProduct"), QStringLiteral("M = M₂·M₁"));
        QCOMPARE(shownEntries("compositeMatrix")[3], QStringLiteral("170"));
        selectRow(1);
        QCOMPARE(labelText("compositeProduct"), QStringLiteral("M = M₁"));
        showTab("Step");
        QCOMPARE(labelText("stepName"), QStringLiteral("Posúvanie (10, 0, 0)"));
        QCOMPARE(labelText("stepProduct"), QStringLiteral("M = T(d)"));
        selectRow(0);
        QCOMPARE(labelText("stepProduct"), QStringLiteral("A new model: no matrix."));
    }

    // A point picked in the coordinates shows its worked product with the numbers.
    void coordinatesShowTheWorkedProduct() {
        FormFixture fixture("cube.asc");
        translate(fixture, "10");
        showSteps(fixture);
        showTab("Coordinates");
        auto* table = part<QTableWidget>("coordinates");
        QCOMPARE(table->rowCount(), 24);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("-150"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("-140"));
        QCOMPARE(table->item(0, 8)->text(), QStringLiteral("(329, 265)"));
        table->setCurrentCell(0, 0);
        QCOMPARE(labelText("workedProduct"),
                 QStringLiteral("M · (-150, 250, 320, 1)ᵀ = (-140, 250, 320, 1)ᵀ"));
    }

    // Ctrl+C copies the selected step's matrix, Ctrl+Shift+C the composite up to it, as exact
    // tab-separated text; the LaTeX button a bmatrix.
    void copiesTheMatrices() {
        FormFixture fixture("cube.asc");
        translate(fixture, "10");
        translate(fixture, "5");
        showSteps(fixture);
        QVERIFY(QTest::qWaitForWindowActive(stepsWindow()));
        auto* list = part<QListView>("stepList");
        list->setFocus();
        QClipboard* clipboard = QApplication::clipboard();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(),
                 QStringLiteral("1\t0\t0\t5\n0\t1\t0\t0\n0\t0\t1\t0\n0\t0\t0\t1\n"));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard->text(),
                 QStringLiteral("1\t0\t0\t15\n0\t1\t0\t0\n0\t0\t1\t0\n0\t0\t0\t1\n"));
        QTest::mouseClick(part<MatrixView>("stepMatrix")->findChild<QWidget*>("copyLatex"),
                          Qt::LeftButton);
        QVERIFY(clipboard->text().startsWith(QStringLiteral("\\begin{bmatrix}\n1 & 0 & 0 & 5")));
        // In a typed field, Ctrl+C is the field's own.
        showTab("Typed Matrix");
        auto* field = part<QLineEdit>("typed03");
        FormFixture::typeInto(field, "42");
        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("42"));
    }

    // A block of numbers on the clipboard, as Copy or a spreadsheet gives it, fills the typed
    // matrix by the Paste button or by Ctrl+V in a field; a block that is no matrix says why and
    // leaves the fields as they were.
    void pastedBlockFillsTheTypedMatrix_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("entry03");
        QTest::addColumn<QString>("message");
        QTest::newRow("a copied step by the button")
            << false << QStringLiteral("1\t0\t0\t5\n0\t1\t0\t0\n0\t0\t1\t0\n0\t0\t0\t1\n")
            << QStringLiteral("5") << QString();
        QTest::newRow("twelve numbers by Ctrl+V")
            << true << QStringLiteral("2; 0; 0; -7,5\r\n0 1 0 0\r\n0 0 1 0")
            << QStringLiteral("-7,5") << QString();
        QTest::newRow("eleven numbers by the button")
            << false << QStringLiteral("1 0 0 5 0 1 0 0 0 0 1") << QStringLiteral("0")
            << QStringLiteral("The pasted text holds 11 numbers; the matrix takes 12 or 16.");
    }

    void pastedBlockFillsTheTypedMatrix() {
        QFETCH(bool, byKey);
        QFETCH(QString, clipboard);
        QFETCH(QString, entry03);
        QFETCH(QString, message);
        // The separator of a Slovak desktop, for the rows that paste its numbers.
        const DecimalSeparatorFor separator(entry03.contains(QLatin1Char(',')) ? "," : ".");
        FormFixture fixture("cube.asc");
        showSteps(fixture);
        showTab("Typed Matrix");
        QApplication::clipboard()->setText(clipboard);
        if (byKey) {
            auto* field = part<QLineEdit>("typed11");
            field->setFocus();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::mouseClick(part<QPushButton>("pasteMatrix"), Qt::LeftButton);
        }
        QCOMPARE(part<QLineEdit>("typed03")->text(), entry03);
        QCOMPARE(part<QLineEdit>("typed11")->text(), QStringLiteral("1"));
        QCOMPARE(labelText("typedMessage"), message);
    }

    // A typed matrix is a step of its own, undoable; undoing every step and applying the
    // composite once gives the same model up to the single rounding.
    void typedMatrixIsAStep() {
        FormFixture fixture("cube.asc");
        const Points loaded = fixture.points();
        showSteps(fixture);
        showTab("Typed Matrix");
        typeMatrix({"2", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "-20"});
        QTest::mouseClick(part<QPushButton>("applyMatrix"), Qt::LeftButton);
        QCOMPARE(labelText("typedMessage"), QString());
        QCOMPARE(fixture.points()[0].x, 2 * loaded[0].x);
        QCOMPARE(fixture.points()[0].z, loaded[0].z - 20);
        QCOMPARE(selectedRow(), QStringLiteral("M₁  Matica"));
        fixture.control<QAction>("Undo1")->trigger();
        QVERIFY(sameBits(fixture.points(), loaded));

        translate(fixture, "10");
        rotate(fixture);
        const Points stepped = fixture.points();
        QTest::mouseClick(part<QPushButton>("useComposite"), Qt::LeftButton);
        fixture.control<QAction>("Undo1")->trigger();
        fixture.control<QAction>("Undo1")->trigger();
        QTest::mouseClick(part<QPushButton>("applyMatrix"), Qt::LeftButton);
        for (int i = 0; i < 24; ++i) {
            QVERIFY(std::fabs(fixture.points()[i].x - stepped[i].x) < 1e-3);
            QVERIFY(std::fabs(fixture.points()[i].y - stepped[i].y) < 1e-3);
            QVERIFY(std::fabs(fixture.points()[i].z - stepped[i].z) < 1e-3);
        }
    }

    // A typed matrix that cannot be applied changes nothing, and the window says why.
    void typedMatrixRefusals_data() {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        const QStringList identity{"1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0"};
        QStringList word = identity;
        word[6] = "abc";
        QStringList huge = identity;
        huge[0] = "1e38";
        QTest::newRow("a field that is not a number")
            << true << word << QStringLiteral("Row 2, column 3 is not a number.");
        QTest::newRow("a result beyond the single range")
            << true << huge
            << QStringLiteral("A point would lie beyond the single-precision range: nothing "
                              "changed.");
        QTest::newRow("no model loaded")
            << false << identity
            << QStringLiteral("No model is loaded: open one with File > Open.");
    }

    void typedMatrixRefusals() {
        QFETCH(bool, loaded);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        FormFixture fixture("cube.asc");
        if (!loaded)
            fixture.fileMenu(Qt::Key_C);
        const Points before = fixture.points();
        showSteps(fixture);
        showTab("Typed Matrix");
        typeMatrix(rows);
        QTest::mouseClick(part<QPushButton>("applyMatrix"), Qt::LeftButton);
        QCOMPARE(labelText("typedMessage"), message);
        QVERIFY(sameBits(fixture.points(), before));
        QCOMPARE(listRows().size(), loaded ? 1 : 0);
    }

    // Open Steps lists each step of the file in its line's place, the steps that move no point
    // included, so that the list's numbers are the file's.
    void replayListsEveryStepOfTheFile() {
        FormFixture fixture("cube.asc");
        const Points loaded = fixture.points();
        showSteps(fixture);
        fixture.form().lesson().replay(readStepsText("kvadrilon-steps 1\n"
                                                     "translate 0 0 0\n"
                                                     "scale 1 1 1 0 0 0\n"
                                                     "matrix 1 0 0 0 0 1 0 0 0 0 1 0\n"
                                                     "rotate 0 0 0 0 0 0\n"
                                                     "translate 5 0 0\n"));
        QCOMPARE(listRows().size(), 6);
        QCOMPARE(listRows()[1], QStringLiteral("M₁  Posúvanie (0, 0, 0)"));
        QCOMPARE(listRows()[3], QStringLiteral("M₃  Matica"));
        QCOMPARE(selectedRow(), QStringLiteral("M₅  Posúvanie (5, 0, 0)"));
        for (int undo = 0; undo < 5; ++undo)
            fixture.control<QAction>("Undo1")->trigger();
        QVERIFY(sameBits(fixture.points(), loaded));
        QCOMPARE(selectedRow(), QStringLiteral("Open cube.asc"));
    }

    // Whichever page shows, the window follows a replay once, to its newest step, with the list
    // scrolled to that step.
    void replayIsFollowedOnce_data() {
        QTest::addColumn<QString>("tab");
        QTest::newRow("the step page") << QStringLiteral("Step");
        QTest::newRow("the composite page") << QStringLiteral("Composite");
        QTest::newRow("the coordinates page") << QStringLiteral("Coordinates");
    }

    void replayIsFollowedOnce() {
        QFETCH(QString, tab);
        FormFixture fixture("cube.asc");
        showSteps(fixture);
        showTab(tab);
        QSignalSpy resets(listModel(), &QAbstractItemModel::modelReset);
        fixture.form().lesson().replay(translations(60));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(selectedRow(), QStringLiteral("M₆₀  Posúvanie (1, 0, 0)"));
        auto* list = part<QListView>("stepList");
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        showTab("Step");
        QCOMPARE(labelText("stepName"), QStringLiteral("Posúvanie (1, 0, 0)"));
        showTab("Composite");
        QCOMPARE(labelText("compositeProduct"), QStringLiteral("M = M₆₀·M₅₉·…·M₂·M₁ (60 steps)"));
        showTab("Coordinates");
        QCOMPARE(part<QTableWidget>("coordinates")->item(0, 3)->text(), QStringLiteral("-90"));
    }

    // Points are counted from 1, as the manual counts them, and the note says which way the
    // axis marker's arms point.
    void coordinatesCountPointsFromOne() {
        FormFixture fixture("cube.asc");
        showSteps(fixture);
        showTab("Coordinates");
        auto* table = part<QTableWidget>("coordinates");
        QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("1"));
        QCOMPARE(table->verticalHeaderItem(23)->text(), QStringLiteral("24"));
        QVERIFY2(labelText("coordinatesNote").contains(QStringLiteral("points 2k − 1 and 2k")),
                 qPrintable(labelText("coordinatesNote")));
        QVERIFY2(labelText("coordinatesNote").contains(QStringLiteral("−x, −y and −z")),
                 qPrintable(labelText("coordinatesNote")));
    }

    // The open row has no matrix, so Ctrl+C there copies none and leaves the clipboard alone, as
    // the page shows no Copy button for it.
    void copyOnTheOpenRowCopiesNothing() {
        FormFixture fixture("cube.asc");
        translate(fixture, "10");
        showSteps(fixture);
        QVERIFY(QTest::qWaitForWindowActive(stepsWindow()));
        auto* list = part<QListView>("stepList");
        list->setFocus();
        selectRow(0);
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("kept"));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("kept"));
        QVERIFY(!part<MatrixView>("stepMatrix")->isVisible());
    }

    // A singular matrix is applied and the window says what it did to the model.
    void singularMatrixSaysWhatItDid_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("the zero matrix")
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}
            << QStringLiteral("The zero matrix: every point collapsed onto the origin. Undo "
                              "takes it back.");
        QTest::newRow("no linear part but a translation")
            << QStringList{"0", "0", "0", "5", "0", "0", "0", "0", "0", "0", "0", "-2"}
            << QStringLiteral("Every point collapsed onto the one point (5, 0, -2). Undo "
                              "takes it back.");
        QTest::newRow("a projection onto a line")
            << QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}
            << QStringLiteral("A singular matrix (determinant 0): every point now lies on one "
                              "line. Undo takes it back.");
        QTest::newRow("a projection onto a plane")
            << QStringList{"1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0"}
            << QStringLiteral("A singular matrix (determinant 0): every point now lies on one "
                              "plane. Undo takes it back.");
    }

    void singularMatrixSaysWhatItDid() {
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        FormFixture fixture("cube.asc");
        showSteps(fixture);
        showTab("Typed Matrix");
        typeMatrix(rows);
        QTest::mouseClick(part<QPushButton>("applyMatrix"), Qt::LeftButton);
        QCOMPARE(labelText("typedMessage"), message);
        QCOMPARE(selectedRow(), QStringLiteral("M₁  Matica"));
    }

    // Every menu key works with the focus in the Steps window, as in the main window.
    void menuKeysWorkFromTheStepsWindow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+O opens a model") << int(Qt::Key_O);
        QTest::newRow("Ctrl+W closes the model") << int(Qt::Key_W);
        QTest::newRow("Ctrl+Q ends the program") << int(Qt::Key_Q);
    }

    void menuKeysWorkFromTheStepsWindow() {
        QFETCH(int, key);
        FormFixture fixture("cube.asc");
        showSteps(fixture);
        QVERIFY(QTest::qWaitForWindowActive(stepsWindow()));
        auto* list = part<QListView>("stepList");
        list->setFocus();
        fixture.answerNextDialog(examplePath("prism.asc"));
        QTest::keyClick(list, Qt::Key(key), Qt::ControlModifier);
        if (key == Qt::Key_O)
            QTRY_COMPARE(listRows().size(), 2);
        else if (key == Qt::Key_W)
            QCOMPARE(listRows(), QStringList{});
        else
            QVERIFY(!fixture.form().isVisible());
    }

    // Shown, the Steps window lies beside the main window, the pair centred, where both fit
    // side by side on the screen; where they do not, it keeps off the picture's panel. It is
    // as tall as the main window at least, and shows every point's row where the screen's
    // height allows, every column whole.
    void placedBesideTheMainWindow() {
        FormFixture fixture("cube.asc");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        showSteps(fixture);
        QVERIFY(QTest::qWaitForWindowExposed(stepsWindow()));
        const QRect main = fixture.form().frameGeometry();
        const QRect steps = stepsWindow()->frameGeometry();
        QVERIFY2(screen.contains(steps), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(steps.x())
                                                        .arg(steps.y())
                                                        .arg(steps.width())
                                                        .arg(steps.height())));
        if (main.width() + stepsWindow()->minimumWidth() <= screen.width()) {
            QVERIFY(!steps.intersects(main));
            QCOMPARE(steps.top(), main.top());
            const int left = std::min(main.left(), steps.left());
            const int right = std::max(main.right(), steps.right());
            QVERIFY(std::abs((left - screen.left()) - (screen.right() - right)) <= 1);
        } else {
            QVERIFY(!steps.intersects(sidePanel(fixture.form())));
        }
        QVERIFY(steps.height() >= std::min(main.height(), screen.height()));
        showTab("Coordinates");
        auto* table = part<QTableWidget>("coordinates");
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        if (steps.height() < screen.height())
            QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    }

    // The Steps window is a window of its own: the main picture is the same pixel for pixel.
    void mainPictureIsTheSameWithTheWindowShown() {
        FormFixture fixture("cube.asc");
        rotate(fixture);
        const QImage hidden = fixture.picture();
        showSteps(fixture);
        QCOMPARE(fixture.picture(), hidden);
        rotate(fixture);
        const QImage shownAfter = fixture.picture();
        toggleStepsWindow(fixture);
        fixture.control<QAction>("Undo1")->trigger();
        fixture.control<QAction>("Redo1")->trigger();
        QCOMPARE(fixture.picture(), shownAfter);
    }
};

KVADRILON_WINDOW_TEST_MAIN(StepsWindowTest)
#include "StepsWindowTest.moc"
