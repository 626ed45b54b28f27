// StepTools: the Steps window's tools for the selected step - Play and a slider that show it as
// motion, Compare Order with the step before it, and saving the work (the picture, the worksheet,
// the steps) and opening saved steps. They work through the lesson and show scenes on the
// picture through its PictureShow, and say in one line what came of it.
#pragma once

#include "session/Lesson.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace kv {
struct PictureLine;
}
class ProductsRow;

class FileDialogs;
class PictureShow;
class QLabel;
class QPushButton;
class QSlider;

class StepTools : public QWidget, private kv::LessonWatcher {
    Q_OBJECT

public:
    // dialogs: where the saves and the opens ask for their files; selected gives the history
    // entry selected in the step list, or -1.
    StepTools(kv::Lesson& lesson, PictureShow& picture, FileDialogs& dialogs,
              std::function<int()> selected, QWidget* parent);
    ~StepTools() override;

    // The selection or the history changed: what was shown for the old one ends, and so does
    // the line's message, no longer true of what is selected or done.
    void selectionChanged();

protected:
    // A language applied: the buttons, the comparison and the line are said anew.
    void changeEvent(QEvent* event) override;

private:
    void lessonChanged(kv::LessonChange change) override;
    void retranslate();
    // The line says what saying gives, again in each language applied; none clears it.
    void say(std::function<QString()> saying);
    // The products and the note of comparedEntry with the step before it.
    void showComparison();
    QWidget* makeMotionRow();
    QWidget* makeSaveRow();
    void play();
    void showFrameAt(int percent);
    void showProgress(double t);
    void compareOrder(bool on);
    void showEnded();
    void savePicture();
    void saveWorksheet();
    void saveSteps();
    void openSteps();
    void reportFailure(const QString& text);
    // Whether the steps' count is within what the history keeps, or the user chose to replay
    // them anyway.
    bool replayBeyondCapacity(const QString& path, std::size_t count);
    // The picture's lines as shown: the comparison, a frame of the slider, or the current state.
    std::vector<kv::PictureLine> shownLines();
    // A save's path, unless it names the model file or does not end in one of the extensions:
    // then the failure is reported, and the path is empty.
    QString checkedSavePath(const QString& path, const QStringList& extensions,
                            const QString& kind);
    // The note under the two products for the compared entry.
    QString comparisonText(int entry, bool equalAsShown) const;
    // A path chosen in a dialog of the work's files, or an empty text when cancelled.
    QString askPath(const QString& title, const QStringList& filters, bool save);
    // The done entries since the File > Open before them; empty with no model loaded.
    std::pair<std::size_t, std::size_t> doneRange() const;
    // The selected step, if it is one that moves the model.
    int selectedStep() const;

    kv::Lesson& lesson;
    PictureShow& picture;
    FileDialogs& dialogs;
    const kv::ModelHistory& history;
    std::function<int()> selected;
    QPushButton* playButton;
    QSlider* slider;
    QLabel* frameLabel;
    QPushButton* compareButton;
    QPushButton* savePictureButton;
    QPushButton* saveWorksheetButton;
    QPushButton* saveStepsButton;
    QPushButton* openStepsButton;
    // The entry compared with the one before it while the comparison shows, else -1.
    int comparedEntry = -1;
    QWidget* comparison;
    ProductsRow* products;
    QLabel* comparisonNote;
    QLabel* message;
    std::function<QString()> messageSaying;
};
