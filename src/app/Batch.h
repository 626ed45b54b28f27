// The program's work without a window: a model loaded, a steps file replayed on it, and the
// picture and the worksheet written, for making worksheets by the dozen.
#pragma once

// Whether the command line asks for that work: --replay, --picture or --worksheet.
bool asksForBatch(int argc, char* argv[]);

// kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL. Needs no
// display. Returns the exit status: 0 when everything asked for is written, 1 when a file is not
// available, not valid or cannot be written (one line on standard error, nothing written), 2 for
// a usage error.
int runBatch(int argc, char* argv[]);
