// MessageBox: the platform's message dialog - the text shown as it stands and word-wrapped (a long
// path breaks where it must), one OK button that Enter and Esc press, no icon unless it reports an
// error, at least wide enough for its caption, centred on the screen by its final size, frame
// included.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QString>

class MessageBox : public QDialog {
    Q_OBJECT

public:
    MessageBox(const QString& title, const QString& text, bool isError);

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ctrl+C copies the text.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Centres the box for a frame of these margins.
    void centre(QMargins frame);

    QString message;
    QMargins placedFor;
};
