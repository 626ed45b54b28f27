// MessageBox: the platform's message dialog - the text shown as it stands and word-wrapped (a long
// path breaks where it must), no icon, one OK button that Enter and Esc press, centred on the
// screen by its final size.
#pragma once

#include <QMessageBox>
#include <QString>

class MessageBox : public QMessageBox {
public:
    MessageBox(const QString& title, const QString& text, Icon icon);

protected:
    // The box takes its final size only as it is shown; it is placed then.
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();
};
