/* The run's output on the C library's standard output, one putchar per
   character: a hosted program's stdout, or semihosting on the bare-metal
   boards, whose C library sends stdout there. */
#include <stdio.h>

#include "unity_port.h"

void UnityPortOutputChar(char c) { (void)putchar((unsigned char)c); }

void UnityPortOutputFlush(void) { (void)fflush(stdout); }
