#include "SuiteNote.h"

#include "port/unity_port.h"
#include "unity.h"

/* UnityPrint shows a newline as the two characters \n, so the line ends
   here, through the output the framework writes to. Not flushed: a row
   shows which lines the framework itself hands on. */
static void SuiteNoteEnd(void) { UnityPortOutputChar('\n'); }

void SuiteNote(const char* text) {
  UnityPrint(text);
  SuiteNoteEnd();
}

void SuiteNoteNumber(const char* text, uint32_t value) {
  UnityPrint(text);
  UnityPrintNumberUnsigned(value);
  SuiteNoteEnd();
}
