// MatrixView: one 4x4 matrix as a learner reads it - its name, its entries rounded for reading -
// with buttons that copy it as exact plain text or as LaTeX.
#pragma once

#include <Eigen/Core>
#include <QFrame>
#include <QString>
#include <array>

class QLabel;
class QToolButton;

class MatrixView : public QFrame {
    Q_OBJECT

public:
    MatrixView(const QString& title, const Eigen::Matrix4d& matrix, QWidget* parent = nullptr);

    const Eigen::Matrix4d& matrix() const { return shown; }
    // Shows another matrix in place of this one.
    void setMatrix(const QString& title, const Eigen::Matrix4d& matrix);

    // Puts the matrix on the clipboard: four lines of tab-separated entries that read back
    // exactly, or a LaTeX bmatrix as shown.
    static void copyPlainText(const Eigen::Matrix4d& matrix);
    static void copyLatex(const Eigen::Matrix4d& matrix);

protected:
    // A language applied: the buttons are said anew; the title is its maker's.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Eigen::Matrix4d shown;
    QLabel* name;
    QToolButton* copyText;
    QToolButton* copyLatexText;
    std::array<QLabel*, 16> entries{};
};
