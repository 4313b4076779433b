/*
 * Each driver function dereferences g_driverMock unchecked, so a mock must be installed before any
 * driver call.
 */
#include "GMockDrivers.h"

#include "Led.h"
#include "Timer.h"

::testing::StrictMock<DriverMock>* g_driverMock;

void Led_init(void) { g_driverMock->Led_init(); }
void Led_on(void) { g_driverMock->Led_on(); }
void Led_off(void) { g_driverMock->Led_off(); }
void Timer_init(void) { g_driverMock->Timer_init(); }
void Timer_wait(uint16_t ms) { g_driverMock->Timer_wait(ms); }
