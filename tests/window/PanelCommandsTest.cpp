// The four panels' commands through the real window: typed texts reach the commands, a command
// redraws the picture, and a text or a fault that stops a command leaves model and picture alone.
#include "platform/Conversions.h"
#include "platform/qt/TImage.h"
#include "platform/qt/TMemo.h"
#include "support/PointDistance.h"
#include "window/FormFixture.h"
#include "window/Superimposed.h"
#include "window/WindowTestMain.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <array>
#include <bit>
#include <cmath>
#include <functional>

using namespace kv;

namespace {

using PointMap = std::function<Point3D(Point3D)>;

// Builds the expected model by applying map to each point of the given model in order, so a test
// can compare it bit for bit with sameBits against what the command produced.
Points mapped(const Points& points, const PointMap& map) {
    Points result;
    std::transform(points.begin(), points.end(), result.begin(), map);
    return result;
}

// Each list is in the order that typeFields pairs with the texts of a data row: for scaling, the
// three factors and then the centre's x, y and z; for rotation, three angles and then the centre;
// for a line, point A, point B and the angle "os".
const QStringList translationFields{"edx", "edy", "edz"};
const QStringList scalingFields{"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"};
const QStringList rotationFields{"alfa", "beta", "gamma", "sx", "sy", "sz"};
const QStringList lineFields{"xx", "xy", "xz", "yx", "yy", "yz", "os"};

// Moves p away from centre by factor on each axis, e.g. x = -100 with factor 2 and centre -150
// gives (-100 + 150) * 2 - 150 = -50, while a point at the centre stays where it is.
Point3D scaledAbout(Point3D p, Point3D factor, Point3D centre) {
    return {(p.x - centre.x) * factor.x + centre.x, (p.y - centre.y) * factor.y + centre.y,
            (p.z - centre.z) * factor.z + centre.z};
}

// What the screen shows of the picture control, once its pending repaints are done.
QImage pictureOnScreen(FormFixture& fixture) {
    // Repaints still queued would otherwise leave the grab showing an older picture.
    QCoreApplication::processEvents();
    auto* image = fixture.control<TImage>("Image1");
    // grabWindow takes coordinates relative to the form's window, so the image's top-left corner
    // is mapped into form coordinates first.
    const QPoint at = image->mapTo(&fixture.form(), QPoint(0, 0));
    return fixture.form()
        .screen()
        ->grabWindow(fixture.form().winId(), at.x(), at.y(), image->width(), image->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage pictureDrawn(FormFixture& fixture) {
    // Both pictures are converted to RGB32, so QTRY_COMPARE compares pixels rather than formats.
    return fixture.control<TImage>("Image1")->picture().convertToFormat(QImage::Format_RGB32);
}

int traceLineCount(FormFixture& fixture) {
    return fixture.control<TMemo>("Memo1")->lineCount();
}

} // namespace

class PanelCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Restores the full stop after every test, so a test that switches to a comma separator cannot
    // change how later tests parse their texts.
    void cleanup() { setDecimalSeparator("."); }

    void translation_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Point3D>("offset");
        // Fields that still hold zero give a command that moves nothing but still redraws; "$1F"
        // and "x1F" are read as hexadecimal 31, and a leading blank is accepted.
        QTest::newRow("initial zeros redraw") << QStringList{"0", "0", "0"} << Point3D{0, 0, 0};
        QTest::newRow("whole numbers") << QStringList{"10", "-5", "999"} << Point3D{10, -5, 999};
        QTest::newRow("hexadecimal $1F") << QStringList{"$1F", "0", "0"} << Point3D{31, 0, 0};
        QTest::newRow("hexadecimal x1F") << QStringList{"0", "x1F", "0"} << Point3D{0, 31, 0};
        QTest::newRow("leading blank") << QStringList{" 7", "0", "0"} << Point3D{7, 0, 0};
    }
    void translation() {
        QFETCH(QStringList, texts);
        QFETCH(Point3D, offset);
        Superimposed window;
        window.fixture.click("s1");
        window.fixture.typeFields(translationFields, texts);
        window.fixture.click("Apply");
        // Every loaded point shifts by the typed offset; sameBits then requires exact equality,
        // not closeness.
        const Points expected = mapped(window.loaded, [&](Point3D p) {
            return Point3D{p.x + offset.x, p.y + offset.y, p.z + offset.z};
        });
        QVERIFY(sameBits(window.fixture.points(), expected));
        QVERIFY2(window.fixture.picture() != window.picture, "the picture was not redrawn");
    }

