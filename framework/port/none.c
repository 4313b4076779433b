/* The port for a platform with no crash handling and no time limit: a
   crash or a hang ends the run as it would without the framework. */
#include "unity_port.h"

void UnityPortRunBegin(void) {}

void UnityPortRunEnd(void) {}

void UnityPortTestBegin(uint32_t limitSeconds) { (void)limitSeconds; }

void UnityPortTestEnd(void) {}
