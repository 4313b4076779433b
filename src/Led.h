/* LED driver interface. No function returns a value or reports a failure. */
#ifndef LED_H
#define LED_H

#ifdef __cplusplus
extern "C" {
#endif

/* Initialises the LED driver. */
void Led_init(void);

/* Switches the LED on. */
void Led_on(void);

/* Switches the LED off. */
void Led_off(void);

#ifdef __cplusplus
}
#endif

#endif /* LED_H */
