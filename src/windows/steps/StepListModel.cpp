// StepListModel: rows, names and greying from the history's entries.
#include "windows/steps/StepListModel.h"

#include "model/StepText.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

using namespace kv;

namespace {

// Each decimal digit becomes the character 0x2080 plus its value, so 12 becomes two characters,
// the ones for 1 and 2, as the "M₂" of the header.
QString subscript(int n) {
    QString digits = QString::number(n);
    for (QChar& digit : digits)
        digit = QChar(0x2080 + digit.digitValue());
    return digits;
}

} // namespace

StepListModel::StepListModel(const ModelHistory& history, QObject* parent)
    : QAbstractListModel(parent), history(history) {}

// The mark exists only while some entries are undone.
bool StepListModel::hasMark() const {
    return history.doneCount() < history.entries().size();
}

int StepListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no rows, as in any flat list; the mark adds one row to the entries.
    return parent.isValid() ? 0 : static_cast<int>(history.entries().size()) + (hasMark() ? 1 : 0);
}

// With 5 entries and 3 done: rows 0 to 2 give entries 0 to 2, row 3 gives -1 for the mark, rows 4
// and 5 give entries 3 and 4.
int StepListModel::entryAt(int row) const {
    const int done = static_cast<int>(history.doneCount());
    if (!hasMark() || row < done)
        return row;
    return row == done ? -1 : row - 1;
}

// Done entries come before the mark, so their rows equal their entry indexes; with nothing done
// this is -1.
int StepListModel::newestDoneRow() const {
    return static_cast<int>(history.doneCount()) - 1;
}

// Counts the entries back to the nearest Open, without it: entry 4 after an Open at 2 gives n = 2;
// with no Open before, the loop stops at 0 and counts entry + 1.
QString StepListModel::matrixName(int entry) const {
    int n = 0;
    for (int i = entry; i >= 0 && history.entries()[i].step.kind != StepKind::Open; --i)
        ++n;
    return QStringLiteral("M") + subscript(n);
}

QVariant StepListModel::data(const QModelIndex& index, int role) const {
    const int entry = entryAt(index.row());
    if (role == EntryRole)
        return entry;
    if (role == Qt::DisplayRole) {
        if (entry < 0)
            return tr("— current state; undone steps below —");
        const Step& step = history.entries()[entry].step;
        const QString name = QString::fromStdString(stepName(step));
        return step.kind == StepKind::Open ? name : matrixName(entry) + QStringLiteral("  ") + name;
    }
    // Entries at or past doneCount are undone and greyed; the mark, -1, is not.
    if (role == Qt::ForegroundRole && entry >= static_cast<int>(history.doneCount()))
        return QBrush(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    return {};
}

Qt::ItemFlags StepListModel::flags(const QModelIndex& index) const {
    // The mark row cannot be selected or focused.
    return entryAt(index.row()) < 0 ? Qt::NoItemFlags : QAbstractListModel::flags(index);
}

void StepListModel::retranslate() {
    // Only the display texts are read again; an empty list emits nothing, as it has no first and
    // last index.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

// A reset with nothing between its two calls makes the views drop every row and ask rowCount and
// data again.
void StepListModel::refresh() {
    beginResetModel();
    endResetModel();
}
