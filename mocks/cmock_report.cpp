/* The reports of generated mocks: every value printed in its type's terms
   through the framework's printers, the place of an element or member in
   an argument's contents, and the call expected next for a call out of
   order. */
#include <stddef.h>
#include <string.h>

#include "cmock.h"
#include "cmock_options.h"

/* The longest part of a text that a report prints. */
static const uint32_t CMock_TextShown = 32u;

void CMock_PrintSigned(int64_t value) { UnityPrintNumber64(value); }

// width is the value's size in bytes and sets the hex digits, two per byte: 300 with width 2 asks
// for 4 digits, then 300 follows in the parentheses.
void CMock_PrintUnsigned(uint64_t value, uint32_t width) {
  UnityPrintNumberHex64(value, (int8_t)(2u * width));
  UnityPrint(" (");
  UnityPrintNumberUnsigned64(value);
  UnityPrint(")");
}

// The first entry whose Value matches wins, so a duplicated value prints under its earlier name.
// Without a match the plain number is printed.
void CMock_PrintEnum(int64_t value, const CMock_EnumName* names,
                     uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    if (names[i].Value == value) {
      UnityPrint(names[i].Name);
      return;
    }
  }
  UnityPrintNumber64(value);
}

void CMock_PrintText(const char* text) {
  if (text == NULL) {
    UnityPrint(UnityStrNull);
    return;
  }
  /* One character at a time, so that each is escaped as UnityPrint
     escapes it. */
  char one[2] = {0, 0};
  UnityPrint("'");
  uint32_t i = 0;
  for (; text[i] != '\0' && i < CMock_TextShown; ++i) {
    one[0] = text[i];
    UnityPrint(one);
  }
  // The loop stops at the terminator or after 32 characters, and text[i] tells which: a text of
  // exactly 32 characters gets no dots, one of 33 does.
  if (text[i] != '\0') UnityPrint("...");
  UnityPrint("'");
}

// True once the running test has failed or been ignored. The checks ask this after finding a
// difference, so that a second mismatch is not reported on top of the first result.
static int CMock_Guarded(void) {
  return Unity.TestFailed != 0 || Unity.TestIgnored != 0;
}

/* "file:line:test:FAIL:" and the element and the member of where. */
static void CMock_PlaceBegin(const CMock_Where* where, UnityLine line) {
  UnityTestResultsFailBegin(line);
  if (where == NULL) return;
  // The index is printed when there is more than one element, so a single value is not called
  // element 0.
  if (where->Count > 1u) {
    UnityPrint(UnityStrElement);
    UnityPrintNumberUnsigned(where->Index);
  }
  if (where->Member != NULL) {
    UnityPrint(" Member '");
    UnityPrint(where->Member);
    UnityPrint("'");
  }
}

/* The place, then " Expected ". */
static void CMock_ReportBegin(const CMock_Where* where, UnityLine line) {
  CMock_PlaceBegin(where, line);
  UnityPrint(UnityStrExpected);
}

// The sequence shared by the value checks below: compare, leave quietly if equal or guarded, open
// the line with the place, print both values the same way, and close with UnityFailEnd, which gets
// the caller's message.
void CMock_CheckSigned(int64_t expected, int64_t actual,
                       const CMock_Where* where, const char* message,
                       UnityLine line) {
  if (expected == actual || CMock_Guarded()) return;
  CMock_ReportBegin(where, line);
  CMock_PrintSigned(expected);
  UnityPrint(UnityStrWas);
  CMock_PrintSigned(actual);
  UnityFailEnd(message);
}

// All 64 bits are compared; width affects the printed digits alone.
void CMock_CheckUnsigned(uint64_t expected, uint64_t actual, uint32_t width,
                         const CMock_Where* where, const char* message,
                         UnityLine line) {
  if (expected == actual || CMock_Guarded()) return;
  CMock_ReportBegin(where, line);
  CMock_PrintUnsigned(expected, width);
  UnityPrint(UnityStrWas);
  CMock_PrintUnsigned(actual, width);
  UnityFailEnd(message);
}

void CMock_CheckEnum(int64_t expected, int64_t actual,
                     const CMock_EnumName* names, uint32_t count,
                     const CMock_Where* where, const char* message,
                     UnityLine line) {
  if (expected == actual || CMock_Guarded()) return;
  CMock_ReportBegin(where, line);
  CMock_PrintEnum(expected, names, count);
  UnityPrint(UnityStrWas);
  CMock_PrintEnum(actual, names, count);
  UnityFailEnd(message);
}

// Compares exactly, without a tolerance: 0.0f and -0.0f pass, while NaN against 1.0f is reported.
void CMock_CheckFloat(float expected, float actual, const CMock_Where* where,
                      const char* message, UnityLine line) {
  /* NaN is the one value unequal to itself. */
  if (expected == actual || (expected != expected && actual != actual)) return;
  if (CMock_Guarded()) return;
  CMock_ReportBegin(where, line);
  UnityPrintFloat(expected);
  UnityPrint(UnityStrWas);
  UnityPrintFloat(actual);
  UnityFailEnd(message);
}

void CMock_CheckDouble(double expected, double actual,
                       const CMock_Where* where, const char* message,
                       UnityLine line) {
  if (expected == actual || (expected != expected && actual != actual)) return;
  if (CMock_Guarded()) return;
  CMock_ReportBegin(where, line);
  UnityPrintDouble(expected);
  UnityPrint(UnityStrWas);
  UnityPrintDouble(actual);
  UnityFailEnd(message);
}

