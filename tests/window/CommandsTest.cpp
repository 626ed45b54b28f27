// The transform commands through the real window: translation, scaling and rotation about the
// axes around a centre, and rotation about a line, with their failures.
#include "platform/Conversions.h"
#include "platform/qt/TImage.h"
#include "platform/qt/TMemo.h"
#include "window/FormFixture.h"
#include "window/Superimposed.h"
#include "window/WindowTestMain.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <bit>
#include <cmath>
#include <functional>

namespace {

using PointMap = std::function<Point3D(Point3D)>;

// Builds the expected points by applying map to each point in turn, so index i of the result
// corresponds to index i of points, which is what the sameBits checks below rely on.
Points mapped(const Points& points, const PointMap& map) {
    Points result;
    std::transform(points.begin(), points.end(), result.begin(), map);
    return result;
}

// Works in double so that the differences of float coordinates near the single range's end, as in
// rotationOverflowRestoresTheModel, neither overflow nor lose digits; three-argument std::hypot
// needs C++17.
double distance(Point3D a, Point3D b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
}

// Returns the greatest distance between points at the same index, or 0 when a is empty; b must
// have at least as many points as a.
double largestMove(const Points& a, const Points& b) {
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, distance(a[i], b[i]));
    return largest;
}

// Distance of p from the line through a and b.
double distanceToLine(Point3D p, Point3D a, Point3D b) {
    // Takes the length of the cross product of (p - a) and (b - a) and divides it by |b - a|. For
    // example, with a = (0, 0, 0), b = (0, 0, 100) and p = (3, 4, 7), the cross product is (400,
    // -300, 0) with length 500, giving 5. When a equals b the divisor is 0, so callers must pass
    // distinct points.
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    const double px = double(p.x) - a.x, py = double(p.y) - a.y, pz = double(p.z) - a.z;
    const double cx = py * dz - pz * dy, cy = pz * dx - px * dz, cz = px * dy - py * dx;
    return std::hypot(cx, cy, cz) / std::hypot(dx, dy, dz);
}

// Rounding in single precision over a few chained operations on coordinates of about 1000.
constexpr double rounding = 2e-3;

// Each list gives the order in which typeFields fills the controls, matching the text columns of
// the data rows: the three offsets.
const QStringList translationFields{"edx", "edy", "edz"};
// Three factors followed by the three centre coordinates, as in the scaling_data rows.
const QStringList scalingFields{"kox", "koy", "koz", "Edit1", "Edit2", "Edit3"};
// Three angles followed by the three centre coordinates.
const QStringList rotationFields{"alfa", "beta", "gamma", "sx", "sy", "sz"};
// Point A's three coordinates, then point B's three, then the angle; prefillAfterRotationFollowsA
// reads xx, xy and xz as A.
const QStringList lineFields{"xx", "xy", "xz", "yx", "yy", "yz", "os"};

// Moves p relative to the centre, scales each axis and adds the centre back, all in Point3D's own
// arithmetic. For example, (-150, 250, 320) doubled about (-150, 250, 350) gives (-150, 250, 290).
// The results are compared with sameBits, so the expected values have to come from exactly this
// sequence of operations.
Point3D scaledAbout(Point3D p, Point3D factor, Point3D centre) {
    return {(p.x - centre.x) * factor.x + centre.x, (p.y - centre.y) * factor.y + centre.y,
            (p.z - centre.z) * factor.z + centre.z};
}

