/* A run loop for the kinds suite, written in C: a table of cases, each
   run under one protection point between the mock module's init and
   verify, then destroyed and concluded, as a runner does. */
#ifndef KINDSRUN_H
#define KINDSRUN_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
  const char* name;
  void (*run)(void);
  int variant; /* which argument the case changes; 0 for none */
} KindsCase;

/* The variant of the case that runs now. */
extern int KindsVariant;

/* Runs every case with the module's Init, Verify and Destroy; returns the
   number of failed cases. */
int KindsRunCases(const char* file, const KindsCase* cases, int count,
                  void (*init)(void), void (*verify)(void),
                  void (*destroy)(void));

#ifdef __cplusplus
}
#endif

#endif /* KINDSRUN_H */
