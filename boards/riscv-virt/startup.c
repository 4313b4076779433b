/* Start-up code and trap handler of QEMU's RISC-V virt board (RV32, machine
   mode, no firmware). _start sets the stack, the global pointer and the
   trap vector, then BoardStart prepares picolibc's memory, fetches the
   program's arguments by semihosting, calls main and ends the run with its
   return value as QEMU's exit status. Every trap goes first to the
   framework's RISC-V port, when the program links it: while a test runs,
   the port turns a trap or an expired time limit into that test's failure
   and the run goes on. Any other trap is a fault here: it is reported on
   the semihosting console (QEMU's standard error) and ends the run with
   0x80 plus the exception code, so a crash never hangs a test.
   Standard output and standard error are streams of their own that write
   to QEMU's standard output and standard error. */
#include <picolibc.h>
#include <picotls.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv);
void __libc_init_array(void);

/* From picolibc's linker script: .data (with the thread-local template
   after it) is copied from flash, .bss (with the thread-local bss) is
   cleared. */
extern char __data_start[], __data_source[], __data_size[];
extern char __bss_start[], __bss_size[];
extern char __tls_base[];

/* Semihosting operations besides those of the fault report. */
static const uint32_t BoardSysOpen = 0x01u;
static const uint32_t BoardSysWrite = 0x05u;
static const uint32_t BoardSysGetCmdline = 0x15u;

/* The semihosting call: the three uncompressed instructions that QEMU
   recognises, which must lie in one page; the alignment keeps the whole
   function inside 16 bytes. */
__attribute__((naked, noinline, aligned(16))) static uint32_t BoardSemihost(
    uint32_t op, const void* arg) {
  (void)op;
  (void)arg;
  __asm__ __volatile__(
      ".option push\n"
      ".option norvc\n"
      "slli zero, zero, 0x1f\n"
      "ebreak\n"
      "srai zero, zero, 7\n"
      ".option pop\n"
      "ret\n");
}

#include "../common/FaultReport.h"

/* A stream of picolibc's stdio that gathers up to a line, then writes it
   to the host's file ":tt", which QEMU opens as its standard output for
   mode 4 ("w") and as its standard error for mode 8 ("a"). */
typedef struct {
  FILE file; /* first, so that the stream is found from its FILE */
  uint32_t mode;
  int32_t handle; /* 0 until opened */
  uint32_t length;
  char text[128];
} BoardStream;

static int BoardFlush(FILE* file) {
  BoardStream* stream = (BoardStream*)file;
  uint32_t block[3];
  if (stream->length == 0u) return 0;
  if (stream->handle <= 0) {
    static const char console[] = ":tt";
    block[0] = (uint32_t)(uintptr_t)console;
    block[1] = stream->mode;
    block[2] = sizeof console - 1u;
    stream->handle = (int32_t)BoardSemihost(BoardSysOpen, block);
    if (stream->handle <= 0) return EOF;
  }
  block[0] = (uint32_t)stream->handle;
  block[1] = (uint32_t)(uintptr_t)stream->text;
  block[2] = stream->length;
  stream->length = 0;
  /* The call answers the number of bytes it did not write. */
  return BoardSemihost(BoardSysWrite, block) == 0u ? 0 : EOF;
}

static int BoardPut(char c, FILE* file) {
  BoardStream* stream = (BoardStream*)file;
  stream->text[stream->length++] = c;
  if (c == '\n' || stream->length == sizeof stream->text) {
    if (BoardFlush(file) != 0) return EOF;
  }
  return (unsigned char)c;
}

static int BoardGet(FILE* file) {
  (void)file;
  return EOF;
}

static BoardStream BoardOut = {FDEV_SETUP_STREAM(BoardPut, BoardGet, BoardFlush, _FDEV_SETUP_WRITE),
                               4u, 0, 0u, {0}};
static BoardStream BoardErr = {FDEV_SETUP_STREAM(BoardPut, BoardGet, BoardFlush, _FDEV_SETUP_WRITE),
                               8u, 0, 0u, {0}};
static FILE BoardIn = FDEV_SETUP_STREAM(NULL, BoardGet, NULL, _FDEV_SETUP_READ);

FILE* const stdin = &BoardIn;
FILE* const stdout = &BoardOut.file;
FILE* const stderr = &BoardErr.file;

/* Output still gathered when the program ends. */
static void BoardFlushAll(void) {
  (void)BoardFlush(stdout);
  (void)BoardFlush(stderr);
}

