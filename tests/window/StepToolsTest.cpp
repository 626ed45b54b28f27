// The Steps window's tools through the real windows: a step played as motion leaves the model,
// the history and the fields as they were and ends on the current picture; Compare Order shows
// the other order in grey; the saves write files that read back; saved steps replay.
#include "export/PictureFile.h"
#include "model/StepsFile.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/TImage.h"
#include "window/FormFixture.h"
#include "window/StepsWindowParts.h"
#include "window/WindowTestMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace kv;

namespace {

QStringList listRows() {
    const QAbstractItemModel* list = part<QListView>("stepList")->model();
    QStringList rows;
    for (int i = 0; i < list->rowCount(); ++i)
        rows << list->index(i, 0).data().toString();
    return rows;
}

QStringList fieldTexts(const FormFixture& fixture) {
    QStringList texts;
    for (const QLineEdit* field : fixture.form().findChildren<QLineEdit*>())
        texts << field->text();
    return texts;
}

bool hasColour(const QImage& image, TColor color) {
    const QRgb rgb = rgbOf(color);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgb)
                return true;
    return false;
}

// The two products of Compare Order, the one as done first, as their titles name them.
QList<QWidget*> comparedProducts() {
    QList<QWidget*> views;
    for (const char* role : {"(as done)", "(the other order)"})
        for (QLabel* title : stepsWindow()->findChildren<QLabel*>(QStringLiteral("matrixTitle")))
            if (title->isVisible() && title->text().endsWith(QLatin1String(role)))
                views << title->parentWidget();
    return views;
}

QString titleOf(const QWidget* product) {
    return product->findChild<QLabel*>(QStringLiteral("matrixTitle"))->text();
}

// Whether the whole of the widget is on the screen: inside its window, nothing of it clipped.
bool wholeShown(const QWidget* widget) {
    return widget->isVisible() && widget->visibleRegion() == QRegion(widget->rect()) &&
           widget->window()->rect().contains(
               QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()));
}

// Answers the next question box with the button of this text, keeping its caption and text.
class QuestionAnswer {
public:
    explicit QuestionAnswer(const QString& button) : button(button) {
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [this] { answer(); });
        watch.start();
    }

    QString caption;
    QString text;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow())
            return;
        caption = box->windowTitle();
        text = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == button)
                QTest::mouseClick(b, Qt::LeftButton);
    }

    QString button;
    QTimer watch;
};

const QString noModel = QStringLiteral("No model is loaded: open one with File > Open.");

} // namespace

class StepToolsTest : public QObject {
    Q_OBJECT

    static void showSteps(FormFixture& fixture) {
        fixture.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.form()));
        QTest::keyClick(&fixture.form(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(stepsWindow() && stepsWindow()->isVisible());
    }

    static void translate(FormFixture& fixture, const QString& dx, const QString& dy) {
        fixture.click("s1");
        fixture.typeFields({"edx", "edy", "edz"}, {dx, dy, "0"});
        fixture.click("Apply");
    }

    static void rotate(FormFixture& fixture, const QString& alpha) {
        fixture.click("s3");
        fixture.typeFields({"alfa", "beta", "gamma"}, {alpha, "0", "0"});
        fixture.click("Button2");
    }

    static void rotateAboutLine(FormFixture& fixture, const QString& angle) {
        fixture.click("s4");
        fixture.typeInto("os", angle);
        fixture.click("Button3");
    }

    static void clickTool(const char* name) {
        QTest::mouseClick(part<QPushButton>(name), Qt::LeftButton);
    }

    static void scale(FormFixture& fixture, const QString& factor) {
        fixture.click("s2");
        fixture.typeFields({"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"},
                           {factor, factor, factor, "0", "0", "0"});
        fixture.click("Button1");
    }

    // Clicks the history entry's row in the step list.
    static void selectEntry(int entry) {
        auto* list = part<QListView>("stepList");
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data(Qt::UserRole).toInt() == entry) {
                list->scrollTo(index);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(index).center());
                return;
            }
        }
        QFAIL("no such entry in the list");
    }

    static QString toolsMessage() { return part<QLabel>("toolsMessage")->text(); }

