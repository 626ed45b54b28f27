// TForm1: start-up, the File menu, the tool buttons and the transform commands.
#include "Main.h"

#include "ToolGlyphs.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/FloatRules.h"
#include "platform/qt/TApplication.h"
#include "ui_Main.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>

TForm1* Form1 = nullptr;
Zobraz* model = nullptr;

namespace {

// The window is placed as if it measured 800 x 600; the division truncates toward zero.
QPoint centredFramePosition(QSize screen) {
    return {(screen.width() - 800) / 2, (screen.height() - 600) / 2};
}

// A field's text as a single; a value beyond the single range is as bad as a text that does not
// parse.
float singleOf(const QLineEdit* field) {
    return roundToSingle(StrToFloat(field->text().toStdString()));
}

// The whole-number part that the point operations take.
int wholeOf(float value) {
    return truncToInt32(value);
}

// A centre as the moves to it and back take it: the whole-number parts of the centre and of its
// negation.
struct WholeCentre {
    int x, y, z;
    int backX, backY, backZ;
};

WholeCentre wholeCentreOf(float x, float y, float z) {
    return {wholeOf(x), wholeOf(y), wholeOf(z), wholeOf(-x), wholeOf(-y), wholeOf(-z)};
}

// Runs chain on every endpoint of the model in turn, each operation storing its result back. If
// any step fails, every endpoint is put back as it was, so no command leaves the model half done.
template <typename Chain> void transformEndpoints(Chain chain) {
    const auto before = model->points;
    try {
        for (int i = 0; i < 2 * model->segmentCount; ++i)
            chain(model->points[i]);
    } catch (...) {
        model->points = before;
        throw;
    }
}

} // namespace

// The layout's font where it exists; otherwise the closest widely installed face, then the
// system's sans-serif. Designed for 96 dots per inch: 8 point is 11 pixels. Set before the
// controls are made, so each is laid out once, in this font.
void TForm1::setLayoutFont() {
    const QString family = QStringLiteral("MS Sans Serif");
    QFont::insertSubstitution(family, QStringLiteral("Liberation Sans"));
    QFont font(family);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
}

