// QuitAfterFirstPaint: ends the message loop right after the main window's first paint, for
// programs whose start-up is measured from outside.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

class QuitAfterFirstPaint : public QObject {
public:
    QuitAfterFirstPaint() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // The main window is painted first and its children after it in the same pass; the queued
    // quit runs once that pass, and the flush to the screen, are over.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};
