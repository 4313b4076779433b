#include "FuzzSupport.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>

#include "unity.h"

// The fuzz targets run their scenarios through FuzzProtect and need no
// fixtures of their own.
void setUp(void) {}
void tearDown(void) {}

// The framework writes through putchar, that is to the stream that stdout
// names; glibc lets a program point stdout at another stream. Capture state
// is at file scope so that it survives the abort jump.
static FILE* s_savedStdout;
static FILE* s_memory;
static char* s_text;
static size_t s_length;

void FuzzCaptureBegin(void) {
  fflush(stdout);
  s_memory = open_memstream(&s_text, &s_length);
  if (s_memory == nullptr) abort();
  s_savedStdout = stdout;
  stdout = s_memory;
}

std::string FuzzCaptureEnd(void) {
  stdout = s_savedStdout;
  fclose(s_memory);
  std::string text(s_text, s_length);
  free(s_text);
  s_memory = nullptr;
  s_text = nullptr;
  s_length = 0;
  return text;
}

static volatile int s_jumped;

// The one setjmp of the fuzz targets; nothing in this frame needs a
// destructor between the save and the jump.
int FuzzProtect(void (*scenario)(void)) {
  s_jumped = 0;
  if (setjmp(Unity.AbortPoint) == 0) {
    scenario();
  } else {
    s_jumped = 1;
  }
  return s_jumped;
}

static void ShowText(const char* label, const std::string& text) {
  fprintf(stderr, "%s (%zu bytes): \"", label, text.size());
  for (unsigned char c : text) {
    if (c >= 0x20 && c <= 0x7E && c != '\\') {
      fputc(c, stderr);
    } else {
      fprintf(stderr, "\\x%02X", c);
    }
  }
  fputs("\"\n", stderr);
}

void FuzzPropertyFailed(const char* what, const std::string& expected,
                        const std::string& actual) {
  if (s_memory != nullptr) stdout = s_savedStdout;  // report outside the capture
  fprintf(stderr, "property failed: %s\n", what);
  ShowText("expected", expected);
  ShowText("actual  ", actual);
  abort();
}

uint8_t FuzzByte(FuzzInput* in) {
  return in->at < in->size ? in->data[in->at++] : 0;
}

uint16_t FuzzWord(FuzzInput* in) {
  const uint16_t low = FuzzByte(in);
  return (uint16_t)(low | (FuzzByte(in) << 8));
}

uint32_t FuzzLong(FuzzInput* in) {
  const uint32_t low = FuzzWord(in);
  return low | ((uint32_t)FuzzWord(in) << 16);
}

bool FuzzMore(const FuzzInput* in) { return in->at < in->size; }
