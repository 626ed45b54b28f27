// StepsWindow: the mathematics beside the picture. It lists the steps of the main window's
// ModelHistory and shows the selected one as the core describes it: its matrix and factors, the
// composite up to it, the coordinates before and after it, and a typed matrix to apply. It
// computes nothing itself: it lays out and formats what model/Steps.h and model/Composite.h give.
#pragma once

#include "model/ModelHistory.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTableWidget;
class QTabWidget;

class StepsWindow : public QWidget {
    Q_OBJECT

public:
    // Applies a typed matrix to the model as a step; false when no model is loaded. A result
    // beyond the single range raises EOverflow and changes nothing.
    using ApplyMatrix = std::function<bool(const AffineEntries& entries)>;

    StepsWindow(const ModelHistory& history, ApplyMatrix applyMatrix);

    // Lists the history's steps again and selects the newest done one.
    void showHistory();
    // To the right of main's frame, as wide as the room there allows and at least as wide as
    // the content needs, the screen's right edge permitting; as tall as main's frame.
    void placeBeside(const QWidget& main);
    // The history entry selected, or -1.
    int selectedEntry() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeStepPage();
    QWidget* makeCompositePage();
    QWidget* makeCoordinatesPage();
    QWidget* makeTypedPage();
    void setKeys();

    void showEntry(int index);
    void showStep(const ModelHistory::Entry& entry);
    void showComposite(int index);
    void showCoordinates(const ModelHistory::Entry& entry);
    void showWorkedProduct();
    void applyTypedMatrix();
    void useComposite();
    // The selected step's matrix, or the composite up to it, onto the clipboard as plain text.
    void copySelected(bool composite);
    // The matrix of the step at index named as in the composite, e.g. "M₂".
    QString matrixName(int index) const;

    const ModelHistory& history;
    ApplyMatrix applyMatrix;
    QListWidget* stepList;
    QTabWidget* tabs;
    QScrollArea* stepArea;
    QScrollArea* compositeArea;
    QTableWidget* coordinates;
    QLabel* workedProduct;
    std::array<QLineEdit*, 12> typed{};
    QLabel* typedMessage;
};
