// The worksheet: one PDF (A4, or Letter where the locale uses it) with the model's file name
// and the date on each page, the picture as vectors, every done step with its matrix and its
// factors as matrices, the composite, and the coordinates before the first and after the last
// step.
#pragma once

#include "export/SaveFile.h"
#include "model/ModelHistory.h"
#include "model/Picture.h"

#include <QDate>
#include <QString>
#include <deque>
#include <vector>

// The done steps of entries up to doneCount, since the File > Open before them, with picture the
// lines of the picture shown. EWriteError when the file cannot be written.
void saveWorksheet(const FilePath& path, const std::deque<kv::ModelHistory::Entry>& entries,
                   std::size_t doneCount, const std::vector<kv::PictureLine>& picture,
                   const QDate& date);