    void translationRepeatsAccumulate() {
        Superimposed window;
        window.fixture.click("s1");
        window.fixture.typeFields(translationFields, {"10", "0", "0"});
        window.fixture.click("Apply");
        // The fields keep their texts after Apply, so a second click adds another 10, which is why
        // x ends 20 beyond its loaded value.
        window.fixture.click("Apply");
        QCOMPARE(window.fixture.points()[0].x, window.loaded[0].x + 20);
    }

    // Every endpoint of a freshly loaded model moves exactly 8 pixels left and 5 up.
    void translationByTenMovesThePicture() {
        FormFixture fixture("cube.asc");
        const auto before = model->screenPoints;
        fixture.click("s1");
        fixture.typeInto("edx", "10");
        fixture.click("Apply");
        for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
            // An offset of 10 on x moves each projected endpoint 8 pixels left and 5 pixels up on
            // screen.
            QCOMPARE(int(model->screenPoints[i].u), int(before[i].u) - 8);
            QCOMPARE(int(model->screenPoints[i].v), int(before[i].v) - 5);
        }
        const QImage picture = fixture.picture();
        // The endpoint drawn at (337, 270) before the move is now black at (329, 265), and its old
        // spot shows the background colour.
        QCOMPARE(picture.pixel(337 - 8, 270 - 5), qRgb(0, 0, 0));
        QCOMPARE(picture.pixel(337, 270), pictureBackground());
    }

    void scaling_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Point3D>("factor");
        QTest::addColumn<Point3D>("centre");
        QTest::newRow("unit factors") << QStringList{"1", "1", "1", "-150", "250", "350"}
                                      << Point3D{1, 1, 1} << Point3D{-150, 250, 350};
        QTest::newRow("doubling about the default centre")
            << QStringList{"2", "2", "2", "-150", "250", "350"} << Point3D{2, 2, 2}
            << Point3D{-150, 250, 350};
        QTest::newRow("zero collapses onto the centre")
            << QStringList{"0", "1", "1", "-150", "250", "350"} << Point3D{0, 1, 1}
            << Point3D{-150, 250, 350};
        QTest::newRow("minus one mirrors") << QStringList{"1", "-1", "1", "-150", "300", "350"}
                                           << Point3D{1, -1, 1} << Point3D{-150, 300, 350};
        QTest::newRow("fraction factor") << QStringList{"0.5", "1", "1.5", "0", "0", "0"}
                                         << Point3D{0.5f, 1, 1.5f} << Point3D{0, 0, 0};
        // The centre fields are truncated toward zero: 10.9 acts as 10 and -10.9 acts as -10,
        // while the factors keep their fractions.
        QTest::newRow("centre 10.9 acts as 10")
            << QStringList{"2", "2", "2", "10.9", "10.9", "10.9"} << Point3D{2, 2, 2}
            << Point3D{10, 10, 10};
        QTest::newRow("centre -10.9 acts as -10")
            << QStringList{"2", "2", "2", "-10.9", "-10.9", "-10.9"} << Point3D{2, 2, 2}
            << Point3D{-10, -10, -10};
        QTest::newRow("blanks around numbers") << QStringList{" 2 ", "2", "2", " 0", "0 ", "0"}
                                               << Point3D{2, 2, 2} << Point3D{0, 0, 0};
    }
    void scaling() {
        QFETCH(QStringList, texts);
        QFETCH(Point3D, factor);
        QFETCH(Point3D, centre);
        Superimposed window;
        window.fixture.click("s2");
        window.fixture.typeFields(scalingFields, texts);
        const int linesBefore = traceLineCount(window.fixture);
        window.fixture.click("Button1");
        const Points expected =
            mapped(window.loaded, [&](Point3D p) { return scaledAbout(p, factor, centre); });
        QVERIFY(sameBits(window.fixture.points(), expected));
        // Each scaling writes 72 trace lines, three for each of the 24 endpoints.
        QCOMPARE(traceLineCount(window.fixture), linesBefore + 72);
        QVERIFY2(window.fixture.picture() != window.picture, "the picture was not redrawn");
    }

    // The trace box gets the scaled coordinates, three lines a point.
    void scalingTrace() {
        FormFixture fixture("cube.asc");
        fixture.click("s2");
        fixture.typeInto("kox", "0.1");
        fixture.typeInto("Edit1", "-151");
        fixture.click("Button1");
        const QStringList lines = fixture.control<TMemo>("Memo1")->text().split(QLatin1Char('\n'));
        // The box starts with its own name as its one line, then gets the 72 lines of the trace.
        QCOMPARE(lines.size(), 1 + 72);
        QCOMPARE(lines[0], QStringLiteral("Memo1"));
        // The first endpoint (-150, 250, 320) minus the centre (-151, 250, 350), times the factors
        // (0.1, 1, 1), gives (0.1, 0, -30); the single 0.1 is printed widened to double.
        QCOMPARE(lines[1], QStringLiteral("sx = 0.100000001490116"));
        QCOMPARE(lines[2], QStringLiteral("sy = 0"));
        QCOMPARE(lines[3], QStringLiteral("sz = -30"));
        // Shown, the box holds every line in its text.
        auto* memo = fixture.control<TMemo>("Memo1");
        // The count is checked again once the box is shown, so that lineCount and the displayed
        // text agree with the text that was split.
        memo->show();
        QCOMPARE(memo->toPlainText(), lines.join(QLatin1Char('\n')));
        QCOMPARE(memo->lineCount(), 1 + 72);
    }

    void commaSeparatorIsAccepted() {
        Superimposed window;
        setDecimalSeparator(",");
        window.fixture.click("s2");
        window.fixture.typeFields(scalingFields, {"1,5", "1", "1", "0", "0", "0"});
        window.fixture.click("Button1");
        // With a comma separator "1,5" is read as 1.5; the centre is zero, so x only multiplies.
        QCOMPARE(window.fixture.points()[1].x, window.loaded[1].x * 1.5f);
    }

    void rotation_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("point");
        QTest::addColumn<Point3D>("expected");
        // The cube's first endpoint is (-150, 250, 320).
        QTest::newRow("about X around the default centre")
            << QStringList{"90", "0", "0", "-100", "300", "400"} << 0 << Point3D{-150, 380, 350};
        QTest::newRow("about Y") << QStringList{"0", "90", "0", "-150", "250", "0"} << 0
                                 << Point3D{170, 250, 0};
        QTest::newRow("about Z") << QStringList{"0", "0", "90", "0", "250", "320"} << 0
                                 << Point3D{0, 100, 320};
        QTest::newRow("angle 12.9 acts as 12 like 12")
            << QStringList{"12.9", "0", "0", "-150", "250", "320"} << 0 << Point3D{-150, 250, 320};
    }
    void rotation() {
        QFETCH(QStringList, texts);
        QFETCH(int, point);
        QFETCH(Point3D, expected);
        Superimposed window;
        window.fixture.click("s3");
        window.fixture.typeFields(rotationFields, texts);
        window.fixture.click("Button2");
        QVERIFY(distance(window.fixture.points()[point], expected) < 1e-4);
        QVERIFY2(window.fixture.picture() != window.picture, "the picture was not redrawn");
    }

    void prefillAfterLoad() {
        FormFixture fixture("cube.asc");
        fixture.click("s4");
        // A is the first endpoint and B is A plus (-70, 50, 135), which also holds after a
        // rotation, as the next test checks.
        const QStringList expected{"-150", "250", "320", "-220", "300", "455"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(fixture.control<QLineEdit>(lineFields[i].toLatin1().constData())->text(),
                     expected[i]);
    }

    // B follows A's values, fractions included, and every field shows its text's beginning.
    void prefillAfterRotationFollowsA() {
        FormFixture fixture("cube.asc");
        fixture.click("s3");
        fixture.typeInto("alfa", "33");
        fixture.typeInto("gamma", "17");
        fixture.click("Button2");
        fixture.click("s4");
        // Junk is typed into B's fields so that the second click on s4 has to refill them from the
        // rotated A.
        for (const char* stale : {"yx", "yy", "yz"})
            fixture.typeInto(stale, "stale");
        fixture.click("s4");
        const Point3D a = fixture.points()[0];
        const auto text = [&](const char* name) {
            return fixture.control<QLineEdit>(name)->text().toStdString();
        };
        QCOMPARE(text("xx"), FloatToStr(a.x));
        QCOMPARE(text("xy"), FloatToStr(a.y));
        QCOMPARE(text("xz"), FloatToStr(a.z));
        const auto single = [&](const char* name) { return float(StrToFloat(text(name))); };
        // B's text is parsed back and compared in single precision, since the offset is added in
        // long double before rounding to float.
        QCOMPARE(single("yx"), float(a.x - 70.0L));
        QCOMPARE(single("yy"), float(a.y + 50.0L));
        QCOMPARE(single("yz"), float(a.z + 135.0L));
        // After turns of 33 and 17 degrees A has a fraction, and the field shows it.
        QVERIFY(text("xx").find('.') != std::string::npos);
        for (const QString& name : lineFields.mid(0, 6))
            QCOMPARE(fixture.control<QLineEdit>(name.toLatin1().constData())->cursorPosition(), 0);
    }

    void lineRotationDrawsTheRedLine() {
        FormFixture fixture("cube.asc");
        fixture.click("s4");
        // A and B differ only in z, by 600, and the angle is zero, yet the red line is still
        // drawn.
        const QStringList texts{"-150", "250", "320", "-150", "250", "920", "0"};
        fixture.typeFields(lineFields, texts);
        fixture.click("Button3");
        // From (337, 270) straight down 600 pixels; the model is drawn over its start.
        const QImage picture = fixture.picture();
        QCOMPARE(picture.pixel(337, 400), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(337, 494), qRgb(255, 0, 0));
        // Where the line starts the model's black edge is drawn over the red.
        QCOMPARE(picture.pixel(337, 270), qRgb(0, 0, 0));
    }

    // The screen is repainted only where the picture changed; what it shows must still be the
    // whole picture after every command.
    void screenFollowsThePicture() {
        FormFixture fixture("cube.asc");
        // QTRY_COMPARE grabs again until the screen catches up or the timeout ends, so repaints
        // that arrive late do not fail the test.
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        // Tool button, field, its text, apply button.
        const std::array<std::array<const char*, 4>, 4> commands{{{"s1", "edx", "-90", "Apply"},
                                                                  {"s3", "gamma", "90", "Button2"},
                                                                  {"s2", "kox", "2", "Button1"},
                                                                  {"s4", "os", "30", "Button3"}}};
        for (const auto& [tool, field, text, button] : commands) {
            fixture.click(tool);
            fixture.typeInto(field, QString::fromLatin1(text));
            fixture.click(button);
            QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        }
        // Opening another model and the File menu item on key C must also leave the screen
        // matching the whole drawn picture.
        fixture.openFile(examplePath("prism.asc"));
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        fixture.fileMenu(Qt::Key_C);
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
    }

    void allZeroFieldsRedrawOnly() {
        Superimposed window;
        window.fixture.click("s1");
        window.fixture.click("Apply");
        // A translation by zeros gives the picture of a plain redraw, used as the baseline.
        const QImage plainRedraw = window.fixture.picture();
        FormFixture& fixture = window.fixture;
        fixture.click("s4");
        for (const QString& name : lineFields)
            fixture.typeInto(name.toLatin1().constData(), "0");
        fixture.click("Button3");
        // With A equal to B and the angle zero, the points stay bit for bit the same and no red
        // line appears: the picture equals the baseline.
        QVERIFY(sameBits(fixture.points(), window.loaded));
        QCOMPARE(fixture.picture(), plainRedraw);
    }

    void underOneDegreeRedrawsOnly_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("apply");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        // Every angle here is 0.5 and acts as 0.
        QTest::newRow("about the axes") << "s3"
                                        << "Button2" << rotationFields
                                        << QStringList{"0.5", "0.5", "0.5", "-100", "300", "400"};
        QTest::newRow("about a line") << "s4"
                                      << "Button3" << QStringList{"os"} << QStringList{"0.5"};
    }
    // An angle under one degree acts as 0: nothing moves, the picture is redrawn.
    void underOneDegreeRedrawsOnly() {
        QFETCH(QString, tool);
        QFETCH(QString, apply);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        Superimposed window;
        window.fixture.click(tool.toLatin1().constData());
        window.fixture.typeFields(fields, texts);
        window.fixture.click(apply.toLatin1().constData());
        QVERIFY(sameBits(window.fixture.points(), window.loaded));
        QVERIFY2(window.fixture.picture() != window.picture, "the picture was not redrawn");
    }

    void badFieldsChangeNothing_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("apply");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("separator");
        const auto translation = [](const char* row, const QStringList& texts) {
            QTest::newRow(row) << "s1"
                               << "Apply" << translationFields << texts << ".";
        };
        const auto scaling = [](const char* row, const QStringList& texts,
                                const QString& separator = QStringLiteral(".")) {
            QTest::newRow(row) << "s2"
                               << "Button1" << scalingFields << texts << separator;
        };
        const auto rotation = [](const char* row, const QStringList& texts) {
            QTest::newRow(row) << "s3"
                               << "Button2" << rotationFields << texts << ".";
        };
        const auto line = [](const char* row, const QStringList& texts) {
            QTest::newRow(row) << "s4"
                               << "Button3" << lineFields << texts << ".";
        };
        // Translation accepts only whole numbers: a fraction, a trailing blank or a lone sign are
        // refused, though a leading blank is accepted.
        translation("translation: empty", {"", "0", "0"});
        translation("translation: word", {"0", "abc", "0"});
        translation("translation: fraction", {"0", "0", "1.5"});
        translation("translation: trailing blank", {"5 ", "0", "0"});
        translation("translation: sign only", {"-", "0", "0"});
        scaling("scaling: empty factor", {"", "1", "1", "-150", "250", "350"});
        scaling("scaling: word", {"1", "abc", "1", "-150", "250", "350"});
        // 1e39 is beyond the range of a single, and 3e9 is beyond an int, so both are refused
        // rather than clamped.
        scaling("scaling: beyond single range", {"1e39", "1", "1", "-150", "250", "350"});
        scaling("scaling: comma with a full stop separator",
                {"1,5", "1", "1", "-150", "250", "350"});
        // The decimal mark must match the separator in force: a comma under a full stop is
        // refused, and a full stop under a comma is refused too.
        scaling("scaling: full stop with a comma separator",
                {"1.5", "1", "1", "-150", "250", "350"}, QStringLiteral(","));
        scaling("scaling: bad last centre", {"2", "2", "2", "-150", "250", "x"});
        scaling("scaling: centre beyond int", {"2", "2", "2", "3e9", "250", "350"});
        rotation("rotation: word angle", {"abc", "0", "0", "-100", "300", "400"});
        rotation("rotation: angle beyond single range", {"0", "1e39", "0", "-100", "300", "400"});
        rotation("rotation: empty centre", {"90", "0", "0", "-100", "", "400"});
        rotation("rotation: angle beyond int", {"9e20", "0", "0", "-100", "300", "400"});
        rotation("rotation: centre beyond int", {"90", "0", "0", "-100", "300", "-3e9"});
        const QStringList lineTexts{"-150", "250", "320", "-150", "250", "420", "90"};
        // Each of the seven line fields in turn gets "abc" and then "-1e39", with the others
        // valid, giving 14 rows.
        for (int i = 0; i < lineFields.size(); ++i)
            for (const char* bad : {"abc", "-1e39"}) {
                QStringList texts = lineTexts;
                texts[i] = QString::fromLatin1(bad);
                // The byte array keeps the built row name alive while newRow reads it.
                const QByteArray row =
                    QStringLiteral("line: %1 %2").arg(lineFields[i], texts[i]).toLatin1();
                line(row.constData(), texts);
            }
        // A equal to B with a nonzero angle leaves no axis to turn about, and is refused like a
        // bad text.
        line("line: A equal to B", {"-150", "250", "320", "-150", "250", "320", "90"});
    }
    // A text that does not parse leaves the model and the picture as they were and writes no
    // trace: every field is read before any point changes.
    void badFieldsChangeNothing() {
        QFETCH(QString, tool);
        QFETCH(QString, apply);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        QFETCH(QString, separator);
        Superimposed window;
        // The separator is set after the window is built, and cleanup restores it.
        setDecimalSeparator(separator.toStdString());
        window.fixture.click(tool.toLatin1().constData());
        window.fixture.typeFields(fields, texts);
        // Counting the trace lines before the click lets the test show that a refused command
        // writes none.
        const int linesBefore = traceLineCount(window.fixture);
        window.fixture.click(apply.toLatin1().constData());
        QVERIFY(window.unchanged());
        QCOMPARE(traceLineCount(window.fixture), linesBefore);
    }

    // The first eight endpoints lie in the centre's z plane and scale; the ninth overflows.
    void overflowPartWayRedrawsNothing() {
        Superimposed window;
        window.fixture.click("s2");
        // A z factor of 1e38 about centre z 320 leaves points at z 320 unchanged, since their
        // offset is zero; the first point off that plane overflows a single, and the command is
        // dropped whole even though earlier points were already scaled.
        window.fixture.typeFields(scalingFields, {"2", "2", "1e38", "-150", "250", "320"});
        window.fixture.click("Button1");
        QVERIFY(window.unchanged());
    }
};

// Runs the slots above inside the window test harness.
KVADRILON_WINDOW_TEST_MAIN(PanelCommandsTest)
#include "PanelCommandsTest.moc"
