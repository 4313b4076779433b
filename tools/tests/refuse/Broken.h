/* Does not parse: the type of pin is declared nowhere. */
#ifndef BROKEN_H
#define BROKEN_H

void Broken_read(pin_t pin);

#endif /* BROKEN_H */
