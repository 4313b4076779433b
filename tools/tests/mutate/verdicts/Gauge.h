/* A module whose mutants meet every verdict: killed by a check, by a
   crash and by a time limit, survived, and not reached. */
#ifndef GAUGE_H
#define GAUGE_H

#ifdef __cplusplus
extern "C" {
#endif

/* The value a cell holds, or -1 for no cell. */
int Gauge_read(const int* cell);

/* Counts steps down to 1; 0 stays 0. */
unsigned Gauge_settle(unsigned steps);

/* Twice x. */
int Gauge_scale(int x);

/* x plus 1; no test calls it. */
int Gauge_spare(int x);

#ifdef __cplusplus
}
#endif

#endif /* GAUGE_H */
