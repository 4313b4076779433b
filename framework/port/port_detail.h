/* The detail of a pending FAIL line, shared by the bare-metal ports: a
   handler writes it with no C library at hand, and the port prints it
   with UnityFailRunningTest once the handler has returned to the test's
   context. Included once, by the one port a build compiles. */
#ifndef PORT_DETAIL_H
#define PORT_DETAIL_H

#include <stdint.h>

static char PortDetail[112];
static uint32_t PortDetailLength;

static void PortDetailClear(void) {
  PortDetailLength = 0;
  PortDetail[0] = '\0';
}

static void PortAppend(const char* text) {
  while (*text != '\0' && PortDetailLength + 1u < sizeof PortDetail) {
    PortDetail[PortDetailLength++] = *text++;
  }
  PortDetail[PortDetailLength] = '\0';
}

/* "0x" and eight upper-case digits, as the framework prints a hex32. */
static void PortAppendHex(uint32_t value) {
  static const char digits[] = "0123456789ABCDEF";
  char text[11];
  int i;
  text[0] = '0';
  text[1] = 'x';
  for (i = 0; i < 8; ++i) text[2 + i] = digits[(value >> (28 - 4 * i)) & 0xFu];
  text[10] = '\0';
  PortAppend(text);
}

static void PortAppendDecimal(uint32_t value) {
  char text[11];
  int at = 10;
  text[at] = '\0';
  do {
    text[--at] = (char)('0' + value % 10u);
    value /= 10u;
  } while (value != 0);
  PortAppend(text + at);
}

/* " Timed Out After <seconds> s", the detail of an expired time limit. */
static void PortDescribeTimeout(uint32_t seconds) {
  PortDetailClear();
  PortAppend(" Timed Out After ");
  PortAppendDecimal(seconds);
  PortAppend(" s");
}

#endif /* PORT_DETAIL_H */