// The same pointer passes at once, which covers NULL against NULL. NULL against a text skips
// strcmp, which must not receive NULL, and is reported through CMock_PrintText, which accepts it.
void CMock_CheckText(const char* expected, const char* actual,
                     const CMock_Where* where, const char* message,
                     UnityLine line) {
  if (expected == actual) return;
  if (expected != NULL && actual != NULL && strcmp(expected, actual) == 0) return;
  if (CMock_Guarded()) return;
  CMock_ReportBegin(where, line);
  CMock_PrintText(expected);
  UnityPrint(UnityStrWas);
  CMock_PrintText(actual);
  UnityFailEnd(message);
}

void CMock_CheckPointer(const void* expected, const void* actual,
                        const CMock_Where* where, const char* message,
                        UnityLine line) {
  if (expected == actual || CMock_Guarded()) return;
  CMock_ReportBegin(where, line);
  UnityPrintPointer(expected);
  UnityPrint(UnityStrWas);
  UnityPrintPointer(actual);
  UnityFailEnd(message);
}

// Reports the first differing byte: {1, 2, 3} against {1, 5, 3} stops at i = 1 and prints that
// index with the bytes 2 and 5. With size 0 neither pointer is read and the check passes.
void CMock_CheckBytes(const void* expected, const void* actual, uint32_t size,
                      const CMock_Where* where, const char* message,
                      UnityLine line) {
  const unsigned char* e = (const unsigned char*)expected;
  const unsigned char* a = (const unsigned char*)actual;
  uint32_t i = 0;
  while (i < size && e[i] == a[i]) ++i;
  if (i == size || CMock_Guarded()) return;
  // CMock_ReportBegin would print Expected at once, and the byte's index has to stand before it.
  CMock_PlaceBegin(where, line);
  UnityPrint(" Byte ");
  UnityPrintNumberUnsigned(i);
  UnityPrint(UnityStrExpected);
  UnityPrintNumberHex(e[i], 2);
  UnityPrint(UnityStrWas);
  UnityPrintNumberHex(a[i], 2);
  UnityFailEnd(message);
}

// Stores the pointer, not the text, so message must stay valid until a report prints it. An
// existing record is reused, and a second call replaces the first message.
void CMock_OptionsMessageSet(CMock_ExpectOptions* options, const char* message,
                             UnityLine line) {
  CMock_Extra* extra = (CMock_Extra*)CMock_ExtraFind(options, CMock_ExtraMessage);
  if (extra == NULL) extra = CMock_ExtraAdd(options, CMock_ExtraMessage, 0u, line);
  /* Copied as bytes: the arena aligns only to 4. */
  if (extra != NULL) memcpy(extra->Words, &message, sizeof message);
}

const char* CMock_OptionsMessage(const CMock_ExpectOptions* options) {
  if (options == NULL) return NULL;
  const CMock_Extra* extra = CMock_ExtraFind(options, CMock_ExtraMessage);
  if (extra == NULL) return NULL;
  const char* message;
  memcpy(&message, extra->Words, sizeof message);
  return message;
}

/* ---- Order reports ---- */

/* The modules that have registered, newest first. */
static CMock_Module* CMock_Modules;

// Keeps the lowest order offered so far. On a tie the earlier offer stays: starting from
// INT32_MAX, the offers 5, 3 and 3 leave the first 3 in next.
void CMock_NextOffer(CMock_Next* next, int32_t order,
                     const CMock_ExpectOptions* options, const char* function,
                     UnityLine line) {
  // Used shifts the order, 4 with 2 used becoming 6. The sum is unsigned because signed overflow
  // is undefined.
  if (options != NULL) order = (int32_t)((uint32_t)order + options->Used);
  if (order >= next->Order) return;
  next->Order = order;
  next->Function = function;
  next->Line = line;
}

// Links through the module's own field without allocating, so module must outlive the list's use.
// Linking the newest module again would point its Link at itself, and a walk of the list would
// never end.
void CMock_ModuleRegister(CMock_Module* module) {
  for (const CMock_Module* m = CMock_Modules; m != NULL; m = m->Link) {
    if (m == module) return;
  }
  module->Link = CMock_Modules;
  CMock_Modules = module;
}

// Returns 0 with nothing printed when the test already has a result. On 1 the line is left open,
// for arguments named by CMock_PrintArgumentName and then CMock_OrderFailEnd.
int CMock_OrderFailBegin(const char* function, int early, int hasArguments,
                         UnityLine line) {
  if (CMock_Guarded()) return 0;
  CMock_Next next = {INT32_MAX, NULL, 0u};
  // The modules share one next, so the lowest order wins across mocks; without an offer Function
  // stays NULL and the sentence is left out.
  for (const CMock_Module* m = CMock_Modules; m != NULL; m = m->Link) m->Find(&next);
  UnityTestResultsFailBegin(line);
  UnityPrint(" Function '");
  UnityPrint(function);
  UnityPrint(early ? "' called earlier than expected." : "' called later than expected.");
  if (next.Function != NULL) {
    UnityPrint(" Next expected: '");
    UnityPrint(next.Function);
    UnityPrint("' recorded at line ");
    UnityPrintNumberUnsigned(next.Line);
    UnityPrint(".");
  }
  if (hasArguments) UnityPrint(" This call:");
  return 1;
}

void CMock_PrintArgumentName(const char* name, int first) {
  UnityPrint(first ? " " : ", ");
  UnityPrint(name);
  UnityPrint(" ");
}

void CMock_OrderFailEnd(int hasArguments) {
  /* A line that ends with the argument list gets its period here; the
     note and the label follow as after any sentence. */
  if (hasArguments) UnityPrint(".");
  UnityFailEnd(NULL);
}
