// ViewsWindow: the scene from other sides. Front, Top and Side share one scale, with a 100-unit
// scale mark; a fourth view turns about the scene's centre as the learner drags it or presses the
// arrow keys, and Designed turns it back to the main picture's direction. Every view draws the
// scene the main picture shows - the lesson's, or what PictureShow shows for a while - over the
// start pose's faint outline, with the point numbers when asked and a point marked: the one the
// Coordinates tab picked, or a point task's. The projections and the fit are model/View.h's; this
// window lays them out, follows the lesson (LessonWatcher) and saves a view's picture.
#pragma once

#include "export/ViewPicture.h"
#include "session/Lesson.h"

#include <Eigen/Core>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class FileDialogs;
class PictureShow;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class ViewCanvas;

class ViewsWindow : public QWidget, private kv::LessonWatcher {
    Q_OBJECT

public:
    ViewsWindow(kv::Lesson& lesson, PictureShow& shown, FileDialogs& dialogs);
    ~ViewsWindow() override;

    // Marks the point numbered from 1 in every view; 0 marks none.
    void markPoint(int number);
    int markedPoint() const { return marks.marked; }
    // Lays the views out for the area inside the frame, then takes it.
    void placeAt(const QRect& inside);
    // The turned view's line of sight, of unit length.
    Eigen::Vector3d lineOfSight() const;

signals:
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A hidden window catches up when it is shown again.
    void lessonChanged(kv::LessonChange change) override;
    void retranslate();
    // The panes in a grid whose cells, at size, come closest to the views' own shape.
    void arrangePanes(QSize size);
    // The scene the main picture shows now, over the start pose's outline.
    kv::Scene sceneShown() const;
    // What the views fit: the scene's points and, while a step plays, its whole course.
    std::vector<Eigen::Vector3d> pointsFitted(const kv::Scene& scene) const;
    void redraw();
    void redrawTurned();
    void turn(double yaw, double pitch);
    void turnToDesigned();
    void saveView(int pane);
    kv::ViewArea areaOf(const ViewCanvas& canvas) const;
    std::array<kv::ViewArea, 3> fixedAreas() const;

    kv::Lesson& lesson;
    PictureShow& shown;
    FileDialogs& dialogs;
    // What PictureShow shows instead of the lesson's state, while it shows something.
    std::optional<kv::Scene> aside;
    // The points of the step playing, from its start to its end, fitted once for all its frames.
    std::vector<Eigen::Vector3d> played;
    Eigen::Matrix3d turned;
    ViewMarks marks;
    // The point a point task asks about, marked from the task's start.
    int taskPoint = 0;
    // Front, Top, Side and the turned view, in that order.
    std::array<ViewCanvas*, 4> canvases{};
    std::array<QLabel*, 4> headings{};
    std::array<QPushButton*, 4> saves{};
    std::array<QWidget*, 4> panes{};
    QGridLayout* grid;
    QCheckBox* numbers;
    QPushButton* designed;
    QLabel* sight;
};
