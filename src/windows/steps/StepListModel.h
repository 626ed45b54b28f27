// StepListModel: the rows of the step list read straight from the history, so that a long
// history costs only the rows on the screen. Done steps come first, then a mark of the current
// state and the undone steps, greyed.
#pragma once

#include "model/ModelHistory.h"

#include <QAbstractListModel>

class StepListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The history entry a row shows, or -1 for the mark.
    static constexpr int EntryRole = Qt::UserRole;

    explicit StepListModel(const kv::ModelHistory& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The history has changed: every row is read again.
    void refresh();
    // A language applied: the rows are the same, their names said anew.
    void retranslate();
    // The row of the newest done step, or -1.
    int newestDoneRow() const;
    // The matrix of the entry named as in the composite, e.g. "M₂": counted from the File > Open
    // before it.
    QString matrixName(int entry) const;

private:
    int entryAt(int row) const;
    bool hasMark() const;

    const kv::ModelHistory& history;
};
