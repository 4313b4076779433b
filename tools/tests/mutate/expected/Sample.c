/* Mutants of Sample.c, written by mutate; each mutation point picks its text by the run's mutant number. */
#include <stdint.h>
#include "unity_run.h"
/* The highest mutant number used below. Numbers run from 1 without gaps in the order of the
   mutation points, so this must change with any point added or removed. */
const uint32_t UnityMutantCount = 86u;
#line 1 "Sample.c"
/* Every kind of mutation point, and the places that must stay as written. */
#include <stddef.h>
#include <stdint.h>

/* Macro bodies hold no mutation points, so both 9s and the > stay as written. The argument appears
   twice in the expansion and is evaluated twice, unless x is above 9. */
#define LIMIT(x) ((x) > 9 ? 9 : (x))

void Sample_note(int value);

static int Sample_count;

int Sample_clamp(int value) {
  /* Mutants 1 to 5 trade < for <=, >, >=, == and !=; 7 and 8 turn the compared 0 into 1 and -1; 9
     and 10 do so to the returned 0. The outer == with ! leaves the condition alone while mutant 6
     is off (0 == !cond) and negates it when on (1 == !cond), which needs UnityMutantOn to give
     exactly 0 or 1. Mutant 1 changes no result: it differs only at value 0, where LIMIT(0) is 0 as
     well. */
  if ((UnityMutantOn(6u) == !((UnityMutantOn(1u) ? ((value) <= ((UnityMutantOn(7u) ? (((int)0 + 1)) : UnityMutantOn(8u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(2u) ? ((value) > ((UnityMutantOn(7u) ? (((int)0 + 1)) : UnityMutantOn(8u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(3u) ? ((value) >= ((UnityMutantOn(7u) ? (((int)0 + 1)) : UnityMutantOn(8u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(4u) ? ((value) == ((UnityMutantOn(7u) ? (((int)0 + 1)) : UnityMutantOn(8u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(5u) ? ((value) != ((UnityMutantOn(7u) ? (((int)0 + 1)) : UnityMutantOn(8u) ? (((int)0 - 1)) : (0)))) : (value < (UnityMutantOn(7u) ? (((int)0 + 1)) : UnityMutantOn(8u) ? (((int)0 - 1)) : (0))))))) return (UnityMutantOn(9u) ? (((int)0 + 1)) : UnityMutantOn(10u) ? (((int)0 - 1)) : (0));
  return LIMIT(value);
}

unsigned Sample_mix(unsigned a, unsigned b) {
  /* Operand choices are repeated inside each operator branch, so one number occurs several times
     yet stands for one change. Mutant 12 returns 0, 11 trades ^ for |, 13 trades * for / and 18
     trades << for >>. For a = 5 and b = 1 the plain result is 18 ^ 2 = 16, and mutant 11 gives 18
     | 2 = 18. The divisor under mutant 13 stays 3, because mutant 15, which makes it 0, cannot be
     on in the same run. */
  return (UnityMutantOn(12u) ? (unsigned int)0 : (unsigned int)((UnityMutantOn(11u) ? (((UnityMutantOn(13u) ? ((((UnityMutantOn(14u) ? ((a) - (b)) : (a + b)))) / ((UnityMutantOn(15u) ? (((unsigned int)0)) : UnityMutantOn(16u) ? (((unsigned int)3u + 1)) : UnityMutantOn(17u) ? (((unsigned int)3u - 1)) : (3u)))) : (((UnityMutantOn(14u) ? ((a) - (b)) : (a + b))) * (UnityMutantOn(15u) ? (((unsigned int)0)) : UnityMutantOn(16u) ? (((unsigned int)3u + 1)) : UnityMutantOn(17u) ? (((unsigned int)3u - 1)) : (3u))))) | ((UnityMutantOn(18u) ? ((((UnityMutantOn(19u) ? ((a) | (b)) : (a & b)))) >> ((UnityMutantOn(20u) ? (((int)0)) : UnityMutantOn(21u) ? (((int)1 + 1)) : (1)))) : (((UnityMutantOn(19u) ? ((a) | (b)) : (a & b))) << (UnityMutantOn(20u) ? (((int)0)) : UnityMutantOn(21u) ? (((int)1 + 1)) : (1)))))) : ((UnityMutantOn(13u) ? ((((UnityMutantOn(14u) ? ((a) - (b)) : (a + b)))) / ((UnityMutantOn(15u) ? (((unsigned int)0)) : UnityMutantOn(16u) ? (((unsigned int)3u + 1)) : UnityMutantOn(17u) ? (((unsigned int)3u - 1)) : (3u)))) : (((UnityMutantOn(14u) ? ((a) - (b)) : (a + b))) * (UnityMutantOn(15u) ? (((unsigned int)0)) : UnityMutantOn(16u) ? (((unsigned int)3u + 1)) : UnityMutantOn(17u) ? (((unsigned int)3u - 1)) : (3u)))) ^ (UnityMutantOn(18u) ? ((((UnityMutantOn(19u) ? ((a) | (b)) : (a & b)))) >> ((UnityMutantOn(20u) ? (((int)0)) : UnityMutantOn(21u) ? (((int)1 + 1)) : (1)))) : (((UnityMutantOn(19u) ? ((a) | (b)) : (a & b))) << (UnityMutantOn(20u) ? (((int)0)) : UnityMutantOn(21u) ? (((int)1 + 1)) : (1))))))));
}

/* Mutant 22 trades && for ||, and each form keeps its own short circuit. With a = 2 and b = 2 the
   plain result is 0 and mutant 22 gives 1. The constant 1 has only two replacements, 0 and 2,
   since 1 - 1 would repeat the 0; the constant 2 has three: 0, 3 and 1. */
int Sample_both(int a, int b) { return (UnityMutantOn(23u) ? (int)0 : (int)((UnityMutantOn(22u) ? (((UnityMutantOn(24u) ? ((a) < ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : UnityMutantOn(25u) ? ((a) <= ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : UnityMutantOn(26u) ? ((a) >= ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : UnityMutantOn(27u) ? ((a) == ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : UnityMutantOn(28u) ? ((a) != ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : (a > (UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1))))) || ((UnityMutantOn(31u) ? ((b) < ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : UnityMutantOn(32u) ? ((b) <= ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : UnityMutantOn(33u) ? ((b) > ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : UnityMutantOn(34u) ? ((b) >= ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : UnityMutantOn(35u) ? ((b) == ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : (b != (UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))))) : ((UnityMutantOn(24u) ? ((a) < ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : UnityMutantOn(25u) ? ((a) <= ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : UnityMutantOn(26u) ? ((a) >= ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : UnityMutantOn(27u) ? ((a) == ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : UnityMutantOn(28u) ? ((a) != ((UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) : (a > (UnityMutantOn(29u) ? (((int)0)) : UnityMutantOn(30u) ? (((int)1 + 1)) : (1)))) && (UnityMutantOn(31u) ? ((b) < ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : UnityMutantOn(32u) ? ((b) <= ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : UnityMutantOn(33u) ? ((b) > ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : UnityMutantOn(34u) ? ((b) >= ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : UnityMutantOn(35u) ? ((b) == ((UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))) : (b != (UnityMutantOn(36u) ? (((int)0)) : UnityMutantOn(37u) ? (((int)2 + 1)) : UnityMutantOn(38u) ? (((int)2 - 1)) : (2)))))))); }

const int* Sample_first(const int* values, size_t count) {
  /* Constants take the type of the expression they replace, so mutant 47 compares count with 0 - 1
     in unsigned long, which wraps to the largest value. Mutant 41 cannot be told from the plain
     code: for an unsigned count, <= 0 and == 0 agree. Mutant 39 returns null whatever the count. */
  return (UnityMutantOn(39u) ? (const int *)0 : (const int *)((UnityMutantOn(45u) == !((UnityMutantOn(40u) ? ((count) < ((UnityMutantOn(46u) ? (((unsigned long)0 + 1)) : UnityMutantOn(47u) ? (((unsigned long)0 - 1)) : (0)))) : UnityMutantOn(41u) ? ((count) <= ((UnityMutantOn(46u) ? (((unsigned long)0 + 1)) : UnityMutantOn(47u) ? (((unsigned long)0 - 1)) : (0)))) : UnityMutantOn(42u) ? ((count) > ((UnityMutantOn(46u) ? (((unsigned long)0 + 1)) : UnityMutantOn(47u) ? (((unsigned long)0 - 1)) : (0)))) : UnityMutantOn(43u) ? ((count) >= ((UnityMutantOn(46u) ? (((unsigned long)0 + 1)) : UnityMutantOn(47u) ? (((unsigned long)0 - 1)) : (0)))) : UnityMutantOn(44u) ? ((count) != ((UnityMutantOn(46u) ? (((unsigned long)0 + 1)) : UnityMutantOn(47u) ? (((unsigned long)0 - 1)) : (0)))) : (count == (UnityMutantOn(46u) ? (((unsigned long)0 + 1)) : UnityMutantOn(47u) ? (((unsigned long)0 - 1)) : (0)))))) ? NULL : values));
}

void Sample_loop(int n) {
  /* This 5 stays as written: a static initializer must be a constant expression in C, and a choice
     made at run time is not one. */
  static int calls = 5;
  /* An automatic array may be initialized at run time, so its 0 can be mutated. Only table[0]
     changes; the other three elements are still zeroed. */
  int table[4] = {(UnityMutantOn(48u) ? (((int)0 + 1)) : UnityMutantOn(49u) ? (((int)0 - 1)) : (0))};
  /* For n = 3 the plain loop notes 0, 1 and 2; mutant 52 (<=) adds 3, and mutant 50 starts at 1.
     Mutant 56 (!=) differs only for a negative n. */
  for (int i = (UnityMutantOn(50u) ? (((int)0 + 1)) : UnityMutantOn(51u) ? (((int)0 - 1)) : (0)); (UnityMutantOn(57u) == !((UnityMutantOn(52u) ? ((i) <= (n)) : UnityMutantOn(53u) ? ((i) > (n)) : UnityMutantOn(54u) ? ((i) >= (n)) : UnityMutantOn(55u) ? ((i) == (n)) : UnityMutantOn(56u) ? ((i) != (n)) : (i < n)))); ++i) Sample_note(i);
  while ((UnityMutantOn(63u) == !((UnityMutantOn(58u) ? ((n) < ((UnityMutantOn(64u) ? (((int)0 + 1)) : UnityMutantOn(65u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(59u) ? ((n) <= ((UnityMutantOn(64u) ? (((int)0 + 1)) : UnityMutantOn(65u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(60u) ? ((n) >= ((UnityMutantOn(64u) ? (((int)0 + 1)) : UnityMutantOn(65u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(61u) ? ((n) == ((UnityMutantOn(64u) ? (((int)0 + 1)) : UnityMutantOn(65u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(62u) ? ((n) != ((UnityMutantOn(64u) ? (((int)0 + 1)) : UnityMutantOn(65u) ? (((int)0 - 1)) : (0)))) : (n > (UnityMutantOn(64u) ? (((int)0 + 1)) : UnityMutantOn(65u) ? (((int)0 - 1)) : (0))))))) n = (UnityMutantOn(66u) ? ((n) + ((UnityMutantOn(67u) ? (((int)0)) : UnityMutantOn(68u) ? (((int)2 + 1)) : UnityMutantOn(69u) ? (((int)2 - 1)) : (2)))) : (n - (UnityMutantOn(67u) ? (((int)0)) : UnityMutantOn(68u) ? (((int)2 + 1)) : UnityMutantOn(69u) ? (((int)2 - 1)) : (2))));
  /* On the first call the body runs once: calls goes from 5 to 6, and 6 < 0 ends the loop. Mutant
     71 tests calls > 0 instead, which holds at 6, so the loop goes on. */
  do {
    ++calls;
  } while ((UnityMutantOn(75u) == !((UnityMutantOn(70u) ? ((calls) <= ((UnityMutantOn(76u) ? (((int)0 + 1)) : UnityMutantOn(77u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(71u) ? ((calls) > ((UnityMutantOn(76u) ? (((int)0 + 1)) : UnityMutantOn(77u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(72u) ? ((calls) >= ((UnityMutantOn(76u) ? (((int)0 + 1)) : UnityMutantOn(77u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(73u) ? ((calls) == ((UnityMutantOn(76u) ? (((int)0 + 1)) : UnityMutantOn(77u) ? (((int)0 - 1)) : (0)))) : UnityMutantOn(74u) ? ((calls) != ((UnityMutantOn(76u) ? (((int)0 + 1)) : UnityMutantOn(77u) ? (((int)0 - 1)) : (0)))) : (calls < (UnityMutantOn(76u) ? (((int)0 + 1)) : UnityMutantOn(77u) ? (((int)0 - 1)) : (0)))))));
  (UnityMutantOn(78u) ? (void)0 : (void)(Sample_note((UnityMutantOn(79u) ? ((table[(UnityMutantOn(80u) ? (((int)0 + 1)) : UnityMutantOn(81u) ? (((int)0 - 1)) : (0))]) - ((int)sizeof table)) : (table[(UnityMutantOn(80u) ? (((int)0 + 1)) : UnityMutantOn(81u) ? (((int)0 - 1)) : (0))] + (int)sizeof table)))));
  /* A plain assignment is kept whole, while the call above can be dropped by mutant 78. */
  Sample_count = calls;
}

int Sample_kind(int code) {
  switch (code) {
    /* A case label must be an integer constant expression, so the 3 carries no mutants. */
    case 3:
      return (UnityMutantOn(82u) ? (((int)0)) : UnityMutantOn(83u) ? (((int)7 + 1)) : UnityMutantOn(84u) ? (((int)7 - 1)) : (7));
    default:
      /* The minus stays outside the choice: mutants 85 and 86 replace the 1 by 0 and 2, so the
         function returns 0 or -2. */
      return -(UnityMutantOn(85u) ? (((int)0)) : UnityMutantOn(86u) ? (((int)1 + 1)) : (1));
  }
}

int Sample_kept(int a) {
  /* The marker keeps both the * and the 2 unmutated, and no mutant numbers are spent on this line. */
  return a * 2; /* mutate: ignore */
}
