#include "SuiteNote.h"

#include <stdio.h>

#include "unity.h"

/* UnityPrint shows a newline as the two characters \n, so the line ends
   here, on the same standard output the framework writes to. */
static void SuiteNoteEnd(void) { (void)putchar('\n'); }

void SuiteNote(const char* text) {
  UnityPrint(text);
  SuiteNoteEnd();
}

void SuiteNoteNumber(const char* text, uint32_t value) {
  UnityPrint(text);
  UnityPrintNumberUnsigned(value);
  SuiteNoteEnd();
}
