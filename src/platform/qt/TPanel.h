// TPanel: a frame with a one-pixel lowered bevel and an optional caption centred in it.
#pragma once

#include <QFrame>
#include <QString>

class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit TPanel(QWidget* parent = nullptr);

    QString caption() const { return captionText; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString captionText;
};
