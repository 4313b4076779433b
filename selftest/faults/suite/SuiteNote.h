/* Trace lines for the test files that stand in for test/TestApplication.cpp:
   each prints one line between the framework's own lines, so the expected
   output shows which fixture ran when and what state it found. */
#ifndef SUITENOTE_H
#define SUITENOTE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Prints text (as UnityPrint does) and a newline. */
void SuiteNote(const char* text);

/* Prints text, value in unsigned decimal and a newline. */
void SuiteNoteNumber(const char* text, uint32_t value);

#ifdef __cplusplus
}
#endif

#endif /* SUITENOTE_H */
