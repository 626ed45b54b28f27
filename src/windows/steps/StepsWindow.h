// StepsWindow: the mathematics beside the picture. It lists the steps of the lesson's history,
// following every change of it while shown, and shows the selected one as the core describes
// it: its matrix and factors, the composite up to it, the coordinates before and after it, and a
// typed matrix to apply to the lesson. It computes nothing itself: it lays out and formats what
// model/Steps.h and model/Composite.h give.
#pragma once

#include "model/Composite.h"
#include "session/Lesson.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class MatrixView;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QListView;
class QPushButton;
class StepListModel;
class QScrollArea;
class QSplitter;
class QTableWidget;
class QTabWidget;

class StepsWindow : public QWidget, private kv::LessonWatcher {
    Q_OBJECT

public:
    explicit StepsWindow(kv::Lesson& lesson);
    ~StepsWindow() override;

    // Lists the history's steps again and selects the newest done one, scrolled into view.
    void showHistory();
    // The narrowest the window's frame may be and still show a matrix of six-digit entries whole.
    static constexpr int leastFrameWidth = 416;
    // The size of the window's own area that shows every page whole, the step list as tall as
    // it is placed with; WindowArranger places the window by it.
    QSize pagesSize() const;
    // Shares insideHeight, the window's height as placed, between the step list and the pages.
    void fitPages(int insideHeight);
    // The history entry selected, or -1.
    int selectedEntry() const;
    // The number (from 1) of the point whose row the Coordinates tab has selected, or 0.
    int selectedPoint() const;

signals:
    void closed();
    // The Coordinates tab's current row is point number (from 1), or 0 for none.
    void pointPicked(int number);

protected:
    // A language applied: every text of the window is said anew.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A hidden window catches up when it is shown again.
    void lessonChanged(kv::LessonChange change) override;
    QWidget* makeStepPage();
    QWidget* makeCompositePage();
    QWidget* makeCoordinatesPage();
    QWidget* makeTypedPage();
    void setKeys();
    void retranslate();
    // The typed matrix's line says what saying gives, again in each language applied; none
    // clears it.
    void say(std::function<QString()> saying);

    void showEntry(int index);
    void showPage(int page);
    // The views of one product's factors, in a column of the step page.
    struct FactorViews {
        QVBoxLayout* column = nullptr;
        std::vector<MatrixView*> shown;
    };

    void showNoStep();
    void showStep(const kv::ModelHistory::Entry& entry);
    void showFactors(FactorViews& views, const std::vector<kv::Factor>& factors);
    void showComposite(int index);
    void showCoordinates(const kv::ModelHistory::Entry& entry);
    void showWorkedProduct();
    void applyTypedMatrix();
    void useComposite();
    // Fills the typed matrix from a block of numbers on the clipboard, or says why it cannot.
    void pasteMatrix();
    void showTyped(const kv::AffineEntries& entries);
    // The selected step's matrix, or the composite up to it, onto the clipboard as plain text.
    void copySelected(bool composite);
    QString productOfSteps(const kv::Composite& composite) const;
    // The height of what the window holds besides the step list and the pages.
    int besideSplitter() const;

    kv::Lesson& lesson;
    const kv::ModelHistory& history;
    StepListModel* steps;
    QListView* stepList;
    QSplitter* splitter;
    QTabWidget* tabs;
    QScrollArea* stepArea;
    QWidget* stepPage;
    // The step page's parts, made once.
    struct {
        QLabel* name;
        QLabel* product;
        MatrixView* matrix;
        QLabel* factorsNote;
        FactorViews factors;
        QLabel* lineNote;
        QLabel* axisAngleProduct;
        FactorViews axisAngle;
    } stepParts{};
    QScrollArea* compositeArea;
    QTableWidget* coordinates;
    QLabel* coordinatesNote;
    QLabel* workedProduct;
    QLabel* typedNote;
    std::array<QLineEdit*, 12> typed{};
    QPushButton* applyButton;
    QPushButton* compositeButton;
    QPushButton* pasteButton;
    QLabel* typedMessage;
    std::function<QString()> typedSaying;
    // The entry the pages show, and which showing each of the step, composite and coordinates
    // pages is laid out for.
    int shownEntry = -1;
    int shownGeneration = 0;
    std::array<int, 3> pageGenerations{-1, -1, -1};
};
