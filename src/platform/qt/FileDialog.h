// FileDialog: the settings every file dialog of the program shares.
#pragma once

class QFileDialog;

// Qt's own dialog, which returns a typed name of a missing file for the program to report. Its
// name field completes in the field itself, since a completion list would be a window of its own
// that takes the next click and can outlive the dialog. Enter on a typed path to an existing file
// chooses that file alone: the dialog's list may still hold a folder it selected while the path
// was typed, and would refuse the folder and the file together.
void useOwnSettings(QFileDialog& dialog);