private slots:
    // A rotation about a line played: a frame between the start and the end is drawn, and at the
    // end the picture is the current one again, pixel for pixel; nothing of the model changed.
    void playingEndsOnTheCurrentPictureAndChangesNothing() {
        FormFixture fixture("cube.asc");
        rotateAboutLine(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        const Points points = fixture.points();
        const QStringList rows = listRows();
        const QStringList fields = fieldTexts(fixture);

        clickTool("play");
        QTRY_VERIFY_WITH_TIMEOUT(fixture.picture() != current, 2000);
        QCOMPARE(part<QPushButton>("play")->text(), QStringLiteral("Stop"));
        QVERIFY(hasColour(fixture.picture(), clRed));
        QTRY_COMPARE_WITH_TIMEOUT(part<QPushButton>("play")->text(), QStringLiteral("&Play"), 5000);

        QCOMPARE(fixture.picture(), current);
        QVERIFY(sameBits(fixture.points(), points));
        QCOMPARE(listRows(), rows);
        QCOMPARE(fieldTexts(fixture), fields);
    }

    // The slider at 0 % shows the picture before the step, at 100 % the picture after it.
    void theSlidersEndsAreThePicturesBeforeAndAfter() {
        FormFixture fixture("cube.asc");
        translate(fixture, "1", "0");
        const QImage before = fixture.picture();
        rotate(fixture, "40");
        const QImage after = fixture.picture();
        showSteps(fixture);
        auto* slider = part<QSlider>("motionSlider");
        slider->setValue(50);
        QVERIFY(fixture.picture() != before && fixture.picture() != after);
        slider->setValue(0);
        QCOMPARE(fixture.picture(), before);
        slider->setValue(100);
        QCOMPARE(fixture.picture(), after);
        // Esc ends the frame shown.
        slider->setValue(30);
        QTest::keyClick(stepsWindow(), Qt::Key_Escape);
        QCOMPARE(fixture.picture(), after);
        QCOMPARE(slider->value(), 0);
    }

    void escStopsPlaying() {
        FormFixture fixture("cube.asc");
        rotate(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        clickTool("play");
        QTRY_VERIFY_WITH_TIMEOUT(fixture.picture() != current, 2000);
        QTest::keyClick(stepsWindow(), Qt::Key_Escape);
        QCOMPARE(part<QPushButton>("play")->text(), QStringLiteral("&Play"));
        QCOMPARE(fixture.picture(), current);
    }

    // With View > Animate Commands on, the step is done at once, then played, and the picture
    // ends as the command without motion leaves it; the Steps window is not needed for it.
    void animatedCommandIsDoneAtOnceThenPlayed() {
        FormFixture fixture("cube.asc");
        auto* animate = fixture.control<QAction>("AnimateCommands1");
        QVERIFY(!animate->isChecked());
        rotate(fixture, "90");
        const QImage end = fixture.picture();
        const Points endPoints = fixture.points();
        fixture.control<QAction>("Undo1")->trigger();

        animate->setChecked(true);
        rotate(fixture, "90");
        QVERIFY(sameBits(fixture.points(), endPoints));
        QVERIFY(fixture.control<QAction>("Undo1")->isEnabled());
        QVERIFY(fixture.picture() != end);
        QTRY_COMPARE_WITH_TIMEOUT(fixture.picture(), end, 5000);
        QVERIFY(!stepsWindow());
    }

    void compareOrder_data() {
        QTest::addColumn<bool>("commutes");
        QTest::newRow("two translations commute: the grey model is the black one") << true;
        QTest::newRow("a translation and a rotation do not: the grey model differs") << false;
    }
    void compareOrder() {
        QFETCH(bool, commutes);
        FormFixture fixture("cube.asc");
        translate(fixture, "0", "100");
        if (commutes)
            translate(fixture, "100", "-50");
        else
            rotate(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        clickTool("compareOrder");
        QCOMPARE(fixture.picture() == current, commutes);
        QCOMPARE(hasColour(fixture.picture(), clGray), !commutes);
        QCOMPARE(part<QLabel>("comparisonNote")->text().contains("does not matter"), commutes);
        clickTool("compareOrder");
        QCOMPARE(fixture.picture(), current);
    }

    // Compared after a rotation about a line, the picture keeps the step's red line over the grey
    // model: every pixel red without the comparison stays red.
    void compareOrderKeepsTheRedLine() {
        FormFixture fixture("cube.asc");
        translate(fixture, "0", "100");
        rotateAboutLine(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        QVERIFY(hasColour(current, clRed));
        clickTool("compareOrder");
        const QImage compared = fixture.picture();
        QVERIFY(hasColour(compared, clGray));
        const QRgb red = rgbOf(clRed);
        for (int y = 0; y < current.height(); ++y)
            for (int x = 0; x < current.width(); ++x)
                if (current.pixel(x, y) == red)
                    QVERIFY2(compared.pixel(x, y) == red,
                             qPrintable(QStringLiteral("(%1, %2) is not red").arg(x).arg(y)));
    }

    // The products are named after the two steps compared, as the list names their matrices.
    void compareOrderNamesTheStepsCompared_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("the newest of four steps: M4 after M3")
            << 4 << QStringList{"M₄·M₃ (as done)", "M₃·M₄ (the other order)"};
        QTest::newRow("the second step: M2 after M1")
            << 2 << QStringList{"M₂·M₁ (as done)", "M₁·M₂ (the other order)"};
    }
    void compareOrderNamesTheStepsCompared() {
        QFETCH(int, entry);
        QFETCH(QStringList, titles);
        FormFixture fixture("cube.asc");
        translate(fixture, "0", "100");
        rotate(fixture, "30");
        translate(fixture, "10", "0");
        rotate(fixture, "60");
        showSteps(fixture);
        selectEntry(entry);
        clickTool("compareOrder");
        QStringList shown;
        for (const QWidget* product : comparedProducts())
            shown << titleOf(product);
        QCOMPARE(shown, titles);
    }

    // Both products are shown whole, their copy buttons included, in the window as placed on
    // the screen and at the narrowest the window can be: side by side where the window is wide
    // enough for both, else one above the other.
    void compareOrderShowsBothProductsWhole_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("as placed beside the main window") << 0;
        QTest::newRow("at the window's narrowest: one above the other") << 1;
        QTest::newRow("wide enough for both: side by side") << 1600;
    }
    void compareOrderShowsBothProductsWhole() {
        QFETCH(int, width);
        FormFixture fixture("cube.asc");
        translate(fixture, "-150", "100");
        rotate(fixture, "33");
        showSteps(fixture);
        if (width > 0)
            stepsWindow()->resize(width, stepsWindow()->height());
        clickTool("compareOrder");
        const QList<QWidget*> products = comparedProducts();
        QCOMPARE(products.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(wholeShown(products[0]) && wholeShown(products[1]), 2000);
        for (const QWidget* product : products) {
            QVERIFY(product->width() >= product->sizeHint().width());
            for (const char* button : {"copyText", "copyLatex"})
                QVERIFY2(wholeShown(product->findChild<QWidget*>(QLatin1String(button))),
                         qPrintable(titleOf(product) + " " + button));
        }
        if (width > 0)
            QTRY_COMPARE_WITH_TIMEOUT(products[0]->y() == products[1]->y(), width > 1, 2000);
    }

    // The note says what the picture shows: whether the order matters, whether the difference
    // can be seen at all, and whether the black model is the current one, after steps done
    // later or with the compared step undone.
    void comparisonNoteSaysWhatThePictureShows_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("undo");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("unsaid");
        QTest::newRow("a rotation after a translation: the grey model differs")
            << "rotate" << 0 << false << "The grey model shows the other order."
            << "not the current model";
        QTest::newRow("a slight scaling after a translation: the difference does not show")
            << "scale" << 0 << false << "less than a pixel"
            << "grey model shows";
        QTest::newRow("an undone step: the black model is not the current one")
            << "rotate" << 0 << true << "M₂, which is undone, not the current model"
            << "does not show";
        QTest::newRow("an earlier step: the black model is not the current one")
            << "rotate" << 1 << false << "after M₂, not the current model"
            << "undone";
    }
    void comparisonNoteSaysWhatThePictureShows() {
        QFETCH(QString, second);
        QFETCH(int, after);
        QFETCH(bool, undo);
        QFETCH(QString, said);
        QFETCH(QString, unsaid);
        FormFixture fixture("cube.asc");
        // A rotation about the x axis does not commute with a translation across it.
        translate(fixture, "1", second == "rotate" ? "100" : "0");
        if (second == "rotate")
            rotate(fixture, "90");
        else
            scale(fixture, "1.01");
        for (int i = 0; i < after; ++i)
            translate(fixture, "5", "5");
        if (undo)
            fixture.control<QAction>("Undo1")->trigger();
        showSteps(fixture);
        selectEntry(2);
        clickTool("compareOrder");
        const QString note = part<QLabel>("comparisonNote")->text();
        QVERIFY2(note.contains(said), qPrintable(note));
        QVERIFY2(!note.contains(unsaid), qPrintable(note));
    }

    // Save Picture saves what the picture shows, and leaves it shown: the comparison with its
    // grey model, a frame of the slider.
    void savePictureSavesWhatIsShown_data() {
        QTest::addColumn<bool>("comparing");
        QTest::newRow("the comparison, grey model included") << true;
        QTest::newRow("a frame of the slider") << false;
    }
    void savePictureSavesWhatIsShown() {
        QFETCH(bool, comparing);
        FormFixture fixture("cube.asc");
        translate(fixture, "0", "100");
        rotate(fixture, "90");
        showSteps(fixture);
        const QImage current = fixture.picture();
        if (comparing)
            clickTool("compareOrder");
        else
            part<QSlider>("motionSlider")->setValue(40);
        const QImage shown = fixture.picture();
        QVERIFY(shown != current);
        TemporaryFolder folder;
        const QString png = pathIn(folder, "shown.png");
        fixture.answerNextDialog(png);
        clickTool("savePicture");
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), shown);
        QCOMPARE(fixture.picture(), shown);
        QCOMPARE(hasColour(shown, clGray), comparing);
        const QString svg = pathIn(folder, "shown.svg");
        fixture.answerNextDialog(svg);
        clickTool("savePicture");
        QCOMPARE(readBytes(svg).contains("stroke=\"#808080\""), comparing);
        QCOMPARE(part<QPushButton>("compareOrder")->isChecked(), comparing);
    }

    // The message line says the last outcome only while it is true: what changes the history or
    // the model loaded clears it.
    void theMessageLineEndsWithWhatMadeItTrue_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a command") << "command";
        QTest::newRow("Undo") << "undo";
        QTest::newRow("File > Open of another model") << "open";
        QTest::newRow("File > Close") << "close";
    }
    void theMessageLineEndsWithWhatMadeItTrue() {
        QFETCH(QString, change);
        FormFixture fixture("cube.asc");
        rotate(fixture, "30");
        showSteps(fixture);
        TemporaryFolder folder;
        fixture.answerNextDialog(pathIn(folder, "saved.png"));
        clickTool("savePicture");
        QVERIFY(toolsMessage().startsWith("Saved "));
        if (change == "command")
            translate(fixture, "1", "1");
        else if (change == "undo")
            fixture.control<QAction>("Undo1")->trigger();
        else if (change == "open")
            fixture.openFile(examplePath("cube.asc"));
        else
            fixture.fileMenu(Qt::Key_C);
        QCOMPARE(toolsMessage(), QString());
    }

    // The line's height is kept from the start: a message does not move the buttons.
    void aMessageMovesNoButton() {
        FormFixture fixture("cube.asc");
        rotate(fixture, "30");
        showSteps(fixture);
        QWidget* window = stepsWindow();
        const auto placeOf = [window](const char* name) {
            return part<QPushButton>(name)->mapTo(window, QPoint(0, 0));
        };
        const QPoint compare = placeOf("compareOrder");
        const QPoint save = placeOf("savePicture");
        selectEntry(0);
        clickTool("play");
        QVERIFY(!toolsMessage().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(placeOf("compareOrder"), compare);
        QCOMPARE(placeOf("savePicture"), save);
    }

    // With no model loaded the saves of the picture and the worksheet refuse alike, with an error
    // box and no dialog; no file is written.
    void savesRefuseWithoutAModel_data() {
        QTest::addColumn<QString>("tool");
        QTest::newRow("Save Picture") << "savePicture";
        QTest::newRow("Save Worksheet") << "saveWorksheet";
    }
    void savesRefuseWithoutAModel() {
        QFETCH(QString, tool);
        FormFixture fixture;
        showSteps(fixture);
        TemporaryFolder folder;
        const QString path = pathIn(folder, "nothing.png");
        bool asked = false;
        fixture.seeDialog = [&](QFileDialog&) { asked = true; };
        fixture.answerNextDialog(path);
        clickTool(tool.toLatin1().constData());
        QCOMPARE(fixture.messages, QStringList{noModel});
        QVERIFY(!asked);
        QVERIFY(QDir(pathIn(folder, "")).isEmpty());
    }

    // A typed name without an extension gets the kind's; one of another kind is refused whole.
    void savesKeepTheKindsExtension_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Save Picture adds .png to a bare name") << "savePicture"
                                                               << "shot"
                                                               << "shot.png" << QString();
        QTest::newRow("Save Picture refuses .txt")
            << "savePicture"
            << "shot.txt" << QString()
            << "shot.txt: the picture is a .png or a .svg file; nothing was saved.";
        QTest::newRow("Save Worksheet adds .pdf to a bare name") << "saveWorksheet"
                                                                 << "sheet"
                                                                 << "sheet.pdf" << QString();
        QTest::newRow("Save Worksheet refuses .png")
            << "saveWorksheet"
            << "sheet.png" << QString()
            << "sheet.png: the worksheet is a .pdf file; nothing was saved.";
    }
    void savesKeepTheKindsExtension() {
        QFETCH(QString, tool);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, refusal);
        FormFixture fixture("cube.asc");
        rotate(fixture, "30");
        showSteps(fixture);
        TemporaryFolder folder;
        fixture.answerNextDialog(pathIn(folder, typed));
        clickTool(tool.toLatin1().constData());
        const QStringList files = QDir(pathIn(folder, "")).entryList(QDir::Files);
        if (refusal.isEmpty()) {
            QCOMPARE(files, QStringList{written});
            QCOMPARE(toolsMessage(), "Saved " + pathIn(folder, written));
        } else {
            QCOMPARE(files, QStringList());
            QCOMPARE(fixture.messages, QStringList{pathIn(folder, refusal)});
            QCOMPARE(toolsMessage(), QString());
        }
    }

    // The picture saved as PNG is the picture shown; as SVG it reads back as 615 x 495.
    void savedPicturesReadBack() {
        FormFixture fixture("cube.asc");
        rotateAboutLine(fixture, "45");
        showSteps(fixture);
        TemporaryFolder folder;
        const QString png = pathIn(folder, "picture.png");
        fixture.answerNextDialog(png);
        clickTool("savePicture");
        QCOMPARE(part<QLabel>("toolsMessage")->text(), "Saved " + png);
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), fixture.picture());
        const QString svg = pathIn(folder, "picture.svg");
        fixture.answerNextDialog(svg);
        clickTool("savePicture");
        QVERIFY(readBytes(svg).contains("stroke=\"#ff0000\""));
    }

    // A save's dialog starts beside the model, offering its name with the kind's extension; the
    // next one starts in the folder of the last file chosen.
    void saveDialogsStartBesideTheModelThenTheLastFile() {
        FormFixture fixture("cube.asc");
        rotate(fixture, "30");
        showSteps(fixture);
        QString folder;
        QString name;
        fixture.seeDialog = [&](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        };
        clickTool("savePicture");
        QCOMPARE(folder, QDir(examplePath("")).absolutePath());
        QCOMPARE(name, QStringLiteral("cube.png"));
        TemporaryFolder work;
        fixture.answerNextDialog(pathIn(work, "mine.pdf"));
        clickTool("saveWorksheet");
        QVERIFY(QFile::exists(pathIn(work, "mine.pdf")));
        clickTool("saveSteps");
        QCOMPARE(folder, QDir(pathIn(work, "")).absolutePath());
        QCOMPARE(name, QStringLiteral("cube.ksteps"));
    }

    // The worksheet's text holds every step's name.
    void savedWorksheetHoldsTheSteps() {
        FormFixture fixture("cube.asc");
        translate(fixture, "10", "0");
        rotate(fixture, "30");
        showSteps(fixture);
        TemporaryFolder folder;
        const QString pdf = pathIn(folder, "worksheet.pdf");
        fixture.answerNextDialog(pdf);
        clickTool("saveWorksheet");
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(20000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Posúvanie (10, 0, 0)")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Otočenie (30°, 0°, 0°) about (-100, 300, 400)")));
        QVERIFY(text.contains(QStringLiteral("cube.asc")));
    }

    // The steps saved and opened in a fresh start replay to the same points, each a step, and
    // end on the picture the typed steps left, the red line of the last one included.
    void savedStepsReplayInAFreshStart() {
        TemporaryFolder folder;
        const QString steps = pathIn(folder, "work.ksteps");
        Points done;
        QImage donePicture;
        {
            FormFixture fixture("cube.asc");
            translate(fixture, "10", "-3");
            fixture.click("s2");
            fixture.typeFields({"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"},
                               {"0.1", "3.3", "1", "-150.7", "250", "350"});
            fixture.click("Button1");
            rotateAboutLine(fixture, "45.9");
            done = fixture.points();
            donePicture = fixture.picture();
            showSteps(fixture);
            fixture.answerNextDialog(steps);
            clickTool("saveSteps");
        }
        QVERIFY(readBytes(steps).startsWith("kvadrilon-steps 1\ntranslate 10 -3 0\nscale 0.1 3.3"));
        FormFixture fixture("cube.asc");
        showSteps(fixture);
        fixture.answerNextDialog(steps);
        clickTool("openSteps");
        QVERIFY(sameBits(fixture.points(), done));
        QCOMPARE(fixture.picture(), donePicture);
        QCOMPARE(listRows().size(), 4);
        fixture.control<QAction>("Undo1")->trigger();
        QCOMPARE(listRows().size(), 5);
    }

    // A bad file is refused whole, naming the line; with no model loaded nothing is replayed.
    void badStepsAreRefusedWhole() {
        TemporaryFolder folder;
        const QString bad =
            writeFile(folder, "bad.ksteps", "kvadrilon-steps 1\ntranslate 1 2 3\nturn 1 2 3\n");
        FormFixture fixture;
        showSteps(fixture);
        fixture.answerNextDialog(bad);
        clickTool("openSteps");
        QCOMPARE(
            fixture.messages,
            QStringList{bad + ": line 3: unknown kind of step \"turn\"; nothing was applied."});
        const QString good =
            writeFile(folder, "good.ksteps", "kvadrilon-steps 1\ntranslate 1 2 3\n");
        fixture.answerNextDialog(good);
        clickTool("openSteps");
        QCOMPARE(fixture.messages.back(),
                 QStringLiteral("No model is loaded: open one with File > Open."));
        fixture.openFile(examplePath("cube.asc"));
        const Points loaded = fixture.points();
        fixture.answerNextDialog(bad);
        clickTool("openSteps");
        QVERIFY(sameBits(fixture.points(), loaded));
        QCOMPARE(listRows().size(), 1);
    }

    // Steps beyond what the undo history keeps are replayed only when the user says so, and
    // what the list kept is said.
    void stepsBeyondTheHistorysCapacityAreAskedAbout_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Replay: every step done, the newest kept") << "Replay";
        QTest::newRow("Cancel: nothing done") << "Cancel";
    }
    void stepsBeyondTheHistorysCapacityAreAskedAbout() {
        QFETCH(QString, answer);
        TemporaryFolder folder;
        QByteArray text = "kvadrilon-steps 1\n";
        for (int i = 0; i < 1001; ++i)
            text += "translate 1 0 0\n";
        const QString steps = writeFile(folder, "long.ksteps", text);
        FormFixture fixture("cube.asc");
        showSteps(fixture);
        const Points loaded = fixture.points();
        QuestionAnswer question(answer);
        fixture.answerNextDialog(steps);
        clickTool("openSteps");
        QCOMPARE(question.caption, Application->Title());
        QVERIFY2(question.text.contains("1001 steps") && question.text.contains("newest 1000"),
                 qPrintable(question.text));
        if (answer == "Replay") {
            QCOMPARE(fixture.points()[0].x, loaded[0].x + 1001);
            QCOMPARE(listRows().size(), 1000);
            QCOMPARE(toolsMessage(),
                     "Replayed 1001 steps from " + steps + "; the list keeps the newest 1000.");
        } else {
            QVERIFY(sameBits(fixture.points(), loaded));
            QCOMPARE(listRows().size(), 1);
            QCOMPARE(toolsMessage(), QString());
        }
    }
};

KVADRILON_WINDOW_TEST_MAIN(StepToolsTest)
#include "StepToolsTest.moc"
