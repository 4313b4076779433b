/* The one-line fault report of the bare-metal boards and the end of the
   run that follows it, shared by their start-up code. The including file
   defines BoardSemihost(op, argument) first: the semihosting call of its
   architecture. */
#ifndef BOARD_FAULT_REPORT_H
#define BOARD_FAULT_REPORT_H

#include <stdint.h>

static uint32_t BoardSemihost(uint32_t op, const void* arg);

/* The exit status of a fault: 0x80 plus the exception number, outside the
   failure counts that a finished run returns in practice. */
static const uint32_t BoardFaultStatusBase = 0x80u;

/* Semihosting operations and the reason code that ends the application. */
static const uint32_t BoardSysWrite0 = 0x04u;
static const uint32_t BoardSysExitExtended = 0x20u;
static const uint32_t BoardApplicationExit = 0x20026u;

/* The report, gathered for one console write; file scope keeps the
   handler's stack use small. */
static char BoardFaultText[160];
static uint32_t BoardFaultLength;

static void BoardAppendText(const char* text) {
  while (*text != '\0' && BoardFaultLength + 1u < sizeof BoardFaultText) {
    BoardFaultText[BoardFaultLength++] = *text++;
  }
}

static void BoardAppendHex(uint32_t value) {
  static const char digits[] = "0123456789ABCDEF";
  char text[11];
  int i;
  text[0] = '0';
  text[1] = 'x';
  for (i = 0; i < 8; ++i) text[2 + i] = digits[(value >> (28 - 4 * i)) & 0xFu];
  text[10] = '\0';
  BoardAppendText(text);
}

/* Ends the report with a newline, writes it on the semihosting console
   (QEMU's standard error) and ends the run with status 0x80 + exception. */
__attribute__((noreturn)) static void BoardFaultEnd(uint32_t exception) {
  uint32_t exit_block[2];
  BoardAppendText("\n");
  BoardFaultText[BoardFaultLength] = '\0';
  (void)BoardSemihost(BoardSysWrite0, BoardFaultText);

  exit_block[0] = BoardApplicationExit;
  exit_block[1] = BoardFaultStatusBase + exception;
  (void)BoardSemihost(BoardSysExitExtended, exit_block);
  for (;;) {
  }
}

#endif
