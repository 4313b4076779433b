/* The expectation arena: one fixed buffer handing out blocks, each with a
   link word ahead of its payload, linked into chains and emptied as a
   whole. No heap; exhaustion and misuse answer null and print nothing.
   Also the order globals that every mock module and the runner share. */
#ifndef CMOCK_H
#define CMOCK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Expectations recorded in the current test; the n-th is numbered n. */
extern int32_t GlobalExpectCount;
/* Mocked calls in the current test that found a pending expectation. */
extern int32_t GlobalVerifyOrder;
/* A heap block noting an ordering error; nothing sets it, every verify
   step reports it and every destroy step releases it. */
extern void* GlobalOrderError;

/* Reserves size payload bytes, rounded with the link word up to a
   multiple of 4; returns the 4-aligned block pointer. Returns null and
   changes nothing for size 0 or a block that does not fit. */
void* CMock_Guts_MemNew(uint32_t size);

/* Appends obj to the chain headed by root and returns the head: obj when
   root is null (obj is not looked at), otherwise root. Returns null and
   writes nothing when root or obj lies outside the filled part, or the
   chain from root holds a damaged or stale link. A root or a step of the
   walk below the buffer's start plus 4 has no link word and is refused
   too, and so is a chain that loops (a block appended twice). */
void* CMock_Guts_MemChain(void* root, void* obj);

/* Appends obj to the chain headed by root whose last block is tail, in
   constant time, and returns the head: obj when root is null (tail and obj
   are not looked at), otherwise root. Returns null and writes nothing when
   root, tail or obj lies outside the filled part (or below the buffer's
   start plus 4, where no link word is), when tail is not the last block
   of a chain (its link is not 0), or when they are not in the order in
   which blocks are handed out (root at or before tail, obj after it). So
   a root or tail held over a reset is refused as CMock_Guts_MemChain
   refuses such a root, and so is one that blocks handed out since cover
   in another order. */
void* CMock_Guts_MemAppend(void* root, void* tail, void* obj);

/* A list of blocks that its owner links by distances of its own rather
   than by the arena's chains: each payload starts with the distance in
   bytes to the next block of the list (0 for the last). Head and Tail are
   its first and last blocks (null while empty), Count its blocks. */
typedef struct {
  void* Head;
  void* Tail;
  uint32_t Count;
} CMock_Guts_List;

/* Reserves size payload bytes (at least 4) as CMock_Guts_MemNew does and
   appends the block to list: its distance word 0, the old tail's the
   distance to it. The blocks of one list are handed out in turn, so the
   append takes constant time and needs no check. Returns null and changes
   nothing when the block does not fit. */
void* CMock_Guts_MemNewAfter(CMock_Guts_List* list, uint32_t size);

/* Returns the block after obj on its chain, or null for the last block,
   for null and for any pointer outside the filled part (so every pointer
   held over a reset, until new blocks cover its bytes again) or below the
   buffer's start plus 4. A damaged link of 1 or of the fill mark or more
   is answered as null; one of 2 or 3 as the buffer's start plus 2 or 3. */
void* CMock_Guts_MemNext(void* obj);

/* The alignment of type in bytes as the compiler that builds the caller
   lays it out, as a uint32_t: a generated mock takes its records' layout
   from the target's compiler, never from the machine that generated it. */
#if defined(__cplusplus)
#define CMOCK_GUTS_ALIGNOF(type) ((uint32_t)alignof(type))
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define CMOCK_GUTS_ALIGNOF(type) ((uint32_t)_Alignof(type))
#else
#define CMOCK_GUTS_ALIGNOF(type) ((uint32_t)__alignof__(type))
#endif

/* The hex and the signed decimal number style of value's width as the
   compiler that builds the caller sees it (1, 2, 4 or 8 bytes), for a
   type whose size differs between machines (long, size_t, an enum): a
   mock generated on a 64-bit host prints such a value on a 32-bit board
   at the board's width, and an array of them steps by the board's size.
   sizeof does not evaluate value; the caller includes unity.h. */
#define CMOCK_HEX_STYLE_OF(value) \
  ((UnityNumberStyle)((uint32_t)UnityStyleHex8 - 1u + (uint32_t)sizeof(value)))
#define CMOCK_SIGNED_STYLE_OF(value) \
  ((UnityNumberStyle)((uint32_t)UnityStyleSigned8 - 1u + (uint32_t)sizeof(value)))

/* What a 4-aligned address can fall short of the alignment of type:
   nothing up to 4. */
#define CMOCK_GUTS_ALIGN_SLACK(type) \
  (CMOCK_GUTS_ALIGNOF(type) > 4u ? CMOCK_GUTS_ALIGNOF(type) - 4u : 0u)

/* The payload bytes to reserve for a record of type that starts at a
   multiple of its alignment: its size, plus what a block's 4-aligned
   start can fall short of that alignment. */
#define CMOCK_GUTS_RECORD_BYTES(type) \
  ((uint32_t)sizeof(type) + CMOCK_GUTS_ALIGN_SLACK(type))

/* The first address at or after block that is a multiple of align (a
   power of two); null for null. */
void* CMock_Guts_MemAlign(void* block, uint32_t align);

/* CMock_Guts_MemAlign in the caller's code: a mock finds a record this way
   on every call and every option, and inline the compiler folds the null
   test into the caller's own (an empty queue costs no call). Integer
   arithmetic, so no offset is ever added to a null pointer. */
static inline void* CMock_Guts_AlignInline(void* block, uint32_t align) {
  const uintptr_t at = (uintptr_t)block;
  return at == 0u ? (void*)0 : (void*)(at + ((0u - at) & ((uintptr_t)align - 1u)));
}

/* The record of type in a block of CMOCK_GUTS_RECORD_BYTES(type), or null
   for a null block. */
#define CMOCK_GUTS_RECORD(type, block) \
  ((type*)CMock_Guts_AlignInline((block), CMOCK_GUTS_ALIGNOF(type)))

/* Capacity less fill mark. */
uint32_t CMock_Guts_MemBytesFree(void);

/* The fill mark: bytes handed out since the last reset. */
uint32_t CMock_Guts_MemBytesUsed(void);

/* Empties the arena; every block pointer and head held is void after. */
void CMock_Guts_MemFreeAll(void);

#ifdef __cplusplus
}
#endif

#endif /* CMOCK_H */
