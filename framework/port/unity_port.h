/* The one seam between the run loop and a platform: what differs per
   platform (crash handlers, a time limit per test) sits behind these four
   calls, and the core includes no platform header. A build links exactly
   one port; port/none.c is the port that handles nothing. */
#ifndef UNITY_PORT_H
#define UNITY_PORT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Before the first test of a run: install crash handlers. */
void UnityPortRunBegin(void);

/* After the last test: restore what UnityPortRunBegin changed. */
void UnityPortRunEnd(void);

/* Before a test's setUp; limitSeconds 0 means no time limit. */
void UnityPortTestBegin(uint32_t limitSeconds);

/* After the test's tearDown, before its result is concluded. */
void UnityPortTestEnd(void);

#ifdef __cplusplus
}
#endif

#endif /* UNITY_PORT_H */
