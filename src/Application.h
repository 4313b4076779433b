/* Blinks an LED through the Led and Timer drivers. Keeps no state. */
#ifndef APPLICATION_H
#define APPLICATION_H

#ifdef __cplusplus
extern "C" {
#endif

/* Calls Led_init, then Timer_init. */
void Application_init(void);

/* One blink cycle: Led_on, Timer_wait(500), Led_off, Timer_wait(1500). */
void Application_run(void);

#ifdef __cplusplus
}
#endif

#endif /* APPLICATION_H */
