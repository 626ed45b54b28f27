// The question sheet and the answer key of a set of tasks, as PDF: the sheet asks each task with
// its pictures and room for the answer, the key solves it step by step.
#pragma once

#include "export/SaveFile.h"
#include "task/Task.h"

#include <QDate>
#include <QString>
#include <span>

// tasks: the teacher's full tasks in order, each headed by its title (the maker's titles carry
// the task's number); its prompt says the steps of a matrix or point task in words. source: the
// model file's name shown on each page. EWriteError when the file cannot be written.
void saveQuestionSheet(const FilePath& path, std::span<const kv::Task> tasks, const QString& source,
                       const QDate& date);
void saveAnswerKey(const FilePath& path, std::span<const kv::Task> tasks, const QString& source,
                   const QDate& date);