static const char* BoardExceptionName(uint32_t cause) {
  switch (cause) {
    case 0: return "instruction address misaligned";
    case 1: return "instruction access fault";
    case 2: return "illegal instruction";
    case 3: return "breakpoint";
    case 4: return "load address misaligned";
    case 5: return "load access fault";
    case 6: return "store address misaligned";
    case 7: return "store access fault";
    case 11: return "environment call";
    default: return "trap";
  }
}

/* Called by BoardTrap with the trap's cause, the address of the
   instruction that trapped and the faulting address or instruction. */
__attribute__((noreturn, used)) void BoardTrapReport(uint32_t cause, uint32_t pc,
                                                     uint32_t value) {
  /* An interrupt (top bit of mcause) is not enabled by the program. */
  const uint32_t code = cause & 0x7FFFFFFFu;
  BoardFaultLength = 0;
  BoardAppendText("CPU fault: ");
  BoardAppendText((cause & 0x80000000u) != 0u ? "interrupt" : BoardExceptionName(code));
  BoardAppendText(" (mcause ");
  BoardAppendHex(cause);
  BoardAppendText(") at pc ");
  BoardAppendHex(pc);
  BoardAppendText(", mtval ");
  BoardAppendHex(value);
  BoardFlushAll();
  BoardFaultEnd(code & 0x7Fu);
}

/* The framework's RISC-V port, present in a program that runs its tests
   with the framework's run loop; without it every trap is a fault. */
extern uintptr_t UnityPortTrap(uint32_t cause, uint32_t pc, uint32_t value)
    __attribute__((weak));

/* Called by BoardTrap: the address to return to when the port took the
   trap; any other trap is reported and ends the run. */
__attribute__((used)) uintptr_t BoardTrapTaken(uint32_t cause, uint32_t pc, uint32_t value) {
  const uintptr_t resume = UnityPortTrap != 0 ? UnityPortTrap(cause, pc, value) : 0u;
  if (resume == 0u) BoardTrapReport(cause, pc, value);
  return resume;
}

/* The trap vector (direct mode: 4-byte aligned). The trapped code is never
   resumed, so the vector saves nothing: it returns with mret only to the
   address the port answered. The control registers need the Zicsr
   extension, which -march=rv32imac leaves out for the assembler. */
__attribute__((naked, used, aligned(4))) static void BoardTrap(void) {
  __asm__ __volatile__(
      ".option push\n"
      ".option arch, +zicsr\n"
      "csrr a0, mcause\n"
      "csrr a1, mepc\n"
      "csrr a2, mtval\n"
      "call BoardTrapTaken\n"
      "csrw mepc, a0\n"
      "mret\n"
      ".option pop\n");
}

/* The command line (the program first, then its arguments, joined by
   spaces) and the argument vector made from it. */
static char BoardCommandLine[512];
static char* BoardArguments[32];

static int BoardSplitArguments(void) {
  struct {
    char* buffer;
    uint32_t length;
  } block = {BoardCommandLine, sizeof BoardCommandLine - 1u};
  int count = 0;
  char* at = BoardCommandLine;
  if (BoardSemihost(BoardSysGetCmdline, &block) != 0u) return 0;
  BoardCommandLine[block.length] = '\0';
  while (*at != '\0' && count + 1 < (int)(sizeof BoardArguments / sizeof BoardArguments[0])) {
    while (*at == ' ') *at++ = '\0';
    if (*at == '\0') break;
    BoardArguments[count++] = at;
    while (*at != '\0' && *at != ' ') ++at;
  }
  BoardArguments[count] = 0;
  return count;
}

__attribute__((noreturn, used)) void BoardStart(void) {
  int argc;
  memcpy(__data_start, __data_source, (size_t)__data_size);
  memset(__bss_start, 0, (size_t)__bss_size);
  _set_tls(__tls_base);
  __libc_init_array();
  argc = BoardSplitArguments();
  (void)atexit(BoardFlushAll);
  exit(main(argc, BoardArguments));
}

/* The entry point, placed first in flash by picolibc's linker script. The
   global pointer is set without relaxation, which would make the load
   relative to itself. */
__attribute__((naked, section(".text.init.enter"))) void _start(void) {
  __asm__ __volatile__(
      ".option push\n"
      ".option norelax\n"
      "la sp, __stack\n"
      "la gp, __global_pointer$\n"
      "la t0, BoardTrap\n"
      ".option arch, +zicsr\n"
      "csrw mtvec, t0\n"
      ".option pop\n"
      "j BoardStart\n");
}
