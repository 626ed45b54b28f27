// TForm1, the one window. It holds the generated layout (Main.ui); its handlers parse the panel
// fields, run the point operations of the model store `model` (a Zobraz), and redraw the picture
// Image1 through clearPicture and Zobraz::draw. The platform layer provides the picture, the
// trace box, the conversions and the message display.
#pragma once

#include "model/Zobraz.h"

#include <QMainWindow>
#include <memory>

class QCloseEvent;
class QFileDialog;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The application has already stored this window in Form1 when the constructor runs.
    TForm1();
    ~TForm1() override;

public slots:
    void Open1Click();
    void Close1Click();
    void Exit1Click();
    void s1Click();
    void s2Click();
    void s3Click();
    void s4Click();
    void ApplyClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fitLabelsToCaptions();
    // What the window does when it closes; the event's acceptance is left as it is.
    void FormClose(QCloseEvent& action);
    // Shows panel g<n> and hides the other three.
    void showPanel(int n);
    void setToolsEnabled(bool enabled);
    // Fills A from the model's first point and B from A by the fixed offsets.
    void prefillLine();
    void redraw();
    QFileDialog& openDialog();

    friend void clearPicture();

    std::unique_ptr<Ui::TForm1> ui;
    QFileDialog* OpenDialog1 = nullptr;
};

class TImage;

// Paints the picture's background: a white frame around a tooltip-coloured fill.
void clearPicture(TImage& picture);
// The same on the window's picture Image1.
void clearPicture();

extern TForm1* Form1;
extern Zobraz* model;