// What the screen shows of the picture control, once its pending repaints are done.
QImage pictureOnScreen(FormFixture& fixture) {
    // Runs pending events first; otherwise the grab could show the screen from before the last
    // command's repaint.
    QCoreApplication::processEvents();
    auto* image = fixture.control<TImage>("Image1");
    // grabWindow takes coordinates within the form's window, so the control's origin is mapped
    // into the form first.
    const QPoint at = image->mapTo(&fixture.form(), QPoint(0, 0));
    // Both this function and pictureDrawn convert to RGB32, so QImage equality compares pixels
    // rather than differing formats.
    return fixture.form()
        .screen()
        ->grabWindow(fixture.form().winId(), at.x(), at.y(), image->width(), image->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The picture the control holds, which pictureOnScreen's grab is compared against.
QImage pictureDrawn(FormFixture& fixture) {
    return fixture.control<TImage>("Image1")->picture().convertToFormat(QImage::Format_RGB32);
}

// Gives the line count that scaling and badScaling compare before and after a command to see how
// much trace output it added.
int traceLineCount(FormFixture& fixture) {
    return fixture.control<TMemo>("Memo1")->lineCount();
}

} // namespace

// Qt Test runs each slot with a matching _data slot once per data row, and every test builds its
// own FormFixture or Superimposed window, so no model state carries over from one test to the
// next.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function. badScaling and commaSeparatorIsAccepted
    // change the separator, and this puts back the full stop so that later tests parse "0.5" and
    // "1.5" as numbers.
    void cleanup() { setDecimalSeparator("."); }

    void translation_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Point3D>("offset");
        // Even with zero offsets the picture must end up different from window.picture, so Apply
        // redraws whether or not anything moved.
        QTest::newRow("initial zeros redraw") << QStringList{"0", "0", "0"} << Point3D{0, 0, 0};
        QTest::newRow("whole numbers") << QStringList{"10", "-5", "999"} << Point3D{10, -5, 999};
        // Both "$1F" and "x1F" are read as hexadecimal 31; the second row uses the y field, so the
        // prefix is accepted in any of the offsets.
        QTest::newRow("hexadecimal $1F") << QStringList{"$1F", "0", "0"} << Point3D{31, 0, 0};
        QTest::newRow("hexadecimal x1F") << QStringList{"0", "x1F", "0"} << Point3D{0, 31, 0};
        // A leading blank is accepted here, while badTranslation shows that a trailing blank is
        // rejected.
        QTest::newRow("leading blank") << QStringList{" 7", "0", "0"} << Point3D{7, 0, 0};
    }
    void translation() {
        QFETCH(QStringList, texts);
        QFETCH(Point3D, offset);
        Superimposed window;
        window.fixture.click("s1");
        window.fixture.typeFields(translationFields, texts);
        window.fixture.click("Apply");
        // Expected points are the loaded ones shifted in float, so a fractional or rounded offset
        // would fail the bitwise comparison.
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
        window.fixture.click("Apply");
        // The fields keep their texts after Apply, and the second Apply works on the already moved
        // points: 10 + 10 = 20.
        QCOMPARE(window.fixture.points()[0].x, window.loaded[0].x + 20);
    }

    // Every endpoint of a freshly loaded model moves exactly 8 pixels left and 5 up.
    void translationByTenMovesThePicture() {
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        // Copies the screen positions of the freshly loaded model so that each one can be compared
        // after the move.
        const auto before = model->screenPoints;
        fixture.click("s1");
        fixture.typeInto("edx", "10");
        fixture.click("Apply");
        // The cube has 24 endpoints, the same count that lineRotation loops over.
        for (int i = 0; i < 24; ++i) {
            // An x offset of 10 shows as 8 pixels left and 5 up on the screen; the int casts
            // compare whole pixels.
            QCOMPARE(int(model->screenPoints[i].u), int(before[i].u) - 8);
            QCOMPARE(int(model->screenPoints[i].v), int(before[i].v) - 5);
        }
        const QImage picture = fixture.picture();
        // (337, 270) is where the first endpoint is drawn, as lineRotationDrawsTheRedLine shows,
        // so after the move that pixel shows the background and the pixel 8 left and 5 up shows
        // the model in black.
        QCOMPARE(picture.pixel(337 - 8, 270 - 5), qRgb(0, 0, 0));
        QCOMPARE(picture.pixel(337, 270), pictureBackground());
    }

    // Each row spoils one field and leaves the others at a valid "0", so the rejection is due to
    // that field alone; "1.5" fails because offsets must be whole numbers, unlike scaling factors.
    void badTranslation_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("empty") << QStringList{"", "0", "0"};
        QTest::newRow("word") << QStringList{"0", "abc", "0"};
        QTest::newRow("fraction") << QStringList{"0", "0", "1.5"};
        QTest::newRow("trailing blank") << QStringList{"5 ", "0", "0"};
        QTest::newRow("sign only") << QStringList{"-", "0", "0"};
    }
    void badTranslation() {
        QFETCH(QStringList, texts);
        Superimposed window;
        window.fixture.click("s1");
        window.fixture.typeFields(translationFields, texts);
        window.fixture.click("Apply");
        // Clicking Apply with any bad field must leave the window in the state that unchanged()
        // checks.
        QVERIFY(window.unchanged());
    }

    void scaling_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Point3D>("factor");
        QTest::addColumn<Point3D>("centre");
        // The factor and centre columns restate the numbers typed into the fields so that
        // scaledAbout can compute the expected points.
        QTest::newRow("unit factors") << QStringList{"1", "1", "1", "-150", "250", "350"}
                                      << Point3D{1, 1, 1} << Point3D{-150, 250, 350};
        QTest::newRow("doubling about the default centre")
            << QStringList{"2", "2", "2", "-150", "250", "350"} << Point3D{2, 2, 2}
            << Point3D{-150, 250, 350};
        // A factor of 0 on x sends every x to the centre's -150, while y and z stay as they were.
        QTest::newRow("zero collapses onto the centre")
            << QStringList{"0", "1", "1", "-150", "250", "350"} << Point3D{0, 1, 1}
            << Point3D{-150, 250, 350};
        // A factor of -1 on y reflects each point across the plane y = 300.
        QTest::newRow("minus one mirrors") << QStringList{"1", "-1", "1", "-150", "300", "350"}
                                           << Point3D{1, -1, 1} << Point3D{-150, 300, 350};
        QTest::newRow("fraction factor") << QStringList{"0.5", "1", "1.5", "0", "0", "0"}
                                         << Point3D{0.5f, 1, 1.5f} << Point3D{0, 0, 0};
        // The centre keeps only the whole part of what was typed; the -10.9 row shows that this
        // part is taken toward zero, not rounded down, since -10.9 becomes -10 and not -11.
        QTest::newRow("centre 10.9 acts as 10")
            << QStringList{"2", "2", "2", "10.9", "10.9", "10.9"} << Point3D{2, 2, 2}
            << Point3D{10, 10, 10};
        QTest::newRow("centre -10.9 acts as -10")
            << QStringList{"2", "2", "2", "-10.9", "-10.9", "-10.9"} << Point3D{2, 2, 2}
            << Point3D{-10, -10, -10};
        // Scaling fields accept blanks on both sides, unlike the translation fields, where a
        // trailing blank is rejected.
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
        // One scaling of the 24 endpoints adds 72 trace lines, three a point.
        QCOMPARE(traceLineCount(window.fixture), linesBefore + 72);
        QVERIFY2(window.fixture.picture() != window.picture, "the picture was not redrawn");
    }

    // The trace box gets the scaled coordinates, three lines a point.
    void scalingTrace() {
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        fixture.click("s2");
        // Only kox and Edit1 are typed, so the other fields keep their defaults. The trace lines
        // below show that these are the scaled offsets from the centre. For the first endpoint
        // (-150, 250, 320) they are (−150 + 151) × 0.1, (250 − 250) × 1 and (320 − 350) × 1, which
        // gives 0.1, 0 and −30.
        fixture.typeInto("kox", "0.1");
        fixture.typeInto("Edit1", "-151");
        fixture.click("Button1");
        // The box's text before the command is the single line "Memo1", hence 1 + 72 lines.
        const QStringList lines = fixture.control<TMemo>("Memo1")->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 1 + 72);
        QCOMPARE(lines[0], QStringLiteral("Memo1"));
        // 0.1 stored as a float and printed with 15 significant digits shows as 0.100000001490116.
        QCOMPARE(lines[1], QStringLiteral("sx = 0.100000001490116"));
        QCOMPARE(lines[2], QStringLiteral("sy = 0"));
        QCOMPARE(lines[3], QStringLiteral("sz = -30"));
        // Shown, the box holds every line in its text.
        auto* memo = fixture.control<TMemo>("Memo1");
        memo->show();
        QCOMPARE(memo->toPlainText(), lines.join(QLatin1Char('\n')));
        QCOMPARE(memo->lineCount(), 1 + 72);
    }

    // Each row has exactly one bad field; the separator column sets the decimal separator that the
    // parsing must follow.
    void badScaling_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("separator");
        QTest::newRow("empty factor") << QStringList{"", "1", "1", "-150", "250", "350"} << ".";
        QTest::newRow("word") << QStringList{"1", "abc", "1", "-150", "250", "350"} << ".";
        // 1e39 is beyond the largest float, about 3.4e38, so it is rejected even though it is a
        // well-formed number.
        QTest::newRow("beyond single range")
            << QStringList{"1e39", "1", "1", "-150", "250", "350"} << ".";
        QTest::newRow("comma with a full stop separator")
            << QStringList{"1,5", "1", "1", "-150", "250", "350"} << ".";
        QTest::newRow("full stop with a comma separator")
            << QStringList{"1.5", "1", "1", "-150", "250", "350"} << ",";
        QTest::newRow("bad last centre") << QStringList{"2", "2", "2", "-150", "250", "x"} << ".";
        // fixed fault: a centre whose whole part does not fit an int used to wrap
        QTest::newRow("centre beyond int")
            << QStringList{"2", "2", "2", "3e9", "250", "350"} << ".";
    }
    void badScaling() {
        QFETCH(QStringList, texts);
        QFETCH(QString, separator);
        Superimposed window;
        // Set after the window is built and before the fields are typed; cleanup puts the full
        // stop back.
        setDecimalSeparator(separator.toStdString());
        window.fixture.click("s2");
        window.fixture.typeFields(scalingFields, texts);
        const int linesBefore = traceLineCount(window.fixture);
        window.fixture.click("Button1");
        QVERIFY(window.unchanged());
        // A rejected command adds no trace lines either.
        QCOMPARE(traceLineCount(window.fixture), linesBefore);
    }

    void commaSeparatorIsAccepted() {
        Superimposed window;
        setDecimalSeparator(",");
        window.fixture.click("s2");
        window.fixture.typeFields(scalingFields, {"1,5", "1", "1", "0", "0", "0"});
        window.fixture.click("Button1");
        // With the centre at 0, scaling works out to x × 1.5 exactly, so QCOMPARE on floats can
        // demand equality.
        QCOMPARE(window.fixture.points()[1].x, window.loaded[1].x * 1.5f);
    }

    // fixed fault: an overflow part-way through the points used to leave the model half scaled.
    void overflowPartWayRestoresTheModel() {
        Superimposed window;
        window.fixture.click("s2");
        // The first eight endpoints lie in the centre's z plane and scale; the ninth overflows.
        window.fixture.typeFields(scalingFields, {"2", "2", "1e38", "-150", "250", "320"});
        window.fixture.click("Button1");
        // The check covers every point, including the eight that scaled before the overflow, so a
        // rejected command leaves no part of its work behind.
        QVERIFY(window.unchanged());
    }

    void rotation_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("point");
        QTest::addColumn<Point3D>("expected");
        // The cube's first endpoint is (-150, 250, 320).
        QTest::newRow("about X around the default centre")
            << QStringList{"90", "0", "0", "-100", "300", "400"} << 0 << Point3D{-150, 380, 350};
        // Relative to (-150, 250, 0) the point is (0, 0, 320), and a quarter turn about Y takes it
        // to (320, 0, 0), which gives (170, 250, 0).
        QTest::newRow("about Y") << QStringList{"0", "90", "0", "-150", "250", "0"} << 0
                                 << Point3D{170, 250, 0};
        // Relative to (0, 250, 320) the point is (-150, 0, 0), and a quarter turn about Z takes it
        // to (0, -150, 0), which gives (0, 100, 320).
        QTest::newRow("about Z") << QStringList{"0", "0", "90", "0", "250", "320"} << 0
                                 << Point3D{0, 100, 320};
        // The centre here is the first endpoint itself, so it stays put whatever the angle; this
        // row shows that 12.9 is accepted as an angle.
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
        // Checked within a tolerance rather than bitwise, because cos and sin of a rounded π/2
        // leave small residues.
        QVERIFY(distance(window.fixture.points()[point], expected) < 1e-4);
        QVERIFY2(window.fixture.picture() != window.picture, "the picture was not redrawn");
    }

    // (-100, 310, 400) turned by 90 degrees about X around (-100, 300, 400) is exactly
    // (-100, 300, 410): the residue of the rounded pi/2 vanishes when the centre is added back.
    void rotationResidueVanishes() {
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        fixture.click("s1");
        fixture.typeInto("edx", "50");
        fixture.typeInto("edy", "60");
        fixture.typeInto("edz", "80");
        fixture.click("Apply");
        // Translating by (50, 60, 80) takes the first endpoint from (-150, 250, 320) to (-100,
        // 310, 400), the starting point that the comment above describes.
        QCOMPARE(fixture.points()[0].y, 310.0f);
        fixture.click("s3");
        fixture.typeInto("alfa", "90");
        fixture.click("Button2");
        const Point3D p = fixture.points()[0];
        QCOMPARE(p.x, -100.0f);
        QCOMPARE(p.y, 300.0f);
        QCOMPARE(p.z, 410.0f);
    }

    void fourQuarterTurnsReturnExactly_data() {
        QTest::addColumn<QString>("angleField");
        QTest::newRow("about X") << "alfa";
        QTest::newRow("about Y") << "beta";
        QTest::newRow("about Z") << "gamma";
    }
    // Each quarter turn about the default centre comes out exactly, as in rotationResidueVanishes,
    // so four of them bring every point back bit for bit.
    void fourQuarterTurnsReturnExactly() {
        QFETCH(QString, angleField);
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        const Points loaded = fixture.points();
        fixture.click("s3");
        fixture.typeInto(angleField.toLatin1().constData(), "90");
        for (int turn = 0; turn < 4; ++turn)
            fixture.click("Button2");
        QVERIFY(sameBits(fixture.points(), loaded));
    }

    void halfDegreeActsAsZero() {
        Superimposed window;
        window.fixture.click("s3");
        // Angles keep only their whole part, so 0.5 acts as 0 on all three axes: no point moves,
        // yet the picture is still redrawn.
        window.fixture.typeFields(rotationFields, {"0.5", "0.5", "0.5", "-100", "300", "400"});
        window.fixture.click("Button2");
        QVERIFY(sameBits(window.fixture.points(), window.loaded));
        QVERIFY2(window.fixture.picture() != window.picture, "the picture was not redrawn");
    }

    // Each row spoils one field. 9e20 fits a float but its whole part is beyond int, and -3e9 is
    // beyond int as well, so both are rejected like words and out-of-range floats.
    void badRotation_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("word angle") << QStringList{"abc", "0", "0", "-100", "300", "400"};
        QTest::newRow("angle beyond single range")
            << QStringList{"0", "1e39", "0", "-100", "300", "400"};
        QTest::newRow("empty centre") << QStringList{"90", "0", "0", "-100", "", "400"};
        // fixed fault: whole parts beyond the int range used to wrap to unrelated values
        QTest::newRow("angle beyond int") << QStringList{"9e20", "0", "0", "-100", "300", "400"};
        QTest::newRow("centre beyond int") << QStringList{"90", "0", "0", "-100", "300", "-3e9"};
    }
    void badRotation() {
        QFETCH(QStringList, texts);
        Superimposed window;
        window.fixture.click("s3");
        window.fixture.typeFields(rotationFields, texts);
        window.fixture.click("Button2");
        QVERIFY(window.unchanged());
    }

    void rotationOverflowRestoresTheModel_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("apply");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        // A quarter-turn-free 45° turn about Z around the origin, and the same turn about the Z
        // axis given as a line from (0, 0, 0) to (0, 0, 100); the same overflow has to be caught
        // by both commands.
        QTest::newRow("about Z") << "s3"
                                 << "Button2" << rotationFields
                                 << QStringList{"0", "0", "45", "0", "0", "0"};
        QTest::newRow("about a line along Z")
            << "s4"
            << "Button3" << lineFields << QStringList{"0", "0", "0", "0", "0", "100", "45"};
    }
    // fixed fault: a rotation that overflows part-way used to leave the model half turned.
    void rotationOverflowRestoresTheModel() {
        QFETCH(QString, tool);
        QFETCH(QString, apply);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        // Coordinates near the single range's end: turned by 45 degrees, the sixth endpoint's
        // (-3e38, 3e38) leaves it, after five endpoints have turned.
        fixture.click("s2");
        // Scaling about (0, 250, 0) takes the sixth endpoint, which starts at x = -150 and y =
        // 350, to x = −150 × 2e36 = −3e38 and y = 100 × 3e36 + 250 = 3e38. A 45° turn then gives x
        // = (−3e38 − 3e38) × 0.707, about −4.2e38, which is past the largest float.
        fixture.typeFields(scalingFields, {"2e36", "3e36", "1", "0", "250", "0"});
        fixture.click("Button1");
        const Points huge = fixture.points();
        QCOMPARE(huge[5].x, -3e38f);
        QCOMPARE(huge[5].y, 3e38f);
        const QImage picture = fixture.picture();
        fixture.click(tool.toLatin1().constData());
        fixture.typeFields(fields, texts);
        fixture.click(apply.toLatin1().constData());
        // Both the points and the picture must match what they were before the failing command.
        QVERIFY(sameBits(fixture.points(), huge));
        QCOMPARE(fixture.picture(), picture);
    }

    void prefillAfterLoad() {
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        fixture.click("s4");
        // A takes the first endpoint and B is A + (-70, 50, 135), the direction that
        // lineRotation_data calls pre-filled.
        const QStringList expected{"-150", "250", "320", "-220", "300", "455"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(fixture.control<QLineEdit>(lineFields[i].toLatin1().constData())->text(),
                     expected[i]);
    }

    // fixed fault: with fractions in the first point, B used to keep stale texts.
    void prefillAfterRotationFollowsA() {
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        fixture.click("s3");
        fixture.typeInto("alfa", "33");
        fixture.typeInto("gamma", "17");
        fixture.click("Button2");
        fixture.click("s4");
        // Typing "stale" into B and clicking s4 again shows that each click on s4 refills B from
        // the current A instead of keeping what the fields hold.
        for (const char* stale : {"yx", "yy", "yz"})
            fixture.typeInto(stale, "stale");
        fixture.click("s4");
        const Point3D a = fixture.points()[0];
        const auto text = [&](const char* name) {
            return fixture.control<QLineEdit>(name)->text().toStdString();
        };
        // After turns of 33° and 17°, A's coordinates have fractions, as the check on '.'
        // confirms, so the texts must be exactly what FloatToStr gives for them.
        QCOMPARE(text("xx"), FloatToStr(a.x));
        QCOMPARE(text("xy"), FloatToStr(a.y));
        QCOMPARE(text("xz"), FloatToStr(a.z));
        // B's texts are parsed back to float and compared with A + (-70, 50, 135), computed in
        // long double and then rounded once to float, so the comparison does not depend on how the
        // text is formatted.
        const auto single = [&](const char* name) { return float(StrToFloat(text(name))); };
        QCOMPARE(single("yx"), float(a.x - 70.0L));
        QCOMPARE(single("yy"), float(a.y + 50.0L));
        QCOMPARE(single("yz"), float(a.z + 135.0L));
        QVERIFY(text("xx").find('.') != std::string::npos);
    }

    void lineRotation_data() {
        QTest::addColumn<Point3D>("direction");
        // Directions along single axes, within each coordinate plane, and the pre-filled one, each
        // with a whole-number length so that the texts typed below are exact.
        QTest::newRow("along X") << Point3D{100, 0, 0};
        QTest::newRow("along -Y") << Point3D{0, -100, 0};
        QTest::newRow("along Z") << Point3D{0, 0, 100};
        QTest::newRow("in the XY plane") << Point3D{100, 100, 0};
        QTest::newRow("in the YZ plane") << Point3D{0, 100, -100};
        QTest::newRow("in the XZ plane") << Point3D{-100, 0, 100};
        QTest::newRow("the pre-filled direction") << Point3D{-70, 50, 135};
    }
    // Points on the line stay, every point keeps its distance to the line, and a full turn, in
    // one step or in four, brings the model back.
    void lineRotation() {
        QFETCH(Point3D, direction);
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        const Points loaded = fixture.points();
        const Point3D a = loaded[0];
        const Point3D b{a.x + direction.x, a.y + direction.y, a.z + direction.z};
        // Endpoint 23 is overwritten with A + 3 × direction, a point on the rotation line that a
        // correct turn must leave in place.
        const Point3D onLine{a.x + 3 * direction.x, a.y + 3 * direction.y, a.z + 3 * direction.z};
        model->points[23] = onLine;
        // Taken after the overwrite, so comparisons with start include the moved endpoint 23.
        const Points start = fixture.points();
        fixture.click("s4");
        // Cube coordinates are whole numbers, so QString::number writes them without loss.
        const QStringList texts{QString::number(a.x),
                                QString::number(a.y),
                                QString::number(a.z),
                                QString::number(b.x),
                                QString::number(b.y),
                                QString::number(b.z),
                                "90"};
        fixture.typeFields(lineFields, texts);
        fixture.click("Button3");
        const Points turned = fixture.points();
        QVERIFY(distance(turned[0], a) < rounding);
        QVERIFY(distance(turned[23], onLine) < rounding);
        // Guards against the invariants below holding only because nothing turned at all.
        QVERIFY2(largestMove(turned, start) > 50, "nothing turned");
        // A turn about the line keeps each point's distance to it, within float rounding.
        for (int i = 0; i < 24; ++i)
            QVERIFY(std::abs(distanceToLine(turned[i], a, b) - distanceToLine(start[i], a, b)) <
                    rounding);
        // Three more 90° turns make a full turn, which must bring every point back within
        // rounding, as must a single 360° turn afterwards.
        for (int step = 0; step < 3; ++step)
            fixture.click("Button3");
        QVERIFY(largestMove(fixture.points(), start) < rounding);
        fixture.typeInto("os", "360");
        fixture.click("Button3");
        QVERIFY(largestMove(fixture.points(), start) < rounding);
    }

    // Looking from B toward A, a positive angle turns counter-clockwise.
    void lineRotationIsRightHanded() {
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        // The line through the first endpoint (-150, 250, 320) along +Z; the second endpoint
        // (-50, 250, 320) lies 100 along +X from it and must come to 100 along +Y.
        fixture.click("s4");
        const QStringList texts{"-150", "250", "320", "-150", "250", "420", "90"};
        fixture.typeFields(lineFields, texts);
        fixture.click("Button3");
        // Checked within rounding because the turn goes through trigonometry, unlike the exact
        // axis quarter turns.
        QVERIFY(distance(fixture.points()[1], Point3D{-150, 350, 320}) < rounding);
    }

    void lineRotationDrawsTheRedLine() {
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        fixture.click("s4");
        // The angle is 0 and B lies 600 along +Z from A, so this test checks only the drawing of
        // the line.
        const QStringList texts{"-150", "250", "320", "-150", "250", "920", "0"};
        fixture.typeFields(lineFields, texts);
        fixture.click("Button3");
        // From (337, 270) straight down 600 pixels; the model is drawn over its start.
        const QImage picture = fixture.picture();
        QCOMPARE(picture.pixel(337, 400), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(337, 494), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(337, 270), qRgb(0, 0, 0));
    }

    // The screen is repainted only where the picture changed; what it shows must still be the
    // whole picture after every command.
    void screenFollowsThePicture() {
        FormFixture fixture;
        fixture.openFile(examplePath("cube.asc"));
        // QTRY_COMPARE keeps retrying until the screen and the picture match or it times out,
        // because the screen repaints asynchronously after each command.
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        fixture.click("s1");
        fixture.typeInto("edx", "-90");
        fixture.click("Apply");
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        fixture.click("s3");
        fixture.typeInto("gamma", "90");
        fixture.click("Button2");
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        fixture.click("s2");
        fixture.typeInto("kox", "2");
        fixture.click("Button1");
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        fixture.click("s4");
        fixture.typeInto("os", "30");
        fixture.click("Button3");
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        // Loading another model and then the file menu entry reached with C must also leave the
        // screen matching the picture.
        fixture.openFile(examplePath("prism.asc"));
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
        fixture.fileMenu(Qt::Key_C);
        QTRY_COMPARE(pictureOnScreen(fixture), pictureDrawn(fixture));
    }

    void allZeroFieldsRedrawOnly() {
        Superimposed window;
        window.fixture.click("s1");
        // Apply with the translation fields still at their zeros gives the picture of a plain
        // redraw, which the line command is then compared against.
        window.fixture.click("Apply");
        const QImage plainRedraw = window.fixture.picture();
        FormFixture& fixture = window.fixture;
        fixture.click("s4");
        // With every line field at 0, A equals B and the angle is 0, so the command only redraws:
        // the points stay bit for bit and no red line appears. In badLineRotation the same A = B
        // with an angle of 90 is rejected.
        for (const QString& name : lineFields)
            fixture.typeInto(name.toLatin1().constData(), "0");
        fixture.click("Button3");
        QVERIFY(sameBits(fixture.points(), window.loaded));
        QCOMPARE(fixture.picture(), plainRedraw);
    }

    // fixed fault: an angle under one degree used to apply the alignment turns alone.
    void halfDegreeAboutALineMovesNothing() {
        Superimposed window;
        window.fixture.click("s4");
        // 0.5° keeps only its whole part, 0, so every point stays bit for bit, though the picture
        // is still redrawn.
        window.fixture.typeInto("os", "0.5");
        window.fixture.click("Button3");
        QVERIFY(sameBits(window.fixture.points(), window.loaded));
        QVERIFY2(window.fixture.picture() != window.picture, "the picture was not redrawn");
    }

    void badLineRotation_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        // For each of the 7 line fields, one row holds a word and one holds a value beyond the
        // float range, 14 rows in all.
        for (int i = 0; i < lineFields.size(); ++i) {
            QTest::addRow("%s word", qPrintable(lineFields[i])) << i << "abc";
            QTest::addRow("%s beyond single", qPrintable(lineFields[i])) << i << "-1e39";
        }
        // fixed fault: a line without a direction has nothing to turn about
        QTest::newRow("A equal to B") << 3 << "-150";
    }
    void badLineRotation() {
        QFETCH(int, field);
        QFETCH(QString, text);
        Superimposed window;
        window.fixture.click("s4");
        // The angle and two of B's coordinates are set before the spoiled field, so the last row's
        // B equals A and the other rows differ from a valid command only in that one field.
        window.fixture.typeInto("os", "90");
        window.fixture.typeInto("yy", "250");
        window.fixture.typeInto("yz", "320");
        window.fixture.typeInto(lineFields[field].toLatin1().constData(), text);
        window.fixture.click("Button3");
        QVERIFY(window.unchanged());
    }
};

KVADRILON_WINDOW_TEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
