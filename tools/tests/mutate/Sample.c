/* Every kind of mutation point, and the places that must stay as written. */
#include <stddef.h>
#include <stdint.h>

#define LIMIT(x) ((x) > 9 ? 9 : (x))

void Sample_note(int value);

static int Sample_count;

int Sample_clamp(int value) {
  if (value < 0) return 0;
  return LIMIT(value);
}

/* A macro's use is an operand as a whole. */
int Sample_limits(const int* p, int value) {
  return p != NULL && LIMIT(value) + 1 > LIMIT(2 * value);
}

unsigned Sample_mix(unsigned a, unsigned b) {
  return (a + b) * 3u ^ (a & b) << 1;
}

int Sample_both(int a, int b) { return a > 1 && b != 2; }

const int* Sample_first(const int* values, size_t count) {
  return count == 0 ? NULL : values;
}

void Sample_loop(int n) {
  static int calls = 5;
  int table[4] = {0};
  for (int i = 0; i < n; ++i) Sample_note(i);
  while (n > 0) n = n - 2;
  do {
    ++calls;
  } while (calls < 0);
  Sample_note(table[0] + (int)sizeof table);
  Sample_count = calls;
}

int Sample_kind(int code) {
  switch (code) {
    case 3:
      return 7;
    default:
      return -1;
  }
}

int Sample_kept(int a) {
  return a * 2; /* mutate: ignore */
}

/* Each level of the chain copies the levels inside it: the outer operators
   would pass the longest text a mutation point may become, and keep their
   own. */
unsigned Sample_pack(const unsigned char* p) {
  return ((unsigned)p[0] << 24) | ((unsigned)p[1] << 16) | ((unsigned)p[2] << 8) | p[3] | p[4] | p[5];
}

/* A compound assignment trades its operator as the plain one does; a
   pointer's keeps it. */
unsigned Sample_flags(unsigned flags, const unsigned char* p) {
  flags |= *p;
  flags <<= 1;
  p += 1;
  return flags ^ *p;
}