// Labels size themselves to their captions, so a wider substitute face never cuts one off.
void TForm1::fitLabelsToCaptions() {
    for (QLabel* label : ui->centralwidget->findChildren<QLabel*>())
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

TForm1::TForm1() : ui(std::make_unique<Ui::TForm1>()) {
    setLayoutFont();
    ui->setupUi(this);
    fitLabelsToCaptions();
    ui->centralwidget->setFixedSize(792, 554);
    setFixedSize(sizeHint());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const std::array tools{ui->s1, ui->s2, ui->s3, ui->s4};
    for (int n = 1; n <= 4; ++n)
        tools[n - 1]->setIcon(toolIcon(n));

    connect(ui->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(ui->Close1, &QAction::triggered, this, &TForm1::Close1Click);
    connect(ui->Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(ui->s1, &QToolButton::clicked, this, &TForm1::s1Click);
    connect(ui->s2, &QToolButton::clicked, this, &TForm1::s2Click);
    connect(ui->s3, &QToolButton::clicked, this, &TForm1::s3Click);
    connect(ui->s4, &QToolButton::clicked, this, &TForm1::s4Click);
    connect(ui->Apply, &QPushButton::clicked, this, &TForm1::ApplyClick);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    Form1->move(centredFramePosition(QGuiApplication::primaryScreen()->size()));
    clearPicture();
    model = new Zobraz;
}

TForm1::~TForm1() = default;

void clearPicture() {
    TImage* image = Form1->ui->Image1;
    TCanvas& canvas = image->Canvas();
    canvas.setPenColor(clWhite);
    canvas.setBrushColor(clInfoBk);
    canvas.Rectangle(0, 0, image->Width(), image->Height());
    canvas.setPenColor(clBlack);
}

// Made on the first File > Open: building Qt's own file dialog costs more than the rest of the
// window together, in start-up time and in memory.
QFileDialog& TForm1::openDialog() {
    if (OpenDialog1)
        return *OpenDialog1;
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    // Qt's own dialog: it returns a typed name of a missing file, which the reader then reports.
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setFileMode(QFileDialog::AnyFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setNameFilter(QStringLiteral("3D data subor (*.asc *ASC)"));
    return *OpenDialog1;
}

void TForm1::Open1Click() {
    QFileDialog& dialog = openDialog();
    if (dialog.exec() != QDialog::Accepted)
        return;
    fileName = dialog.selectedFiles().value(0).toStdString();
    try {
        model->load();
        model->draw(ui->Image1->Canvas());
        setToolsEnabled(true);
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
}

void TForm1::Close1Click() {
    showPanel(0);
    setToolsEnabled(false);
    clearPicture();
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose(*event);
}

void TForm1::FormClose(QCloseEvent&) {
    delete model;
    model = nullptr;
}

void TForm1::s1Click() {
    showPanel(1);
}

void TForm1::s2Click() {
    showPanel(2);
}

void TForm1::s3Click() {
    showPanel(3);
}

void TForm1::s4Click() {
    showPanel(4);
    try {
        prefillLine();
    } catch (...) {
    }
}

void TForm1::prefillLine() {
    const Point3D a = model->points[0];
    ui->xx->setText(QString::fromStdString(FloatToStr(a.x)));
    ui->xy->setText(QString::fromStdString(FloatToStr(a.y)));
    ui->xz->setText(QString::fromStdString(FloatToStr(a.z)));
    // B follows from A's values themselves, fractions included.
    ui->yx->setText(QString::fromStdString(FloatToStr(roundToSingle(a.x - 70.0L))));
    ui->yy->setText(QString::fromStdString(FloatToStr(roundToSingle(a.y + 50.0L))));
    ui->yz->setText(QString::fromStdString(FloatToStr(roundToSingle(a.z + 135.0L))));
}

// Translation by whole-number offsets.
void TForm1::ApplyClick() {
    try {
        const int dx = StrToInt(ui->edx->text().toStdString());
        const int dy = StrToInt(ui->edy->text().toStdString());
        const int dz = StrToInt(ui->edz->text().toStdString());
        transformEndpoints([&](Point3D& p) { p = model->translate(dx, dy, dz, p); });
        redraw();
    } catch (...) {
    }
}

// Scaling about a centre, which acts as its whole-number part.
void TForm1::Button1Click() {
    try {
        const float sx = singleOf(ui->kox);
        const float sy = singleOf(ui->koy);
        const float sz = singleOf(ui->koz);
        const float cx = singleOf(ui->Edit1);
        const float cy = singleOf(ui->Edit2);
        const float cz = singleOf(ui->Edit3);
        const WholeCentre c = wholeCentreOf(cx, cy, cz);
        TStrings& trace = ui->Memo1->Lines();
        transformEndpoints([&](Point3D& p) {
            p = model->translate(c.backX, c.backY, c.backZ, p);
            p = model->scale(sx, sy, sz, p, trace);
            p = model->translate(c.x, c.y, c.z, p);
        });
        redraw();
    } catch (...) {
    }
}

// Rotation about X, then Y, then Z, by whole degrees around a centre.
void TForm1::Button2Click() {
    try {
        const int alpha = wholeOf(singleOf(ui->alfa));
        const int beta = wholeOf(singleOf(ui->beta));
        const int gamma = wholeOf(singleOf(ui->gamma));
        const float cx = singleOf(ui->sx);
        const float cy = singleOf(ui->sy);
        const float cz = singleOf(ui->sz);
        const WholeCentre c = wholeCentreOf(cx, cy, cz);
        transformEndpoints([&](Point3D& p) {
            p = model->translate(c.backX, c.backY, c.backZ, p);
            p = model->rotateX(alpha, p);
            p = model->rotateY(beta, p);
            p = model->rotateZ(gamma, p);
            p = model->translate(c.x, c.y, c.z, p);
        });
        redraw();
    } catch (...) {
    }
}

// Rotation by whole degrees about the line through A and B, both taken as their whole-number
// parts, with the line drawn in red beneath the model.
void TForm1::Button3Click() {
    try {
        const float ax = singleOf(ui->xx);
        const float ay = singleOf(ui->xy);
        const float az = singleOf(ui->xz);
        const float bx = singleOf(ui->yx);
        const float by = singleOf(ui->yy);
        const float bz = singleOf(ui->yz);
        const float phi = singleOf(ui->os);
        const WholeCentre a = wholeCentreOf(ax, ay, az);
        const WholeCentre b = wholeCentreOf(bx, by, bz);
        const int angle = wholeOf(phi);
        if (angle != 0) {
            const double dx = static_cast<double>(b.x) - a.x;
            const double dy = static_cast<double>(b.y) - a.y;
            const double dz = static_cast<double>(b.z) - a.z;
            // A line without a direction has nothing to turn about.
            if (dx == 0 && dy == 0 && dz == 0)
                return;
            // Turning by -heading about Z, then by elevation about Y, lays B - A along +X.
            const double heading = std::atan2(dy, dx);
            const double elevation = std::atan2(dz, std::hypot(dx, dy));
            transformEndpoints([&](Point3D& p) {
                p = model->translate(a.backX, a.backY, a.backZ, p);
                p = model->rotateZRadians(-heading, p);
                p = model->rotateYRadians(elevation, p);
                p = model->rotateX(angle, p);
                p = model->rotateYRadians(-elevation, p);
                p = model->rotateZRadians(heading, p);
                p = model->translate(a.x, a.y, a.z, p);
            });
        }
        clearPicture();
        model->drawLine(a.x, a.y, a.z, b.x, b.y, b.z, ui->Image1->Canvas(), clRed);
        model->draw(ui->Image1->Canvas());
    } catch (...) {
    }
}

void TForm1::redraw() {
    clearPicture();
    model->draw(ui->Image1->Canvas());
}

void TForm1::showPanel(int n) {
    const std::array panels{ui->g1, ui->g2, ui->g3, ui->g4};
    for (int i = 1; i <= 4; ++i) {
        panels[i - 1]->setVisible(i == n);
        panels[i - 1]->setEnabled(i == n);
    }
}

void TForm1::setToolsEnabled(bool enabled) {
    for (QToolButton* tool : {ui->s1, ui->s2, ui->s3, ui->s4})
        tool->setEnabled(enabled);
}
