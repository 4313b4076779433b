#include "cmock.h"

#include <stddef.h>
#include <string.h>

int32_t GlobalExpectCount;
int32_t GlobalVerifyOrder;
void* GlobalOrderError;

/* The capacity in bytes, fixed at build time (the build sets it with
   -DBLINKYTEST_ARENA_BYTES=<n>); every request is measured against it. */
#ifndef BLINKYTEST_ARENA_BYTES
#define BLINKYTEST_ARENA_BYTES 32768u
#endif
static const uint32_t CMock_Guts_BufferSize = BLINKYTEST_ARENA_BYTES;
/* Every block is a multiple of 4 bytes and the smallest takes 8; offsets
   and links are 32-bit words. */
static_assert(BLINKYTEST_ARENA_BYTES % 4u == 0u && BLINKYTEST_ARENA_BYTES >= 8u &&
                  BLINKYTEST_ARENA_BYTES <= 0x7FFFFFFCu,
              "the arena capacity must be a multiple of 4 from 8 to 0x7FFFFFFC");
/* 4-aligned so that every link word and payload is. */
alignas(4) static unsigned char CMock_Guts_Buffer[CMock_Guts_BufferSize];
/* Byte offset of the first byte not handed out; always a multiple of 4. */
static uint32_t CMock_Guts_FreePtr;

/* Size of the link word ahead of every payload. */
static const uint32_t CMock_Guts_LinkSize = 4u;

/* Offset of p from the buffer's start when p lies in the filled part at
   or above the first payload (below it there is no link word); otherwise 0.
   Integer compares, since p may point anywhere. */
static uint32_t CMock_Guts_OffsetOf(const void* p) {
  const uintptr_t offset = (uintptr_t)p - (uintptr_t)CMock_Guts_Buffer;
  return offset >= CMock_Guts_LinkSize && offset < CMock_Guts_FreePtr
             ? (uint32_t)offset
             : 0u;
}

/* Link words are read and written bytewise: a damaged or misaligned
   pointer must not turn into an unaligned access. */
static uint32_t CMock_Guts_LinkAt(uintptr_t offset) {
  uint32_t link;
  memcpy(&link, CMock_Guts_Buffer + offset - CMock_Guts_LinkSize, sizeof link);
  return link;
}

static void CMock_Guts_SetLinkAt(uintptr_t offset, uint32_t link) {
  memcpy(CMock_Guts_Buffer + offset - CMock_Guts_LinkSize, &link, sizeof link);
}

void* CMock_Guts_MemNew(uint32_t size) {
  const uint32_t free = CMock_Guts_BufferSize - CMock_Guts_FreePtr;
  /* Checked before rounding, so that no size can wrap the sum below. */
  if (size == 0 || size > free) return NULL;
  const uint32_t need = (size + CMock_Guts_LinkSize + 3u) & ~3u;
  if (need > free) return NULL;
  const uint32_t payload = CMock_Guts_FreePtr + CMock_Guts_LinkSize;
  CMock_Guts_SetLinkAt(payload, 0u);
  CMock_Guts_FreePtr += need;
  return CMock_Guts_Buffer + payload;
}

void* CMock_Guts_MemNewAfter(CMock_Guts_List* list, uint32_t size) {
  unsigned char* block = (unsigned char*)CMock_Guts_MemNew(size);
  if (block == NULL) return NULL;
  /* Payloads lie on 4-byte boundaries and hold at least 4 bytes. */
  const uint32_t zero = 0u;
  memcpy(block, &zero, sizeof zero);
  if (list->Tail == NULL) {
    list->Head = block;
  } else {
    const uint32_t distance = (uint32_t)(block - (unsigned char*)list->Tail);
    memcpy(list->Tail, &distance, sizeof distance);
  }
  list->Tail = block;
  list->Count++;
  return block;
}

void* CMock_Guts_MemChain(void* root, void* obj) {
  if (root == NULL) return obj;
  uintptr_t at = CMock_Guts_OffsetOf(root);
  /* Below the buffer (null included) the difference wraps past the mark. */
  const uintptr_t objOffset = (uintptr_t)obj - (uintptr_t)CMock_Guts_Buffer;
  if (at == 0 || objOffset >= CMock_Guts_FreePtr) return NULL;
  /* A link leads on when it lies in [4, FreePtr): link - 4 < span tests
     both bounds in one unsigned compare, and the end mark 0 fails it as
     well, so a step is a load and one compare. Whether the walk met the
     end or a bad link is told once, after it. */
  const uintptr_t span = CMock_Guts_FreePtr - CMock_Guts_LinkSize;
  uintptr_t link = CMock_Guts_LinkAt(at);
  /* An acyclic walk visits each offset of the filled part at most once,
     so a walk of more than FreePtr steps has met a cycle and is refused.
     Two steps per round keep that count off every other step; at and
     link trade roles in the first step, so neither is copied. */
  for (uint32_t rounds = CMock_Guts_FreePtr / 2u + 1u;
       link - CMock_Guts_LinkSize < span;) {
    if (--rounds == 0) return NULL;
    at = CMock_Guts_LinkAt(link); /* the link of block link */
    if (at - CMock_Guts_LinkSize >= span) {
      const uintptr_t block = link;
      link = at;
      at = block;
      break;
    }
    link = CMock_Guts_LinkAt(at);
  }
  if (link != 0) return NULL;
  CMock_Guts_SetLinkAt(at, (uint32_t)objOffset);
  return root;
}

void* CMock_Guts_MemAppend(void* root, void* tail, void* obj) {
  if (root == NULL) return obj;
  const uint32_t rootAt = CMock_Guts_OffsetOf(root);
  const uint32_t tailAt = CMock_Guts_OffsetOf(tail);
  const uint32_t objAt = CMock_Guts_OffsetOf(obj);
  /* Every append adds a block handed out after the chain's others, so a
     chain runs up the buffer; outside pointers have offset 0 and fail the
     same compares. */
  if (rootAt == 0u || tailAt < rootAt || objAt <= tailAt ||
      CMock_Guts_LinkAt(tailAt) != 0u) {
    return NULL;
  }
  CMock_Guts_SetLinkAt(tailAt, objAt);
  return root;
}

void* CMock_Guts_MemNext(void* obj) {
  const uint32_t at = CMock_Guts_OffsetOf(obj);
  if (at == 0) return NULL;
  const uint32_t link = CMock_Guts_LinkAt(at);
  return link >= 2u && link < CMock_Guts_FreePtr ? CMock_Guts_Buffer + link
                                                 : NULL;
}

void* CMock_Guts_MemAlign(void* block, uint32_t align) {
  return CMock_Guts_AlignInline(block, align);
}

uint32_t CMock_Guts_MemBytesFree(void) {
  return CMock_Guts_BufferSize - CMock_Guts_FreePtr;
}

uint32_t CMock_Guts_MemBytesUsed(void) { return CMock_Guts_FreePtr; }

void CMock_Guts_MemFreeAll(void) { CMock_Guts_FreePtr = 0; }
