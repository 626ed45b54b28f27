// TForm1: start-up, the File menu, the tool buttons and the transform commands.
#include "Main.h"

#include "ToolGlyphs.h"
#include "platform/Exceptions.h"
#include "platform/qt/TApplication.h"
#include "ui_Main.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <array>

TForm1* Form1 = nullptr;
Zobraz* model = nullptr;

namespace {

// The window is placed as if it measured 800 x 600; the division truncates toward zero.
QPoint centredFramePosition(QSize screen) {
    return {(screen.width() - 800) / 2, (screen.height() - 600) / 2};
}

} // namespace

// The layout's font where it exists; otherwise the closest widely installed face, then the
// system's sans-serif. Designed for 96 dots per inch: 8 point is 11 pixels.
void TForm1::setLayoutFont() {
    const QString family = QStringLiteral("MS Sans Serif");
    QFont::insertSubstitution(family, QStringLiteral("Liberation Sans"));
    QFont font(family);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // Labels size themselves to their captions, so a wider substitute face never cuts one off.
    for (QLabel* label : ui->centralwidget->findChildren<QLabel*>())
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

TForm1::TForm1() : ui(std::make_unique<Ui::TForm1>()), OpenDialog1(new QFileDialog(this)) {
    ui->setupUi(this);
    setLayoutFont();
    ui->centralwidget->setFixedSize(792, 554);
    setFixedSize(sizeHint());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const std::array tools{ui->s1, ui->s2, ui->s3, ui->s4};
    for (int n = 1; n <= 4; ++n)
        tools[n - 1]->setIcon(toolIcon(n));

    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    // Qt's own dialog: it returns a typed name of a missing file, which the reader then reports.
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setFileMode(QFileDialog::AnyFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setNameFilter(QStringLiteral("3D data subor (*.asc *ASC)"));

    connect(ui->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(ui->Close1, &QAction::triggered, this, &TForm1::Close1Click);
    connect(ui->Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(ui->s1, &QToolButton::clicked, this, &TForm1::s1Click);
    connect(ui->s2, &QToolButton::clicked, this, &TForm1::s2Click);
    connect(ui->s3, &QToolButton::clicked, this, &TForm1::s3Click);
    connect(ui->s4, &QToolButton::clicked, this, &TForm1::s4Click);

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

void TForm1::Open1Click() {
    if (OpenDialog1->exec() != QDialog::Accepted)
        return;
    fileName = OpenDialog1->selectedFiles().value(0).toStdString();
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
